// The editor of the profile avatar: seven rows whose arrows step through fixed lists of parts. Its renderer's picture
// is also the portrait in the settings and on the top bar.
#pragma once

#include <array>

#include "engine/scene/component.h"

class AvatarRenderer;
class TopPanel;
class Button;
class Popup;
class Text;
struct OutfitSave;

struct AvatarItemSelector {
  Button *leftSwitch, *rightSwitch;
  // The chosen part's name, and the row's.
  Text *topText, *bottomText;
};

class AvatarPopup : public Component {
 public:
  // The avatar shows on the top bar's settings button too.
  explicit AvatarPopup(TopPanel& topBar) : topBar_(topBar) {}

  // Eyes, hair, earrings, make-up, glasses and skin, in the order of the outfit's items; then the hair colour.
  static constexpr int kPartRows = 6, kRows = kPartRows + 1;

  AvatarRenderer* avatarRenderer = nullptr;

  bool Visible() const;
  void Show();
  void Hide(bool instant = false);

 private:
  TopPanel& topBar_;

  void Awake() override;
  void OnDestroy() override;
  void BuildLayout();

  // Runs whenever the player's records have been loaded.
  void Init();
  void Step(int row, int direction);
  OutfitSave ChosenOutfit() const;
  void RescanItemSelectors();

  Popup* popup = nullptr;
  Button* closeBtn = nullptr;
  std::array<AvatarItemSelector, kRows> avatarItemSelectors{};
  std::array<int, kRows> selectedItemIndexes{};
};
