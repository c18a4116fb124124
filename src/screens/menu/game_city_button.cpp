/*
 * Fills a city card with its data and switches it between playable and locked. SetLocked changes
 * only the look, while SetOnPlayClick and SetOnUnlockClick decide which button acts, so a caller
 * must set both sides to keep them in step. ShowCityProgress and CityTitle stand apart from the
 * card and serve any text and bar.
 */
#include "screens/menu/game_city_button.h"

#include "data/data_manager.h"
#include "engine/scene/node.h"
#include "engine/text/localization.h"
#include "engine/text/message.h"
#include "engine/text/numbers.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "player/player_manager.h"
#include "services/game_sounds.h"
#include "ui/sprite_loader.h"
#include "ui/text_utils.h"

std::string CityTitle(const CampaignItem& city) { return TextUtils::GetEventTranslation(city.ID, city.ID); }

void ShowCityProgress(const CampaignItem& city, Text* text, Node* barFill) {
  const int stars = PlayerManager::GetTotalStarsForCampaign(city.ID);
  const int most = DataManager::GetMaxStarsForCampaign(city);
  text->SetText(Localization::FormatNumber(stars) + "/" + Localization::FormatNumber(most));
  // The fill is a share of its parent's width: 30 of 120 stars in a parent 600 wide gives 150. A
  // city with no stars to win divides by 1 instead of 0, and the clamp keeps the fill inside its
  // parent.
  barFill->size.x = barFill->Parent()->size.x * Clamp01(static_cast<float>(stars) / std::max(most, 1));
}

void GameCityButton::SetAll(const CampaignItem& city) {
  ShowCityProgress(city, progressText, progressInsideBar);
  TextUtils::SetText_RTLfix(titleText, CityTitle(city));
  DataManager::GetSpriteFromBundleAsync(activeBgImage, city.spritePathRect);
}

void GameCityButton::SetLocked(bool locked) {
  unlockedElements->SetActive(!locked);
  lockedElements->SetActive(locked);
  activeBgImage->material->SetFloat("_ColorEnabled", locked ? 0 : 1);
}

void GameCityButton::SetUnlockPrice(int gems) {
  buyUnlockBtnText->SetText("<sprite=\"Gem_icon\" index=0>" + Localization::FormatNumber(gems));
}

void GameCityButton::SetUnlockStarsRequiredText(int stars) {
  lockedText->SetText(Localization::Message("X_STARS_REQUIRED_TO_PLAY", stars));
}

void GameCityButton::SetOnPlayClick(Action action) {
  playBtn->SetInteractable(true);
  buyUnlockBtn->onClick.Clear();
  playBtn->onClick.Set(std::move(action));
  // Added after Set, which puts the action in place of what was bound before.
  playBtn->onClick.Add(*this, GameSounds::PlaySfx_ButtonClick);
}

void GameCityButton::SetOnUnlockClick(Action action) {
  playBtn->SetInteractable(false);
  playBtn->onClick.Clear();
  buyUnlockBtn->onClick.Set(std::move(action));
}
