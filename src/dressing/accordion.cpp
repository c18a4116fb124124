/*
 * Derives the place and size of each row, header and view from the open ID and the area's height,
 * not from where the parts are now. Slide and Snap store the ID and hand each column to Arrange,
 * which tweens the parts or sets them at once. LateUpdate snaps again when the height differs from
 * the last one Snap recorded.
 */
#include "dressing/accordion.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace {

// From one header to the next while one is open; otherwise they share the whole area.
constexpr float kOpenPitch = 109.5f;
constexpr float kGap = 10;

}  // namespace

void Accordion::Slide(int openID, Action onEnd) {
  openID_ = openID;
  for (const Column& column : columns) Arrange(column, false);
  // This tween belongs to the accordion, so the Kill calls in Arrange, which aim at the parts,
  // leave a pending action alone.
  if (onEnd) Tween(this).Value(0, 1, kSlideSeconds, [](float) {}).OnComplete(std::move(onEnd));
}

void Accordion::Snap(int openID) {
  openID_ = openID;
  arrangedHeight_ = node->LocalRect().Height();
  for (const Column& column : columns) Arrange(column, true);
}

float Accordion::FoldOutDistance(int count) const {
  const float area = node->LocalRect().Height();
  return area - kOpenPitch - area / count;
}

void Accordion::LateUpdate() {
  if (node->LocalRect().Height() != arrangedHeight_) Snap(openID_);
}

void Accordion::Arrange(const Column& column, bool instant) const {
  const float area = node->LocalRect().Height();
  const int count = static_cast<int>(column.size());
  const int open = static_cast<int>(std::ranges::find(column, openID_, &Section::id) - column.begin());
  const bool closed = open == count;
  const float pitch = closed ? area / count : kOpenPitch;
  const float openView = area - kOpenPitch * (open + 1 < count ? 2 : 1);

  for (int i = 0; i < count; ++i) {
    const Section& section = column[i];
    // With an area of 876 and section 1 of 4 open, openView is 657 and the tops are -109.5, 0,
    // 766.5 and 876: the last one lies just past the lower edge.
    const float top = closed ? i * pitch : (i - open) * pitch + (i > open ? openView : 0);
    const float view = i == open ? openView - kGap : 0;
    for (Node* part : {section.row, section.header, section.view}) Tween(part).Kill();
    section.view->position.y = -kOpenPitch;
    // An opening view must be active before it grows, while a closing one stays active until its
    // height tween has ended.
    if (i == open || instant) section.view->SetActive(i == open);
    if (instant) {
      section.row->position.y = -top;
      section.header->size.y = pitch - kGap;
      section.view->size.y = view;
    } else {
      Tween(section.row).Y(-top, kSlideSeconds);
      Tween(section.header).Height(pitch - kGap, kSlideSeconds);
      Tween(section.view).Height(view, kSlideSeconds).OnComplete([view = section.view, shown = i == open] {
        view->SetActive(shown);
      });
    }
  }
}
