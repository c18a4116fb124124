// The box shop tab: shelves of three slots, filled from the catalogue's shop setting. A slot is empty, locked until
// the player has enough stars, ready to open (an owned box, or a bonus box for a video) or for sale.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "rules/tutorial_progress.h"
#include "screens/shared/menu_page.h"
#include "screens/shared/menu_tabs.h"
#include "screens/shared/navigation.h"
#include "screens/shared/tutorial_guide.h"
#include "screens/shared/wallet.h"

class BoxDetailPopup;
class Button;
class Image;
class ScrollView;
class Text;
struct WearableItemCase;

class ShopMenu : public Component, public MenuPage {
 public:
  ShopMenu(Navigation& navigation, MenuTabs& tabs, Wallet& wallet, TutorialGuide& guide,
           const TutorialProgress& progress)
      : navigation_(navigation), tabs_(tabs), wallet_(wallet), guide_(guide), progress_(progress) {}

  static constexpr int kShelves = 5, kSlotsPerShelf = 3;

  ScrollView* scrollRect = nullptr;
  BoxDetailPopup* boxDetailPopup = nullptr;
  // By slot.
  std::vector<Button*> caseImgBtns, boxesBuyBtns, boxesOpenBtns;

  // Runs again after every later sign-in.
  void Init();
  // After any change of the balances, the stars or the owned boxes.
  void RescanShop();

  // The box's contents close on any switch of tabs and by the back key. Coming to the tab, the shop rescans and, out
  // of the tutorial, scrolls to its first shelf.
  void OnTabsSwitch() override;
  void OnTabShown() override;
  bool CloseOnTop() override;

 private:
  Navigation& navigation_;
  MenuTabs& tabs_;
  Wallet& wallet_;
  TutorialGuide& guide_;
  const TutorialProgress& progress_;

  // A button with its label and the number on its corner.
  struct OpenButton {
    Button* button = nullptr;
    Text *label = nullptr, *count = nullptr;
    Node* badge = nullptr;
  };

  struct Slot {
    Node* root = nullptr;
    Image* niche = nullptr;
    Text *name = nullptr, *buyText = nullptr, *lockText = nullptr;
    Node* lockInfoTxt = nullptr;
    OpenButton open;

    const WearableItemCase* box = nullptr;
    int levelUnlock = 0, priceType = 0, price = 0;

    bool IsBonus() const;
    bool CostsGems() const;
    bool CanPay(Wallet& wallet, bool silent) const;
  };

  void Awake() override;
  void BuildShelf(int row);
  void BuildSlot(Node* shelf, float x);
  void BuildPopup();
  static OpenButton MakeOpenButton(Node* parent, std::string name, float textSize);

  void StockSlot(int idx);
  void RescanSlot(int idx, int totalStars);
  void RescanPopup();
  void UpdateShopFreeBox(const std::vector<std::int64_t>& timeLeft);

  void ShowContents(int idx);
  void Buy(int idx);
  void OpenOwned(int idx);
  void ClaimBonus(int idx);
  // True when the tutorial took the tap; it then presses the starter slot's button of that kind itself.
  bool HandOverToTutorial(const std::vector<Button*>& buttons);

  std::vector<Node*> shelfGO;
  std::vector<Slot> slots_;
  Button *boxDetailPopup_Buy = nullptr, *boxDetailPopup_Video = nullptr;
  Text *popupBuyText_ = nullptr, *popupVideoText_ = nullptr;
  OpenButton boxDetailPopup_Open;
  // Set by the first Init: until then the shelves hold nothing to rescan.
  bool initialised = false;
  int visiblePopupIdx = 0;
};
