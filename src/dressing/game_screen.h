// The dressing screen: the heroine on the left, and on the right a side panel with the player's items. It is entered
// through one of three reloads: for a fashion show, for free dressing, or for the tutorial's first show.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "dressing/game_screen_ui.h"
#include "engine/core/action.h"
#include "engine/scene/node.h"
#include "screens/shared/screen_roles.h"
#include "ui/scroll_recycler.h"

class CharacterBody;
class ItemDetailPopup;
class NewResult;
class RewardPopup;
class SavedOutfits;
struct EventItem;
class ScreenshotShare;

class GameScreen : public Component {
 public:
  explicit GameScreen(const ScreenRoles& roles) : roles_(roles) {}

  GameScreenUI ui{};
  CharacterBody* characterBody = nullptr;
  NewResult* newResult = nullptr;
  RewardPopup* rewardsPopup = nullptr;
  ItemDetailPopup* itemDetailPopup = nullptr;
  SavedOutfits* savedOutfits = nullptr;
  ScreenshotShare* screenshotShare = nullptr;

  // What the last show paid: coins, gems, and the wearables and boxes shown as prizes.
  int moneyToAdd = 0, diamondsToAdd = 0;
  ItemList rewardsList;

  // In the dressing room.
  bool freestyle = false;
  bool statsVisible = false;
  // The open category.
  int lastSlidePosition = Category::kNone;
  // A category has its grid from the moment it first starts to open.
  std::map<int, std::unique_ptr<ScrollRecycler>> scrollRecyclersCache;

  // Once the player's records are ready, and again whenever they are replaced.
  void CreateScrollWithItems();

  // The modes.
  void Reload();
  void ReloadArena();
  void ReloadTutorial();

  // After a change of outfit: undo, redo and the marks on worn tiles; or those, submit, Save Outfit and the bonus mark.
  void RefreshUndoRedo();
  void CheckForReview();

  // The side panel and the hair colours.
  void HideAll(Action onComplete = nullptr);
  // Every button around the heroine, the legend and the hair colours.
  void HideSideButtons(bool instant = false);
  // Those of the current mode.
  void ShowSideButtons();
  void SwitchSidePanelVisibility();
  void ShowStats();
  void HideStats();
  void ShowLegend();
  void HideLegend(bool instant);

  // Opens the category, or closes it when it is open, and runs the action when the slide has ended.
  void SlideCategory(int position, Action a = nullptr, bool dontDisableUiBlock = false);
  void ReAddItemsToScrollView(bool tutorialItems);

  void SetTips(const std::string& text);
  // A show's tips: its description, with its key attributes in colour, and its items. They follow the event chosen.
  void SetTipsFor(const EventItem& event);
  // No item empties the slot.
  void SetFashionTipsItem(const WearableItem* wi, int pos);
  void RescanFashionTipsItemsBuyBtns();

  void AutodressPopupShow(bool premium);
  void AutodressPopupHide();
  // Takes the gems, or shows the video, and then dresses the heroine for the chosen event.
  void AutodressBuyClick(bool premium);

  // Closes the topmost popup, or leaves for the menu.
  void OnBackKey();

 private:
  const ScreenRoles roles_;

  // A show is judged once, and left once.
  enum class ShowPhase { Dressing, Judging, Rewarded, Over };
  enum class Mode { Event, DressingRoom, Tutorial };

  void Awake() override;

  void ReloadCommon(Mode mode);
  void SetStatsVisible(bool visible);
  void SetSubmitEnabled(bool enabled);
  void RefreshTexts();
  void RefreshEventInfo();

  void BindCategories();
  void OnTabTap(Category::Tab tab);
  void ShowTab(Category::Tab tab);
  void SetOpenCategory(int position);

  void AddItemsToScrollView(int position);
  void BindTile(InventoryItemButton* tile, const WearableItem* item, int position);
  void OnTileTap(const WearableItem* item, int position);
  // Puts it on, or takes it off when it is worn.
  void Wear(const WearableItem* item);
  void ShowItemDetail(const WearableItem* item) const;
  // The bound tiles of every grid, and the tips.
  std::vector<InventoryItemButton*> Tiles() const;
  void RefreshTile(InventoryItemButton* tile) const;
  void RefreshTiles() const;
  void PickHairColor(int index);
  void ColorizeInventoryItems() const;
  void MarkHairColor() const;

  void BindFashionTips();
  void RescanFashionTipsSingleItem(int i);
  void BuyTipWithGems(int slot);
  void GrantTip(const WearableItem& item);
  void RefreshAutodressOffer() const;

  void BuildParts();
  void ResetParts();

  // A show, in order. Input is blocked from the submission until the Continue button appears.
  void Submit();
  // The dialog of a box that the show brought into the shop, once the player is back on the home menu.
  Task AnnounceBoxAtMenu(std::int64_t boxID);
  void GrantEventReward();
  Task ShowRatingView();
  void ResultPopup();
  Task PresentRewards();
  void CountWinnings();
  int BonusAmount(bool gems) const;
  void DoubleReward(bool gems);
  void ContinueAfterRewards();

  ShowPhase showPhase_ = ShowPhase::Dressing;
  // After a show: whether the rewards popup offers to double the winnings, and then whether in gems.
  std::optional<bool> doubleOffer_;
  Mode mode_ = Mode::Event;
  Category::Tab tab_ = Category::Tab::Body;
  // The event's key attributes as the tags show them.
  std::array<EventItemAttribute, 3> shownAttributes_{};
  bool tutorialItems_ = false;
  // Whether a category's grid shows its present list.
  std::array<bool, Category::kFirstRecommended> gridFilled_{};
  bool premiumOffer_ = false;
  TaskHandle unblock_;
};
