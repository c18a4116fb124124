// The outfit that the game server offers for one UTC day: a banner on the home tab, and a popup that sells all its
// items at half their price, or for less in the happy hour. The chat group's invitation shows beneath that popup.
#pragma once

#include <array>
#include <cstdint>

#include "engine/scene/component.h"
#include "player/outfit_save.h"
#include "screens/shared/menu_popups.h"
#include "screens/shared/menu_tabs.h"
#include "screens/shared/navigation.h"
#include "screens/shared/wallet.h"

class AvatarRenderer;
class Button;
class Image;
class InventoryItemButton;
class Text;

class OutfitOfTheDay : public Component {
 public:
  OutfitOfTheDay(const Navigation& navigation, MenuTabs& tabs, MenuPopups& popups, Wallet& wallet)
      : navigation_(navigation), tabs_(tabs), popups_(popups), wallet_(wallet) {}

  // An outfit's further items are neither charged nor given.
  static constexpr int kTiles = 8;

  // The last one downloaded, less the items that the catalogue lacks.
  static inline OutfitOfTheDayServer outfitOfDayCurrent;

  // Nothing is on offer: before the first answer, and from midnight until the next.
  bool expired = true;
  int downloadedOutfitPriceGems = -1, adjustedPriceGems = -1;

 private:
  void Awake() override;
  void Update() override;
  void BuildBanner(Node* holder);
  void BuildStage(Node* panel);
  void BuildOffer(Node* panel);
  void BuildChatGroup(Node* panel);
  void ArrangeTiles(int count);

  void Init();
  void DownloadCurrent();
  void TakeOffer(const OutfitOfTheDayServer& answer);
  void Expire();
  void RefreshCountdown();
  void SetPricesAndButtons(bool happy);

  void Open();
  void Buy(bool happy);
  void AddOutfitToInventory();

  const Navigation& navigation_;
  MenuTabs& tabs_;
  MenuPopups& popups_;
  Wallet& wallet_;

  Button *outfitMainButton = nullptr, *outfitOfTheDay_BuyButton = nullptr, *outfitOfTheDay_CloseBtn = nullptr;
  Button* discordJoinButton = nullptr;
  Node *happyHourTag = nullptr, *outfitOfTheDay_HappyGO = nullptr;
  Text *timerText = nullptr, *outfitOfTheDay_PopupTimerText = nullptr;
  Text *outfitOfTheDayPopup_PriceInShop = nullptr, *outfitOfTheDay_BuyButtonText = nullptr, *discountText_ = nullptr;
  AvatarRenderer* outfitOfTheDay_renderer = nullptr;
  Image* figure_ = nullptr;
  std::array<InventoryItemButton*, kTiles> outfitOfTheDay_ListOfItems{};

  ItemList itemsOnSale_;
  bool started_ = false, happyState = false;
  // The UTC day of the last request, by the device's clock.
  std::int64_t requestDay_ = 0;
};
