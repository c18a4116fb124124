// A tour of every screen in every language: no term, glyph or sprite is missing, and no text leaves its box or shrinks
// too small to read.
#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/tutorial/tutorial.h"
#include "platform/atomic_file.h"
#include "play/moves.h"
#include "play/prompts.h"
#include "screens/arena/arena_menu_screen.h"
#include "services/ads_controller.h"
#include "services/social_center.h"
#include "ui/inventory_item_button.h"
#include "ui/skin.h"

namespace {

class LanguageTour : public PlayTest, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    options.language = GetParam();
    options.frameSeconds = 1 / 20.0f;
  }

  // Texts that are scrolled out of sight count as well.
  void Inspect(Harness& game, const std::string& name = {}) {
    for (const std::string& problem : game.Look().problems) problems.insert(problem);
    for (const SeenGraphic& seen : Camera::Main().Look(true)) {
      const auto* text = dynamic_cast<const Text*>(seen.graphic);
      if (text) Measure(*text, "its box");
    }
    if (!name.empty()) Snap(game, fmt::format("{}_{:02}_{}", GetParam(), ++stops, name));
  }

  // A text must fit, and must not have shrunk too small to read. Sizes are the text's own: a tile that a grid shows
  // smaller is smaller as a whole, and a popup on its way in is not yet at its size. But a tile shown larger, as on a
  // saved outfit's card, is read at the size it is shown.
  void Measure(const Text& text, const std::string& box) {
    if (text.Overflows()) problems.insert(fmt::format("text outside {}: {}", box, text.GetText()));
    const Canvas* canvas = text.node->GetInParents<Canvas>();
    const float enlarged = canvas ? text.node->ToWorld().xAxis.Length() / canvas->node->ToWorld().xAxis.Length() : 1.0f;
    const float size = text.Layout().size * std::max(1.0f, enlarged);
    if (!text.GetText().empty() && size < Skin::kSmallestTextUnits - 0.01f)
      problems.insert(fmt::format("text at size {:.1f}: {}", size, text.GetText()));
  }

  // Presses each target in turn, or the back key for "back", and inspects what comes up.
  void Visit(Harness& game, const std::vector<std::string>& targets) {
    for (const std::string& target : targets) {
      AdsController::lastInterstitialAd += 1000;
      game.StepUntil([] { return !GameController::BlockUI(); });
      target == "back" ? game.Back() : game.Press(target);
      game.Step(1.2f);
      if (target != "back") Inspect(game, target);
    }
  }

  void Tour(const std::function<void(Harness&)>& script) {
    Play([&](Harness& game) {
      script(game);
      EXPECT_THAT(problems, testing::IsEmpty());
    });
  }

  std::set<std::string> problems;
  int stops = 0;
};

TEST_P(LanguageTour, TheFirstRun) {
  options.skipTutorial = false;
  Launch([this](Harness& game) {
    for (int glance = 0; TutorialProgress::Shared().currentStage != 30; ++glance) {
      ASSERT_LT(glance, 1000);
      game.Step(0.3f);
      Inspect(game);
      if (const auto asked = WhatIsAsked(game.Look())) game.Tap(*asked);
    }
    EXPECT_THAT(problems, testing::IsEmpty());
  });
}

TEST_P(LanguageTour, TheMenu) {
  withCalendar = true;
  Tour([this](Harness& game) {
    game.GiveAll();
    game.GiveCoins(12'345);
    Visit(game, {"outfitMainButton", "back", "coinsBtn", "back", "diamondsBtn", "back"});
    Visit(game, {"playBtn", "collectionBtn", "back", "backToMapBtn", "back", "quitNoBtn"});
    Visit(game, {"settingsBtn", "avatarButton", "back", "generalTabBtn", "rateGame", "back", "back"});
    Visit(game, {"dailyTasksBtn", "rewardsStoreBtn", "back", "basicTaskTabBtn"});
    Visit(game, {"shopBtn", "caseImgBtns[0]", "back", "caseImgBtns[1]", "back", "caseImgBtns[2]", "back"});
    Visit(game, {"closetButton", "tile", "itemDetail_SellItem"});
    game.Back();
    game.Step(1);
    if (!game.Look().Find("filterBtn")) Visit(game, {"back"});
    Visit(game, {"filterBtn", "back", "headTabBtn", "filterBtn", "back", "aestheticsTabBtn", "filterBtn", "back"});
    Visit(game, {"controlButtons[1]", "controlButtons[2]"});

    MenuScreen* menu = Harness::Controller().menuScreen;
    menu->SetMenuScreen(MenuScreenState::ARENA);
    Visit(game,
          {"historyTabBtn", "showsTabBtn", "findShowsBtn", "enterButton", "voteBtn", "closeVotingBtn", "homeButton"});
    for (const WearableItem* item : DataManager::GetAllLoadedHeadBodyAestheticsCaseItems()) {
      if (!item->AsCase()) continue;
      menu->ShowNewCaseDialog(item->AsCase());
      game.Step(1);
      Inspect(game);
      Visit(game, {"back"});
    }
    menu->ShowNewCollectionDialog(DataManager::loadedCampaignItems[0]->collectionItems[0]);
    game.Step(1);
    Inspect(game, "collectionItem");
    CloseMenuPopups(game);

    game.SetNetwork(false);
    game.Step(3);
    Inspect(game, "offline");
    game.SetNetwork(true);
    game.Step(2);
    SetFileFault([] { return true; });
    game.GiveCoins(1);
    game.WaitFor("storageOkButton");
    Inspect(game, "notSaved");
    SocialCenter::onSignInImpossible.Invoke();
    game.Step(1);
    Inspect(game, "noSignIn");
    SocialCenter::onAccountOutOfReach.Invoke();
    game.Step(1);
    Inspect(game, "accountOutOfReach");
    SocialCenter::onNewAccountForPlayedFolder.Invoke();
    game.Step(1);
    Inspect(game, "newAccount");
    SetFileFault(nullptr);
    game.Press("storageOkButton");
    game.SkipClock(400);
    Visit(game, {"shopBtn", "back"});
    // Each day brings other tasks, and the calendar.
    Visit(game, {"dailyTasksBtn", "liveTaskTabBtn"});
    for (int day = 0; day < 20; ++day) {
      game.SkipClock(25 * 3600);
      game.Step(1);
      Inspect(game, day == 0 ? "calendar" : "");
    }
  });
}

TEST_P(LanguageTour, TheDressingRoomAndAShow) {
  Tour([this](Harness& game) {
    Visit(game, {"arena_FreeStylingBtn", "loadOutfitButton_Button", "back", "btn_Head", "btn_Aesthetics", "btn_Body"});
    Moves::PickFirst(game, Category::kDress);
    Visit(game, {"btn_SaveOutfit"});
    if (!game.Look().Find("takeScreen_Button")) Visit(game, {"back"});
    // The saved outfits' cards name their styles, in words that are long in some languages.
    Visit(game, {"loadOutfitButton_Button", "back"});
    Visit(game, {"takeScreen_Button"});
    game.WaitFor("share_ShareScreenshot");
    Inspect(game, "share");
    Visit(game, {"back", "back"});

    Moves::OpenEvent(game, 1);
    Visit(game,
          {"showLegend_Button", "showLegend_Button", "showStats_Button", "fashionTips_Button", "settingsBtn", "back"});
    Visit(game, {"autodress_ButtonPremium", "back", "autodress_ButtonNormal", "autodress_PopupButton_BuyAd"});
    WatchAd(game);
    game.Press("btn_Review");
    game.Step(3);
    Inspect(game, "runway");
    game.WaitFor("rewardsPopup_Continue");
    Inspect(game, "rewards");
  });
}

TEST_P(LanguageTour, EveryEventAndEveryItem) {
  Tour([this](Harness& game) {
    const auto& cities = DataManager::loadedCampaignItems;
    for (const CampaignItem* city : cities) {
      for (const EventItem& event : city->events)
        PlayerManager::GetEventSaveItem(city->ID, event.ID).highestStarsCount = 3;
    }
    Harness::Controller().menuScreen->RescanEventLocks();
    for (int city = 0; city < std::ssize(cities); ++city) {
      Moves::OpenCity(game, city);
      Inspect(game);
      Visit(game, {"collectionBtn", "back"});
      for (int index = 0; index < std::ssize(cities[city]->events); ++index) {
        Moves::OpenEvent(game, index, city);
        game.Press("fashionTips_Button");
        game.Step(0.5f);
        Inspect(game);
        Visit(game, {"back"});
      }
    }

    // And the names of the tiles in one grid have one size.
    InventoryItemButton* tile = InventoryItemButton::Create(Harness::Controller().mainCanvas->node);
    game.Step(0.5f);
    std::set<float> nameSizes;
    for (const WearableItem* item : DataManager::GetAllLoadedHeadBodyAestheticsCaseItems()) {
      tile->SetItemAuto(item, false, true, false);
      for (const Text* text : tile->node->GetAllWithin<Text>()) Measure(*text, "its tile");
      nameSizes.insert(tile->itemNameTextBig->Layout().size);
    }
    EXPECT_EQ(nameSizes.size(), 1u);
    Inspect(game);
  });
}

// The recommendation's colour and rarity take the gender and number of the garment type, and the colour stands where
// the language puts it.
TEST_F(PlayTest, TheRecommendedColourAgreesWithTheGarmentType) {
  const struct {
    const char* language;
    // A rare white hat, a legendary yellow necklace, orange glasses; a line may hold the rarity under the type. Some
    // languages go on: a noble green bottom, a majestic grey dress and legendary blue shoes.
    std::vector<const char*> lines;
  } cases[] = {
      {"English", {"WHITE HAT\nRARE", "YELLOW NECKLACE\nLEGENDARY", "ORANGE GLASSES"}},
      {"Russian", {"БЕЛЫЙ ГОЛОВНОЙ УБОР\nРЕДКИЙ", "ЖЁЛТОЕ КОЛЬЕ\nЛЕГЕНДАРНОЕ", "ОРАНЖЕВЫЕ ОЧКИ"}},
      {"Slovak", {"BIELA POKRÝVKA HLAVY\nVZÁCNA", "ŽLTÝ NÁHRDELNÍK\nLEGENDÁRNY", "ORANŽOVÉ OKULIARE"}},
      {"German", {"WEISSER HUT", "GELBE HALSKETTE", "ORANGEFARBENE BRILLE"}},
      {"Spanish",
       {"SOMBRERO BLANCO\nRARO", "COLLAR AMARILLO\nLEGENDARIO", "GAFAS NARANJA", "PARTE DE ABAJO VERDE\nNOBLE",
        "VESTIDO GRIS\nMAJESTUOSO", "ZAPATOS AZULES\nLEGENDARIOS"}},
      {"French",
       {"CHAPEAU BLANC\nRARE", "COLLIER JAUNE\nLÉGENDAIRE", "LUNETTES ORANGE", "JUPES ET PANTALONS VERTS\nNOBLES",
        "ROBE GRISE\nMAJESTUEUSE", "CHAUSSURES BLEUES\nLÉGENDAIRES"}},
      {"Italian",
       {"CAPPELLO BIANCO\nRARO", "COLLANA GIALLA\nLEGGENDARIA", "OCCHIALI ARANCIONI", "GONNA O PANTALONI VERDI\nNOBILI",
        "ABITO GRIGIO\nMAESTOSO", "SCARPE BLU\nLEGGENDARIE"}},
      {"Portuguese (Brazil)",
       {"CHAPÉU BRANCO\nRARO", "COLAR AMARELO\nLENDÁRIO", "ÓCULOS LARANJA", "PEÇA DE BAIXO VERDE\nNOBRE",
        "VESTIDO CINZA\nMAJESTOSO", "SAPATOS AZUIS\nLENDÁRIOS"}},
      {"Arabic", {"قبعة بيضاء\nنادرة", "قلادة صفراء\nأسطورية", "نظارة برتقالية"}},
  };
  for (const auto& [language, lines] : cases) {
    options.language = language;
    Play([&](Harness& game) {
      const auto& cities = DataManager::loadedCampaignItems;
      const auto dubai = std::ranges::find(cities, std::string("Dubai"), &CampaignItem::campaignName);
      ASSERT_NE(dubai, cities.end());
      // Every city opens, as the player who has won their shows finds them.
      for (const CampaignItem* city : cities)
        for (const EventItem& event : city->events)
          PlayerManager::GetEventSaveItem(city->ID, event.ID).highestStarsCount = 3;
      Harness::Controller().menuScreen->RescanEventLocks();
      for (int index = 0; index < std::ssize(lines); ++index) {
        Moves::OpenEvent(game, index, static_cast<int>(dubai - cities.begin()));
        EXPECT_THAT(game.Look().texts, testing::Contains(testing::HasSubstr(lines[index]))) << language;
        game.Back();
        game.Step(1);
      }
    });
  }
}

// A show that asks for a type with no colour names it as the coloured line does, in the number its rarity agrees
// with: the closet's tab says "Colliers", the recommendation one necklace.
TEST_F(PlayTest, TheRecommendedTypeWithoutAColourIsNamedAsTheLineNamesIt) {
  options.language = "French";
  Play([](Harness& game) {
    const EventItem& date = DataManager::loadedCampaignItems.front()->events.at(1);
    ASSERT_EQ(date.recommendedType, RecommendedWearableType::NECKLACES);
    ASSERT_FALSE(date.recommendedColorEnabled);
    PlayerManager::GetEventSaveItem(DataManager::loadedCampaignItems.front()->ID, date.ID).highestStarsCount = 3;
    Harness::Controller().menuScreen->RescanEventLocks();
    Moves::OpenEvent(game, 1, 0);
    EXPECT_THAT(game.Look().texts, testing::Contains("COLLIER"));
  });
}

TEST_F(PlayTest, LookNamesAPlaceholderOrStyleMarkLeftInAText) {
  Play([](Harness& game) {
    Text* label = Skin::Label(Harness::Controller().mainCanvas->node, "", 40);
    label->node->Place(Anchor::Center, {0, 0}, {900, 200});
    for (const char* shown : {"Gewinne {0} Sterne", "Будь <attr=CUTE>милой</attr>"}) {
      label->SetText(shown);
      game.Step(0.1f);
      EXPECT_THAT(game.Look().problems, testing::Contains(testing::HasSubstr("shown as written"))) << shown;
    }
    label->SetText("Gewinne 3 Sterne");
    game.Step(0.1f);
    EXPECT_THAT(game.Look().problems, testing::IsEmpty());
  });
}

INSTANTIATE_TEST_SUITE_P(All, LanguageTour,
                         testing::Values("English", "German", "Arabic", "Portuguese (Brazil)", "French", "Italian",
                                         "Spanish", "Slovak", "Korean", "Russian"),
                         [](const auto& language) {
                           return std::string(language.param, std::strcspn(language.param, " "));
                         });

}  // namespace
