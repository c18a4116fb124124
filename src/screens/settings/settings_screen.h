// The settings screen, which slides in under the top bar over the menu or the dressing screen. Its profile tab holds
// the player's avatar and name; its general tab the switches, the language and the links.
#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/task.h"
#include "screens/shared/menu_popups.h"
#include "screens/shared/menu_tabs.h"
#include "screens/shared/navigation.h"
#include "screens/shared/wallet.h"

class AvatarPopup;
class Button;
class Canvas;
class CanvasGroup;
class Image;
class InputField;
class StateButton;
class Text;

class SettingsScreen : public Component {
 public:
  SettingsScreen(Navigation& navigation, MenuTabs& tabs, MenuPopups& popups, Wallet& wallet)
      : navigation_(navigation), tabs_(tabs), popups_(popups), wallet_(wallet) {}

  // Sounds, music, notifications, power saver, instant box opening.
  static constexpr int kSwitchCount = 5;
  // Wide enough for the longest word a language writes on a switch ("Desactivado") at a readable size.
  static constexpr float kSwitchWidth = 280;

  Canvas* settingsCanvas = nullptr;
  Node* contentRt = nullptr;
  // Covers the profile tab and the language, which must not change during a show.
  Node* gameplayLock = nullptr;
  Button* backBtn = nullptr;
  AvatarPopup* avatarSelectorPopup = nullptr;

  // Runs again after every later sign-in.
  void Init();

  bool Visible() const;
  void SetVisible(bool visible);

 private:
  Navigation& navigation_;
  MenuTabs& tabs_;
  MenuPopups& popups_;
  Wallet& wallet_;

  void Awake() override;
  void BuildProfileTab(Node* page);
  void BuildGeneralTab(Node* page);
  void BuildSwitch(Node* row, int index);
  void BuildLinks(Node* page);

  void Open();
  void Close();
  void HoldInput(bool hold);
  void SelectTab(bool profile);
  void BindLinks();

  void ToggleSwitch(int index);
  void SetButtonState(int index, bool on);

  void ShowLanguage();
  void ChangeLangOnClick();

  void RefreshProfileUI();
  Task ShowNameOnceKnown();
  void SaveDisplayName(const std::string& typed);

  std::array<Button*, kSwitchCount> settingSwitchBtns{};
  std::array<Image*, kSwitchCount> switchCircleImg{}, switchBgImg{};
  std::array<Text*, kSwitchCount> switchTextOn{}, switchTextOff{};

  std::array<Button*, 3> socialPageBtns{};
  Button *brelkaBtn = nullptr, *discordBtn = nullptr, *customerSupport = nullptr;
  Button *privacyPolicy = nullptr, *termsAndConditions = nullptr, *rateGame = nullptr;
  Text* gameVersion = nullptr;

  Button* languageBtn = nullptr;
  Image* languageImg = nullptr;
  Text* languageName = nullptr;

  StateButton *profileTabBtn = nullptr, *generalTabBtn = nullptr;
  Node *profileContentGO = nullptr, *generalContentGO = nullptr;

  Text* userID = nullptr;
  InputField* userNameInput = nullptr;
  Button *avatarButton = nullptr, *socialLinkBtn = nullptr, *socialLogOutBtn = nullptr;

  CanvasGroup* sheetGroup_ = nullptr;
  TaskHandle accountWait_;
  bool holdsInput_ = false;
};
