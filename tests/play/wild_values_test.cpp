// Saves that read well but hold absurd numbers and the wrong IDs, played through every screen that shows them.
#include <random>

#include "play/moves.h"
#include "play/prompts.h"
#include "player/record_json.h"
#include "support/long_form.h"

namespace {

class WildValues : public PlayTest {
 protected:
  // Swaps some of the record's numbers, those inside its texts too, as far as it still reads.
  template <class Record>
  Record Spoiled(const Record& record, int swaps) {
    constexpr std::array kNumbers{"0",
                                  "-1",
                                  "4",
                                  "99",
                                  "65535",
                                  "2147483647",
                                  "-2147483648",
                                  "4294967295",
                                  "1e38",
                                  "9223372036854775807",
                                  "-9223372036854775808"};
    std::string text = ToJsonText(record);
    const auto anyNumber = [&] {
      std::size_t from = text.find_first_of("0123456789", random() % text.size());
      if (from == text.npos) from = text.find_first_of("0123456789");
      from = text.find_last_not_of("0123456789-.", from) + 1;
      return std::pair(from, text.find_first_not_of("0123456789-.", from) - from);
    };
    for (; swaps > 0; --swaps) {
      const auto [from, size] = anyNumber();
      const auto [otherFrom, otherSize] = anyNumber();
      std::string changed = text;
      changed.replace(from, size,
                      random() % 3 ? kNumbers[random() % kNumbers.size()] : text.substr(otherFrom, otherSize));
      try {
        FromJsonText<Record>(changed);
        text = changed;
      } catch (const std::exception&) {
        // Such a file would be set aside.
      }
    }
    return FromJsonText<Record>(text);
  }

  void Spoil(Harness& game) {
    using namespace PlayerManager;
    const ItemList all = DataManager::GetAllLoadedHeadBodyAestheticsItems();
    Inventory3& closet = PlayerManager::Inventory();
    OutfitSave& outfit = closet.outfitSaves.emplace_back();
    for (int i = 0; i < 12; ++i) {
      const WearableItem& item = *all[random() % all.size()];
      closet.AddItem(item);
      outfit.AddItem(item.ID);
    }
    closet.AddItem(**DataManager::loadedWearableCases.begin());
    Data.currentMoney = Data.currentDiamonds = Data.rewardPoints = 5000;

    closet = Spoiled(closet, 40);
    gameProgress = Spoiled(gameProgress, gameProgress.eventsSaveItems.size());
    avatarOutfit = Spoiled(avatarOutfit, 4);
    CloudSave player = Spoiled(ExportPrefsToCloudSave(), 150);
    // The basic tasks are most of the text, and would take nearly all the swaps.
    const std::string basicTasks = std::exchange(player.basicRewardsNew, "");
    player = Spoiled(player, 30);
    player.basicRewardsNew = basicTasks;
    player.tutorialFinished = 1;
    ImportPrefsFromCloudSave(player);
    game.Quit();
  }

  // Begins at each tab in turn, and taps on from there.
  void Wander(Harness& game) {
    for (const char* start : {"closetButton", "shopBtn", "dailyTasksBtn", "settingsBtn", "collectionBtn", "playBtn"}) {
      for (int step = 0, tapsLeft = -1; step < 40 && tapsLeft != 0; ++step) {
        game.Step(0.5f);
        const View view = game.Look();
        if (const std::optional<Vec2> asked = WhatIsAsked(view)) {
          game.Tap(*asked);
        } else if (view.Find("quitYesBtn") || view.targets.empty()) {
          game.Back();
        } else if (tapsLeft > 0) {
          game.Tap(view.targets[random() % view.targets.size()].position);
          --tapsLeft;
        } else if (const Target* target = view.Find(start)) {
          game.Tap(target->position);
          tapsLeft = start == std::string("playBtn") ? 30 : 10;
        } else {
          view.Find("homeButton") && step % 2 ? game.Tap(view.Find("homeButton")->position) : game.Back();
        }
      }
    }
  }

  std::mt19937_64 random;
};

TEST_F(WildValues, BreakNoScreen) {
  options.frameSeconds = 1 / 10.0f;
  // How an unknown ID in the avatar or in a saved outfit is reported.
  allowedErrors = {"GetIndexOfItem - NOT FOUND", "Trying to add NULL WearableItem"};
  const int first = FromEnvironment("ZOVASTYLE_RANDOM_SEED", 1);
  for (int seed = first; seed < first + FromEnvironment("ZOVASTYLE_WILD_SAVES", 2); ++seed) {
    SCOPED_TRACE(fmt::format("seed {}", seed));
    random.seed(options.seed = seed);
    remove_all(options.data);
    Play([this](Harness& game) { Spoil(game); });
    Play([this](Harness& game) { Wander(game); });
  }
}

}  // namespace
