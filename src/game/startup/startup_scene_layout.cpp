/*
 * Builds the loading scene's picture, title, bar and text lines in code. Awake fills the pointers
 * that Start and ShowProgress use, so it has to run before them.
 */
#include "engine/render/particles.h"
#include "game/startup/startup_scene.h"
#include "ui/skin.h"

void StartupScene::Awake() {
  Skin::Backdrop(node, "loading");
  node->AddChild("sparkles")
      ->Add<Particles>(ParticleSettings{.sprite = ContentStore::Get("ui/sparkle"),
                                        .burst = 14,
                                        .perSecond = 12,
                                        .area = {1000, 1500},
                                        .lifeSeconds = {0.9f, 1.8f},
                                        .size = {26, 70},
                                        .speed = {10, 40},
                                        .direction = {70, 110}})
      ->Play();

  // She bobs between 197 and 217 above her holder.
  girlsRT = node->AddChild("stage")->Place(Anchor::Center, {0, -250}, {})->AddChild("girlsRT");
  // With the holder at -250, the picture's anchor point moves between 53 and 33 below the centre
  // of the screen.
  girlsRT->position.y = 197;
  for (size_t i = 0; i < girlsVariant.size(); ++i) {
    // The picture names count from 1 and the array from 0, so index 0 holds promo/look_1.
    girlsVariant[i] = Skin::Picture(girlsRT, fmt::format("promo/look_{}", i + 1))->node;
    girlsVariant[i]->Place(Anchor::Center, {}, {546, 1248})->SetActive(false);
  }

  Node* title = node->AddChild("title")->Place(Anchor::Center, {0, 730}, {900, 340});
  Skin::Picture(title, "ui/logo")->node->Place(Anchor::Top, {}, {190, 190});
  Skin::Label(title, "Zovastyle", 136, Skin::Ink::Light)->SetOutline(Palette::kPurple)->node->StretchBottom(0, 180);

  Node* track = node->AddChild("loadingBar")->Place(Anchor::Center, {0, -725}, {});
  // ShowProgress scales the same maxBarSize, so a share of 1 fills the bar exactly.
  loadingBarRt = Skin::ProgressBar(track, {maxBarSize, 25});
  downloadedText = Skin::Label(node, {}, 34, Skin::Ink::Light)->SetAlign(Align::Center, VAlign::Top);
  downloadedText->node->Place(Anchor::Center, {0, -820}, {960, 120});
  deviceUserIdText = Skin::Label(node, {}, 22, Skin::Ink::Light);
  // The line shows a user name, whose characters must not be read as markup.
  deviceUserIdText->style.rich = false;
  deviceUserIdText->node->StretchBottom(16, 40, 30);
}
