// An area that takes no taps but still lets a scroll view be dragged through it. Its node needs a graphic that is a
// raycast target.
#pragma once

#include "engine/ui/scroll_view.h"

class ButtonClickBlocker : public Component, public PressHandler, public DragHandler {
 public:
  explicit ButtonClickBlocker(ScrollView* view = nullptr) : scrollRect(view) {}

  Handle<ScrollView> scrollRect;

  bool AcceptsPress() const override { return false; }
  bool CatchesPress() override { return scrollRect && scrollRect->Live() && scrollRect->CatchesPress(); }
  void OnBeginDrag(const PointerEvent& event) override { Forward(&ScrollView::OnBeginDrag, event); }
  void OnDrag(const PointerEvent& event) override { Forward(&ScrollView::OnDrag, event); }
  void OnEndDrag(const PointerEvent& event) override { Forward(&ScrollView::OnEndDrag, event); }

 private:
  void Forward(void (ScrollView::*handler)(const PointerEvent&), const PointerEvent& event) {
    if (scrollRect && scrollRect->Live()) (scrollRect.Get()->*handler)(event);
  }
};
