#include "engine/render/content_store.h"
#include "engine/render/screen.h"
#include "engine/scene/frame.h"
#include "play/moves.h"

namespace {

using FreeRunningWorkers = PlayTest;

// The harness lets the workers finish between frames and decodes nothing ahead. The real game does neither, and this
// is the run in which the thread sanitizer sees that.
TEST_F(FreeRunningWorkers, PicturesSavesAndCloudCopiesOverlapTheFrames) {
  options.window = true;
  options.size = {270, 480};
  Launch([this](Harness& game) {
    ContentStore::SetDecodeAhead(true);
    game.FinishStartUp();
    CloseMenuPopups(game);
    game.GiveAll();
    for (const char* tab : {"closetButton", "shopBtn", "dailyTasksBtn", "homeButton"}) {
      game.Press(tab);
      for (int frame = 0; frame < 90; ++frame) {
        if (frame % 70 < 3) game.GiveCoins(1);
        Frame::Step(1 / 60.0f);
        if (frame % 15 == 0) Screen::Capture();
      }
    }
    kept["coins"] = PlayerManager::Data.currentMoney.Value();
    game.Quit();
  });
  Play([this](Harness&) { EXPECT_EQ(PlayerManager::Data.currentMoney, kept["coins"].get<int>()); });
}

}  // namespace
