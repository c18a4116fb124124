// The currency shop. Its coins tab sells five coin packs for gems, cheaper while a sale runs; each tab also gives a
// little of its currency for a video, and then cools down.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/task.h"
#include "screens/shared/menu_tabs.h"
#include "screens/shared/navigation.h"
#include "screens/shared/wallet.h"

class Button;
class FreeCoinsGemsPopup;
class Image;
class Popup;
class PopupShopButton;
class ScrollView;
class Text;
struct ShopCard;

class ShopPopup : public Component {
 public:
  ShopPopup(Navigation& navigation, MenuTabs& tabs, Wallet& wallet)
      : navigation_(navigation), tabs_(tabs), wallet_(wallet) {}

  static constexpr int kPacks = 5;
  // Comes after the packs in BuyCoins and BuyGems.
  static constexpr int kFreeVideo = 5;
  static constexpr std::array<int, kPacks> buyCoinsAmounts{1000, 6000, 15000, 100000, 225000};
  static constexpr std::array<int, kPacks> buyCoinsGemPrice{10, 50, 100, 500, 1000};
  static constexpr int videoCoinsAmount = 100, videoGemsAmount = 5;

  // The remote settings write these; the ends are UTC milliseconds.
  static inline std::array<int, kPacks> buyCoinsGemPriceSale{};
  static inline std::array<std::int64_t, kPacks> coinsSaleEndMillis{};

  bool Visible() const;
  void ShowCoins();
  void ShowDiamonds(float showDelay = 0);
  void Hide();

  // The override names the video's placement.
  void BuyCoins(int i, const std::string& analyticsParameterOverride = {});
  void BuyGems(int i, const std::string& analyticsParameterOverride = {});
  static bool CanClaimCoins();
  static bool CanClaimGems();
  // The free offer that a video taken here closes.
  void SetFreeOffer(FreeCoinsGemsPopup* offer) { freeOffer_ = offer; }

 private:
  Navigation& navigation_;
  MenuTabs& tabs_;
  Wallet& wallet_;
  FreeCoinsGemsPopup* freeOffer_ = nullptr;

  struct Tab {
    Node* contentGO = nullptr;
    ScrollView* scrollRect = nullptr;
    const char* titleTerm = nullptr;
    float panelHeight = 0;
    // In the order in which they pop in.
    std::vector<Node*> rtBtns;
    std::vector<Node*> rays;

    Button* videoBtn = nullptr;
    Image* videoImageBG = nullptr;
    Text* videoAdText = nullptr;
    Node *btnNotifIcon = nullptr, *topPanelNotif = nullptr;
  };

  void Awake() override;
  void LateUpdate() override;
  void BuildLayout();
  Node* BuildTab(Tab& tab, std::string name, const char* titleTerm, float panelHeight);
  void BuildCoinsTab();
  void BuildGemsTab();
  void BuildVideoButton(Tab& tab, const ShopCard& card, const char* amountTerm, int amount);

  void Show(const Tab& tab);
  void ResetTabs();
  void UpdatePopupShopCoins(std::int64_t timeLeft);
  static void UpdateVideoButton(const Tab& tab, std::int64_t timeLeft);

  static std::int64_t SaleMillisLeft(int pack);
  static int PackPrice(int pack);
  void BuyPack(int pack);
  void Credit(int amount, bool gems);
  void GrantVideoReward(bool gems);

  Popup* popup = nullptr;
  Text* title = nullptr;
  Node* mainRay = nullptr;
  Tab coins, diamonds;
  std::array<PopupShopButton*, kPacks> popupShopBtnCoins{};
  TaskHandle delayedShow_;
};
