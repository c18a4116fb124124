/*
 * Builds the settings screen: a sheet with two tabs whose pages lie on top of each other, and
 * covers that can lock part of it. Awake() creates the avatar editor first, because the profile
 * page shows its picture, then the sheet, the pages and last the covers. The controls are stored
 * in the screen's members for its other methods to wire and fill. Nearly all positions are
 * distances from the sheet's top, so blocks that follow one another depend on each other's
 * heights.
 */
#include "avatar/avatar_renderer.h"
#include "engine/ui/input_field.h"
#include "screens/settings/avatar_popup.h"
#include "screens/settings/portrait.h"
#include "screens/settings/settings_screen.h"
#include "screens/settings/switches.h"
#include "screens/shared/top_tab.h"
#include "ui/skin.h"
#include "ui/sorting.h"
#include "ui/state_button.h"
#include "ui/top_panel.h"

namespace {

// Distances are from the top of the sheet.
constexpr Vec2 kSheetSize{1020, 1660};
// Two halves of 430 leave a gap of 20 in the inner width of 880.
constexpr float kInnerWidth = 880, kHalfWidth = 430;
constexpr float kTabsTop = 112, kPageTop = 252, kRowHeight = 126;
constexpr float kLanguageTop = kPageTop + SettingsScreen::kSwitchCount * kRowHeight + 16;
// Fixed, unlike the language row, which moves down with the number of switches. Five switches
// still fit, as that row then ends at 252 + 5 * 126 + 16 + 142 = 1040; a sixth would run into the
// links.
constexpr float kLinksTop = 1062;
constexpr size_t kLongestName = 24;

// Heights grow upwards in the layout, so a distance from the top is negated.
Node* PlaceAt(Node* node, float x, float top, Vec2 size) { return node->Place(Anchor::Top, {x, -top}, size); }

// In the left or the right half of the sheet.
Node* PlaceHalf(Node* node, int side, float top) {
  // A side of -1 gives a centre at -225, so the left half runs from -440 to -10; a side of 1
  // mirrors it.
  return PlaceAt(node, side * (kInnerWidth - kHalfWidth) / 2, top, {kHalfWidth, 116});
}

// Leaves the right end free for a control of the given width, plus 40, and returns the row so that
// the caller can add that control.
Node* SettingRow(Node* page, float top, const std::string& icon, std::string term, float controlWidth) {
  Node* row = PlaceAt(page->AddChild("row"), 0, top, {kInnerWidth, kRowHeight});
  Node* badge = Skin::Picture(row, "ui/circle", Color::Hex(0x8750b0))->node->Place(Anchor::Left, {28, 0}, {84, 84});
  Skin::Icon(badge, icon, 52);
  Skin::Term(row, std::move(term), 40)->SetAlign(Align::Left)->node->Stretch(136, 8, controlWidth + 40, 8);
  return row;
}

Button* IconTextButton(Node* parent, std::string name, Skin::Hue hue, const std::string& icon, std::string term,
                       float textSize = 36) {
  const auto [button, label] = Skin::TextButton(parent, std::move(name), hue, std::move(term), textSize);
  // The icon takes the label's colour, so both suit the button's hue. It ends 88 from the left, 10
  // before the text.
  Skin::Icon(button->node, icon, 56, label->color)->node->PlaceCenter(Anchor::Left, {60, 5}, {56, 56});
  label->node->Stretch(98, 8, 24, 18);
  return button;
}

Node* LockCover(Node* parent, const std::string& term) {
  Image* cover = Skin::Picture(parent, "ui/round", Color::Hex(0x7d6690));
  // Makes the cover catch the taps, which would otherwise reach the control beneath it.
  cover->raycastTarget = true;
  Skin::Icon(cover->node, "lock", 60)->node->PlaceCenter(Anchor::Left, {70, 0}, {60, 60});
  Text* label = Skin::Term(cover->node, term, 40);
  label->color = kWhite;
  label->node->Stretch(110, 8, 50, 8);
  return cover->node;
}

}  // namespace

void SettingsScreen::Awake() {
  // Comes before the pages: BuildProfileTab() reads the popup's renderer, which the popup creates
  // in its own Awake().
  avatarSelectorPopup = node->AddChild("avatarSelectorPopup")->Stretch()->Add<AvatarPopup>(wallet_.TopBar());

  Node* screen = node->AddChild("settingsCanvas")->Stretch();
  settingsCanvas = screen->Add<Canvas>(Sort::kSettings.layer, Sort::kSettings.order);
  // The screen is built hidden; enabling the canvas is what makes it appear.
  settingsCanvas->SetEnabled(false);
  contentRt = screen->AddChild("contentRt")->Stretch();
  // It reaches past the right edge, which the slide overshoots.
  Skin::Backdrop(contentRt, "menu")->node->Stretch(0, 0, -160, 0);

  // Moved down by half the top bar's height, so that the sheet is centred in the space below the
  // bar, and then by 14 more.
  Node* sheet = contentRt->AddChild("sheet")->Place(Anchor::Center, {0, -TopPanel::kHeight / 2 - 14}, kSheetSize);
  sheetGroup_ = sheet->Add<CanvasGroup>();
  Skin::TitledPanel(sheet, "Settings_Title");
  backBtn = Skin::CloseButton(sheet, "backBtn");
  profileTabBtn = MakeTopTab(sheet, "profileTabBtn", {kHalfWidth, 116}, "user", "Settings_Profile");
  generalTabBtn = MakeTopTab(sheet, "generalTabBtn", {kHalfWidth, 116}, "settings", "Settings_General");
  PlaceHalf(profileTabBtn->node, -1, kTabsTop);
  PlaceHalf(generalTabBtn->node, 1, kTabsTop);

  // The member is assigned within the call, so the page is already stored while it is being built.
  BuildProfileTab(profileContentGO = sheet->AddChild("profileContentGO")->Stretch());
  BuildGeneralTab(generalContentGO = sheet->AddChild("generalContentGO")->Stretch());

  // Added after the tabs and pages, so that its covers lie above them. They repeat the positions
  // of the profile tab and the language row, and have to move along with these.
  gameplayLock = sheet->AddChild("gameplayLock")->Stretch();
  PlaceHalf(LockCover(gameplayLock, "Settings_Profile"), -1, kTabsTop);
  PlaceAt(LockCover(gameplayLock, "Settings_Locked"), 0, kLanguageTop, {kInnerWidth, kRowHeight + 16});
}

void SettingsScreen::BuildProfileTab(Node* page) {
  Node* stage = PlaceAt(page->AddChild("stage"), 0, kPageTop, {kInnerWidth, 790});
  // The ring's centre is 72 above the stage's, which makes room for the edit button below; the
  // tappable area over the picture uses the same offset and size.
  MakePortraitStage(stage, avatarSelectorPopup->avatarRenderer->Snapshot(), 570, 72);
  avatarButton = IconTextButton(stage, "avatarButton", Skin::Hue::Pink, "edit", "Settings_EditAvatar", 44);
  avatarButton->node->Place(Anchor::Bottom, {0, 32}, {540, 120});
  // The picture takes the tap as well.
  Button* picture = Skin::MakeTappable(stage->AddChild("avatarPicture")->Place(Anchor::Center, {0, 72}, {570, 570}));
  // Looks up the edit button's handler at the time of the tap, so it does not matter that the
  // handler may be set later.
  picture->onClick.Set([this] { avatarButton->onClick.Invoke(); });

  PlaceAt(Skin::Term(page, "Settings_YourName", 40)->node, 0, 1080, {kInnerWidth, 64});
  Node* field = PlaceAt(Skin::Picture(page, "ui/input")->node, 0, 1152, {kInnerWidth, 136});
  field->name = "userNameInput";
  Skin::Icon(field, "edit", 56, Palette::kPink)->node->PlaceCenter(Anchor::Right, {-62, 0}, {56, 56});
  Text* name = Skin::Label(field, {}, 54);
  // The margin of 104 on either side clears the counter, which ends at 12 + 88 = 100, and the
  // pencil, which reaches 90 in from the right.
  name->ShrinkToFit(24)->node->Stretch(104, 10, 104, 10);
  userNameInput = field->Add<InputField>(name);
  userNameInput->characterLimit = kLongestName;
  // Across from the pencil: how much room the name has left, which turns pink when it is full.
  Text* counter = Skin::Label(field, {}, 30);
  // Rich text is off, so the characters are shown as they are and not read as markup.
  counter->style.rich = false;
  counter->style.evenDigits = true;
  counter->ShrinkToFit(22)->node->Place(Anchor::Left, {12, 0}, {88, 60});
  userNameInput->counter = counter;
  userNameInput->counterColor = Palette::kSoftInk;
  userNameInput->counterFullColor = Palette::kPink;
  counter->SetEnabled(false);

  userID = Skin::Label(page, {}, 34);
  userID->color = Palette::kSoftInk;
  userID->style.rich = false;
  PlaceAt(userID->node, 0, 1308, {kInnerWidth, 60});

  // This platform has no social network to sign in to or out of.
  socialLinkBtn = IconTextButton(page, "socialLinkBtn", Skin::Hue::Cream, "link", "Settings_LinkAccount");
  socialLogOutBtn = IconTextButton(page, "socialLogOutBtn", Skin::Hue::Cream, "user", "Settings_LogOut");
  for (Button* button : {socialLinkBtn, socialLogOutBtn}) {
    // Both buttons get the same place, so only one of them should be visible at a time.
    PlaceAt(button->node, 0, 1430, {500, 116});
    button->SetInteractable(false);
  }
}

void SettingsScreen::BuildGeneralTab(Node* page) {
  // The card begins 12 above the first switch and ends 16 below the last, exactly where the
  // language row begins.
  PlaceAt(Skin::Picture(page, "ui/card")->node, 0, kPageTop - 12, {kInnerWidth + 16, kSwitchCount * kRowHeight + 28});
  for (int i = 0; i < kSwitchCount; ++i) {
    Node* row = SettingRow(page, kPageTop + i * kRowHeight, kSwitches[i].icon, kSwitches[i].term, kSwitchWidth + 4);
    // Lines go only between rows, so the first has none above it.
    if (i > 0) row->AddChild("line")->StretchTop(-1, 3, 28)->Add<Image>(nullptr, Palette::kInset);
    BuildSwitch(row, i);
  }

  PlaceAt(Skin::Picture(page, "ui/inset")->node, 0, kLanguageTop, {kInnerWidth, kRowHeight + 16});
  // The row is 16 lower than its inset, and the offset of 8 centres it there. The 410 is the width
  // of the language button, for which the term has to leave room.
  Node* row = SettingRow(page, kLanguageTop + 8, "chat", "Settings_Language", 410);
  const auto [button, label] = Skin::TextButton(row, "languageBtn", Skin::Hue::Blue, {}, 42);
  languageBtn = button;
  // The button has no term of its own; its label and the picture beside it are left empty here, to
  // be filled with the current language.
  languageName = label;
  button->node->Place(Anchor::Right, {-20, -2}, {410, 116});
  label->node->Stretch(104, 6, 62, 16);
  languageImg = Skin::EmptyPicture(button->node, "languageImg");
  languageImg->node->PlaceCenter(Anchor::Left, {60, 4}, {76, 76});
  Skin::Icon(button->node, "right", 40)->node->PlaceCenter(Anchor::Right, {-40, 4}, {40, 40});

  BuildLinks(page);
  gameVersion = Skin::Label(page, {}, 30);
  gameVersion->color = Palette::kSoftInk;
  PlaceAt(gameVersion->node, 0, 1544, {kInnerWidth, 48});
}

void SettingsScreen::BuildSwitch(Node* row, int index) {
  Node* area = row->AddChild(fmt::format("settingSwitchBtns[{}]", index));
  // The position is that of the centre, so half the width is added to put the right edge 28 in
  // from the row's.
  area->PlaceCenter(Anchor::Right, {-28 - kSwitchWidth / 2, 0}, {kSwitchWidth, 120});
  settingSwitchBtns[index] = Skin::MakeTappable(area);
  const auto capsule = [area](Vec2 size, Color tint) {
    Image* image = Skin::Picture(area, "ui/pill", tint);
    image->node->size = size;
    // The border follows the height: 94 gives a scale of about 1.47, and 88 gives 1.375.
    image->borderScale = size.y / 64;
    return image;
  };
  // The outer capsule is 6 larger each way and shows as a rim of 3. Only the inner one is stored,
  // for its look to follow the switch's state.
  capsule({kSwitchWidth, 94}, Color::Hex(0xe3b9b4));
  switchBgImg[index] = capsule({kSwitchWidth - 6, 88}, Palette::kInset);
  switchTextOn[index] = Skin::Term(area, "Settings_On", 34);
  // Each text leaves 92 free on the side where the knob, 74 wide, rests in its state: the right
  // for on, the left for off. The knob itself starts in the middle, and both texts are present
  // until the state is applied.
  switchTextOn[index]->node->Stretch(20, 24, 92, 24);
  switchTextOff[index] = Skin::Term(area, "Settings_Off", 34);
  switchTextOff[index]->node->Stretch(92, 24, 20, 24);
  switchCircleImg[index] = Skin::Picture(area, "ui/circle");
  switchCircleImg[index]->node->size = {74, 74};
}

void SettingsScreen::BuildLinks(Node* page) {
  using enum Skin::Hue;
  rateGame = IconTextButton(page, "rateGame", Pink, "heart", "Settings_Rate");
  customerSupport = IconTextButton(page, "customerSupport", Cream, "mail", "Settings_Support");
  privacyPolicy = IconTextButton(page, "privacyPolicy", Cream, "shield", "Settings_Privacy");
  termsAndConditions = IconTextButton(page, "termsAndConditions", Cream, "document", "Settings_Terms");
  PlaceHalf(rateGame->node, -1, kLinksTop);
  PlaceHalf(customerSupport->node, 1, kLinksTop);
  // The second row is 128 lower: a button's height of 116 and a gap of 12.
  PlaceHalf(privacyPolicy->node, -1, kLinksTop + 128);
  PlaceHalf(termsAndConditions->node, 1, kLinksTop + 128);

  Text* heading = Skin::Term(page, "Settings_Community", 36);
  heading->color = Palette::kSoftInk;
  PlaceAt(heading->node, 0, kLinksTop + 268, {kInnerWidth, 56});
  const auto roundel = [page](int slot, std::string name, Skin::Hue hue, const std::string& icon) {
    Button* button = Skin::IconButton(page, std::move(name), hue, icon);
    // Slot 2 is the middle one, so slots 0 to 4 lie at -300, -150, 0, 150 and 300. The buttons end
    // at 1062 + 336 + 120 = 1518, above the version text at 1544.
    PlaceAt(button->node, (slot - 2) * 150, kLinksTop + 336, {120, 120});
    return button;
  };
  socialPageBtns = {roundel(0, "socialPageBtns[0]", Blue, "user"), roundel(1, "socialPageBtns[1]", Pink, "camera"),
                    roundel(2, "socialPageBtns[2]", Red, "video")};
  discordBtn = roundel(3, "discordBtn", Purple, "chat");
  brelkaBtn = roundel(4, "brelkaBtn", Green, "link");
}
