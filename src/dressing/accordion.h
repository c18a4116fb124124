// Columns of headers, of which at most one is open: that one slides to the top and unfolds its view, the next waits at
// the bottom, and the rest leave the area. Every move aims at a place worked out from which header is open, so no
// order of taps and no resize can leave a header astray.
#pragma once

#include <vector>

#include "engine/core/action.h"
#include "engine/scene/component.h"

class Accordion : public Component {
 public:
  static constexpr float kSlideSeconds = 0.15f;

  // `row` hangs from the top of the accordion's area, and `header` and `view` from the top of the row.
  struct Section {
    int id;
    Node *row, *header, *view;
  };
  using Column = std::vector<Section>;

  std::vector<Column> columns;

  // An ID that no section has closes them all. The action runs even if another slide takes over.
  void Slide(int openID, Action onEnd = nullptr);
  void Snap(int openID);
  // How far the second header of a column of that many goes down when the first opens.
  float FoldOutDistance(int count) const;

 private:
  void LateUpdate() override;
  void Arrange(const Column& column, bool instant) const;

  int openID_ = -1;
  float arrangedHeight_ = 0;
};
