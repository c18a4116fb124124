// One arena show in a list: its title, its countdown, and what the player can do about it.
#pragma once

#include "engine/scene/component.h"
#include "rules/arena.h"

class Button;
class Image;
class Text;

enum class FashionShowMenuEntryState { HISTORY_ENDED, MY_SHOWS_ACTIVE, MY_SHOWS_CLAIM, AVAILABLE_SHOWS };

class FashionShowMenuEntry : public Component {
 public:
  // ArenaMenuScreen adds its gap of 35 to this to space the entries.
  static constexpr float kHeight = 267.16f;

  // Public because ArenaMenuScreen sets what a click does. Null until Awake has built them.
  Button *enterButton = nullptr, *showResultButton = nullptr;
  FashionShowMenuEntryState state = FashionShowMenuEntryState::HISTORY_ENDED;
  // A copy, so the entry does not depend on the list it was made from.
  ArenaEvent linkedEvent;

  void SetArenaEvent(const ArenaEvent& show);
  // Does nothing when the state is unchanged, unless `forceReload` is set.
  void SetState(FashionShowMenuEntryState newState, bool forceReload = false);
  void UpdateTimer();

 private:
  void Awake() override;
  void PlaceParts();
  bool Counting() const;

  // Parts made in Awake as nodes below this entry's own.
  Image *topBarBgImage = nullptr, *timerBg = nullptr, *textBoxBottomBgImage = nullptr, *cityPicture = nullptr;
  Text *topBarText = nullptr, *timerText = nullptr, *textBoxTopText = nullptr, *textBoxBottomText = nullptr;
  Text *difficultyText = nullptr, *prizeText = nullptr;
  Node *textBoxRt = nullptr, *showInfoButton = nullptr;
};
