/*
 * Makes the node's Text catch touches, converts a click from screen to world position, and opens
 * the link found there, if there is one.
 */
#include "ui/open_hyperlinks.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "platform/links.h"

void OpenHyperlinks::Awake() { node->Get<Text>()->raycastTarget = true; }

void OpenHyperlinks::OnPointerClick(const PointerEvent& event) {
  if (const auto address = node->Get<Text>()->LinkAt(Camera::Main().ScreenToWorld(event.position)))
    Links::Open(*address);
}
