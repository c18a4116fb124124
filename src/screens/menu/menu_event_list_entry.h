// One event in a city's list: its name, its key attributes and best stars, and a play button or what would unlock it.
#pragma once

#include <array>

#include "engine/scene/component.h"

class Button;
class Image;
class Text;
struct EventItem;

class MenuEventListEntry : public Component {
 public:
  // `number` counts from 1.
  MenuEventListEntry(const EventItem& event, int number) : event_(event), number_(number) {}

  Text *eventName = nullptr, *lockedText = nullptr;
  Button* playEventBtn = nullptr;

  void SetStars(int stars);
  void SetLocked(bool locked);

 private:
  void Awake() override;

  const EventItem& event_;
  int number_;
  std::array<Image*, 3> onStars{};
  Image *card_ = nullptr, *medal_ = nullptr;
};
