// The texts that are put together in code: the title, the attribute tags, the recommendation and the advice.
#include "data/campaign.h"
#include "data/color_utils.h"
#include "dressing/game_screen.h"
#include "engine/render/content_store.h"
#include "engine/text/localization.h"
#include "engine/text/message.h"
#include "engine/text/unicode.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/inventory_item_button.h"
#include "ui/skin.h"
#include "ui/text_utils.h"

using Localization::Translate;

namespace {

// The gender and number of a garment type, which its colour and rarity agree with; none for no type.
std::string GenderOf(RecommendedWearableType type) {
  if (type == RecommendedWearableType::NONE) return "other";
  return Translate("Recommended/" + EnumName(type) + "/Gender");
}

// The short form names no colour and keeps the case of its words.
std::string RecommendationText(const EventItem& event, bool full) {
  const auto cased = [full](const std::string& words) { return full ? Unicode::ToUpper(words) : words; };
  std::string text;
  if (!event.recommendedKeywords.empty()) text += cased(event.recommendedKeywords) + "\n";
  const auto colorID = static_cast<std::size_t>(event.recommendedColorID);
  const bool colored = full && event.recommendedColorEnabled && colorID < ColorUtils::colors_LocKeys.size();
  if (colored && event.recommendedType != RecommendedWearableType::NONE)
    text +=
        cased(TextUtils::ColouredTypeLine(ColorUtils::colors_LocKeys[colorID], EnumName(event.recommendedType))) + "\n";
  else if (colored)
    text += cased(Translate(ColorUtils::colors_LocKeys[colorID])) + "\n";
  else if (event.recommendedType != RecommendedWearableType::NONE)
    // The type in the line's own word, which its rarity agrees with: one necklace, where the closet's tab says several.
    text +=
        cased(TextUtils::FirstLetterToUpperCase(Translate("Recommended/" + EnumName(event.recommendedType)))) + "\n";
  // The rarity stands under the type, in the form that agrees with it.
  if (event.recommendedRarity != RarityItem::NONE)
    text += Unicode::ToUpper(Localization::Message("Recommended/Rarity/" + EnumName(event.recommendedRarity),
                                                   {{"gender", GenderOf(event.recommendedType)}}));
  text.erase(text.find_last_not_of(" \n") + 1);
  return text.erase(0, text.find_first_not_of(" \n"));
}

std::string TipsText(const EventItem& event) {
  return TextUtils::ColorizeWords(Translate(event.eventDescription),
                                  {event.keyAttribute1, event.keyAttribute2, event.keyAttribute3});
}

}  // namespace

void GameScreen::SetTips(const std::string& text) { ui.fashionTips_Description->SetText(text); }

void GameScreen::SetTipsFor(const EventItem& event) {
  SetTips(TipsText(event));
  const ItemList& tips = event.fashionTips_WearableItems;
  for (int slot = 0; slot < GameScreenUI::kTipSlots; ++slot)
    SetFashionTipsItem(slot < std::ssize(tips) ? tips[slot] : nullptr, slot);
}

void GameScreen::RefreshEventInfo() {
  if (freestyle) return ui.eventTitle->SetText(Translate("DressingRoom"));
  const EventItem* event = roles_.choice.FindCurrentEvent();
  if (!event) return;
  ui.eventTitle->SetText(TextUtils::GetEventTranslation(*event, roles_.choice.currentCampaign->ID));
  ui.eventBonusTxt->SetText(RecommendationText(*event, mode_ == Mode::Event));
  std::vector<std::string> words;
  for (std::size_t i = 0; i < shownAttributes_.size(); ++i) {
    const EventItemAttribute attribute = shownAttributes_[i];
    ui.attrib_ImgTag[i]->color = ui.attrib_Text[i]->color = ColorUtils::AttribToColor(attribute);
    ui.attrib_ImgTag[i]->sprite =
        attribute == EventItemAttribute::NONE ? nullptr : ContentStore::Get(Skin::AttributeIcon(attribute));
    words.push_back(Translate("Attrib_" + EnumName(attribute)));
  }
  Skin::SetRowInCapitals(ui.attrib_Text, words, TextUtils::StyleTagWords());
}

void GameScreen::RefreshTexts() {
  RefreshEventInfo();
  if (const EventItem* event = roles_.choice.FindCurrentEvent()) SetTips(TipsText(*event));
  for (InventoryItemButton* tile : Tiles()) tile->SetTextBig(TextUtils::GetWearableTranslation(*tile->wiRef));
  RefreshAutodressOffer();
}
