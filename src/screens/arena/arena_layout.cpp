/*
 * Builds the arena tab's nodes in code: a banner with two buttons, two tabs over two scrolling
 * lists, and the voting overlay. Awake runs both builders before anything else touches the members
 * they fill. PrepareShowScroll later puts the entries into the lists and switches the notices, and
 * the voting code fades the pictures, hearts and text made here.
 */
#include "engine/ui/scroll_view.h"
#include "screens/arena/arena_menu_screen.h"
#include "screens/shared/top_tab.h"
#include "ui/skin.h"
#include "ui/sorting.h"
#include "ui/state_button.h"

namespace {

// Both lists start this far below the top. MinScrollContentSize in arena_menu_screen.cpp subtracts
// the same 536, so the two have to change together.
constexpr float kListTop = 536;

// `fromTop` is a distance downwards and is negated because y grows upwards: 26 is placed at -26.
void AddHeading(Node* parent, const char* term, float fromTop) {
  Skin::Term(parent, term, 48, Skin::Ink::Light)
      ->SetAlign(Align::Left)
      ->node->Place(Anchor::Top, {0, -fromTop}, {1000, 76});
}

// Returns the card, so that switching it off hides the trophy and the text with it.
Node* AddNotice(Node* parent, const char* term) {
  Node* card = Skin::Picture(parent, "ui/card")->node->Place(Anchor::Top, {0, -130}, {1040, 420});
  Skin::Picture(card, "ui/trophy")->node->Place(Anchor::Top, {0, -44}, {190, 190});
  Skin::Term(card, term, 40)->node->StretchBottom(50, 120, 60);
  return card;
}

}  // namespace

void ArenaMenuScreen::BuildLists() {
  Node* banner = Skin::Picture(node, "ui/round", Palette::kPurple)->node->Place(Anchor::Top, {0, -176}, {1030, 210});
  Skin::Picture(banner, "ui/trophy")->node->Place(Anchor::Left, {16, 0}, {170, 170});
  Skin::Term(banner, "Arena/Title", 62, Skin::Ink::Light)->SetAlign(Align::Left)->node->Stretch(200, 16, 480, 110);
  Skin::Term(banner, "Arena/Tagline", 30, Skin::Ink::Light)->SetAlign(Align::Left)->node->Stretch(200, 98, 480, 18);
  Button* find = Skin::TextButton(banner, "findShowsBtn", Skin::Hue::Blue, "Arena/FindShows", 36).button;
  find->node->Place(Anchor::Right, {-244, 0}, {220, 140});
  find->onClick.Set([this] { RandomData(); });
  Button* vote = Skin::TextButton(banner, "voteBtn", Skin::Hue::Pink, "Arena/Vote").button;
  vote->node->Place(Anchor::Right, {-18, 0}, {216, 140});
  vote->onClick.Set([this] { ShowVotingScreen(); });

  showsTabBtn = MakeTopTab(node, "showsTabBtn", {505, 112}, "vote", "Arena/Shows");
  // The tabs are 505 wide with centres 524 apart, which leaves a gap of 19 between them.
  showsTabBtn->node->Place(Anchor::Top, {-262, -408}, {505, 112});
  historyTabBtn = MakeTopTab(node, "historyTabBtn", {505, 112}, "clock", "Arena/History");
  historyTabBtn->node->Place(Anchor::Top, {262, -408}, {505, 112});

  showsTabGO = node->AddChild("showsTabGO")->Stretch(0, kListTop);
  scrollContentMain = ScrollView::Build(showsTabGO)->content;
  AddHeading(scrollContentMain, "Arena/MyShows", 0);
  // Holds the heading and the notice, so PrepareShowScroll can move both below the player's own
  // shows by setting one position. The entries themselves are children of `scrollContentMain`.
  scrollContentAvailableShows = scrollContentMain->AddChild("availableShows")->StretchTop(0, 0);
  AddHeading(scrollContentAvailableShows, "Arena/AvailableShows", 26);
  noShowsText = AddNotice(scrollContentAvailableShows, "Arena/NoShows");

  historyTabGO = node->AddChild("historyTabGO")->Stretch(0, kListTop);
  scrollContentHistory = ScrollView::Build(historyTabGO)->content;
  noHistoryText = AddNotice(scrollContentHistory, "Arena/NoHistory");
}

void ArenaMenuScreen::BuildVotingScreen() {
  Node* overlay = node->AddChild("votingScreen")->Stretch();
  // The overlay has a canvas of its own, so showing and hiding it means enabling that canvas while
  // its nodes stay in place.
  votingScreenCanvas = overlay->Add<Canvas>(Sort::kModalPopup.layer, Sort::kModalPopup.order);
  Skin::Backdrop(overlay, "box_opening");
  Node* ribbon = Skin::Picture(overlay, "ui/header")->node->Place(Anchor::Center, {0, 730}, {900, 124});
  Skin::Term(ribbon, "Arena/VoteTitle", 50, Skin::Ink::Light)->node->Stretch(84, 12, 84, 30);
  Button* close = Skin::CloseButton(overlay, "closeVotingBtn");
  close->node->position = {-80, -80};
  close->onClick.Set([this] { HideVotingScreen(); });

  // One index ties a card to its outfit picture and its heart, and CelebrateVote relies on that.
  // The click handler captures `k` by value because the loop is long over when it runs.
  for (int k = 0; k < 2; ++k) {
    const float x = k == 0 ? -262 : 262;
    Node* card = overlay->AddChild(fmt::format("loveThisBtn[{}]", k))->Place(Anchor::Center, {x, 10}, {500, 1220});
    Skin::MakeTappable(card)->onClick.Set([this, k] { LoveThisClicked(k); });
    Skin::Ground(card, "ui/frame_special_noble");
    arenaRendererImage[k] = Skin::EmptyPicture(card, "outfit");
    arenaRendererImage[k]->node->Stretch(10, 20, 10, 60);
    Skin::Picture(overlay, "ui/circle", Palette::kPanel)->node->Place(Anchor::Center, {x, -610}, {170, 170});
    Skin::Icon(overlay, "heart", 110, Palette::kInset)->node->position = {x, -614};
    // This heart lies over the inset one, which stays in sight; CelebrateVote fades in just this
    // one.
    voteLoveThisIconImage[k] = Skin::Picture(overlay, "ui/heart");
    voteLoveThisIconImage[k]->node->Place(Anchor::Center, {x, -614}, {140, 140});
  }
  voteLoveThisText = Skin::Term(overlay, "Arena/LoveThis", 60, Skin::Ink::Light);
  // A provisional place: CelebrateVote moves the text to the chosen heart's side before showing
  // it.
  voteLoveThisText->node->Place(Anchor::Center, {}, {500, 90});
}
