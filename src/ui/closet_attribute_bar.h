// A bar in an attribute's colour, with the attribute's word on it, that fills to show an item's score.
#pragma once

#include "data/enums.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

class Image;
class Text;

class ClosetAttributeBar : public Component {
 public:
  // Empty, 304 by 52, with its centre at that offset from its parent's.
  static ClosetAttributeBar* Build(Node* parent, Vec2 position);

  float maxMaskSize = 296;
  Node* maskRt = nullptr;
  Image* barImage = nullptr;
  Text* barText = nullptr;

  void Init(EventItemAttribute attribute);
  // From 0 to 1.
  void SetSizePct(float share);
};
