// The looks of the rate popup, the no-connection dialog and the storage dialog.
#include "screens/settings/no_internet_dialog.h"
#include "screens/settings/storage_dialog.h"
#include "screens/settings/store_rate_popup.h"
#include "screens/shared/frames.h"
#include "ui/popup.h"
#include "ui/skin.h"

void StoreRatePopup::BuildLayout() {
  popup = Popup::Build(node, "popup", Sort::kModalPopup, {940, 880}, {.hideEase = Ease::Default});
  Node* content = popup->content;
  Skin::TitledPanel(content, "Rate_Title");
  closeBtn = Skin::CloseButton(content, "rateCloseBtn");

  Node* stage = content->AddChild("stage")->StretchTop(116, 340, 70);
  // Clips the rays, which are far larger than the stage, to its rounded shape.
  stage->Add<Mask>(40);
  stage->AddChild("ground")->Stretch()->Add<Image>(nullptr, Color::Hex(0xa877d4));
  Skin::Picture(stage, "ui/rays")->node->size = {1000, 1000};
  // The outer stars come first, so that the middle one is drawn over its neighbours.
  for (const int slot : {-2, 2, -1, 1, 0}) {
    // Stars shrink, drop and tilt away from the middle. Slot 0 is 200 wide at (0, 26) and upright;
    // slot 2 is 200 - 76 = 124 wide at (308, -54), turned by -20 degrees.
    const float away = std::abs(slot), side = 200 - 38 * away;
    Node* star = Skin::Picture(stage, "ui/star")->node;
    star->Place(Anchor::Center, {slot * (180 - 13 * away), 26 - 20 * away * away}, {side, side})->rotation =
        -10.0f * slot;
  }
  MenuLayout::AddSparkles(stage, {{{-310, 100}, 60}, {{-110, -118}, 40}, {{130, -112}, 52}, {{290, 110}, 46}});

  Skin::Term(content, "Rate_Question", 44)->node->StretchTop(476, 190, 90);
  // The buttons share the row: 940 less two margins of 70 and two widths of 388 leaves 24 between
  // them. Their upper edge is 682 from the top, 16 below the question.
  buttonNo = Skin::TextButton(content, "buttonNo", Skin::Hue::Cream, "Rate_No").button;
  buttonNo->node->Place(Anchor::BottomLeft, {70, 72}, {388, 126});
  buttonYes = Skin::TextButton(content, "buttonYes", Skin::Hue::Green, "Rate_Yes").button;
  buttonYes->node->Place(Anchor::BottomRight, {-70, 72}, {388, 126});
}

void NoInternetDialog::BuildLayout() {
  popup = Popup::Build(node, "content", Sort::kNoConnection, {900, 940},
                       {.showEase = Ease::Default, .hideEase = Ease::Default});
  Node* dialog = popup->content;
  Skin::TitledPanel(dialog, "NoInternet_Title");
  // The glow goes in before the illustration with the same centre, and so lies behind it.
  Skin::Picture(dialog, "ui/glow", Color::Hex(0xf7b6d9))->node->PlaceCenter(Anchor::Top, {0, -290}, {620, 420});
  Skin::Picture(dialog, "ui/no_connection")->node->PlaceCenter(Anchor::Top, {0, -290}, {320, 320});
  Skin::Term(dialog, "NoInternet_Text", 42)->node->StretchTop(470, 240, 80);
  // The button gets no term here because the countdown writes its caption, seconds included.
  const auto [button, label] = Skin::TextButton(dialog, "retryButton", Skin::Hue::Green);
  retryButton = button;
  retryButtonText = label;
  label->style.evenDigits = true;
  button->node->Place(Anchor::Bottom, {0, 76}, {600, 130});
}

void StorageDialog::BuildLayout() {
  popup = Popup::Build(node, "content", Sort::kStorage, {900, 1000},
                       {.showEase = Ease::Default, .hideEase = Ease::Default});
  Node* dialog = popup->content;
  // The heading and the text are kept in members, unlike those of the no-connection dialog, so
  // other methods can reach them.
  title = Skin::TitledPanel(dialog, "Storage_Title");
  Skin::Picture(dialog, "ui/glow", Color::Hex(0xf7b6d9))->node->PlaceCenter(Anchor::Top, {0, -290}, {620, 420});
  Skin::Picture(dialog, "ui/storage_full")->node->PlaceCenter(Anchor::Top, {0, -290}, {320, 320});
  text = Skin::Term(dialog, "Storage_Text", 40);
  // The text may fill the space down to 780; the button's upper edge is at 1000 - 76 - 130 = 794.
  text->node->StretchTop(460, 320, 80);
  storageOkButton = Skin::TextButton(dialog, "storageOkButton", Skin::Hue::Green, "Storage_Ok").button;
  storageOkButton->node->Place(Anchor::Bottom, {0, 76}, {600, 130});
}
