/*
 * Dresses a CharacterBody by single items, outfits, undo and redo, and checks its slots, its
 * covers and what reaches the screen. Rig puts the body in a scene and starts without default
 * parts; DrawnRig adds an off-screen window, so that pixels can be counted in a capture. Pictures
 * arrive some time after an item is put on, so the tests that look at them finish the loads or
 * step frames first, while the random test also checks what must hold in between.
 */
#include "avatar/character_body.h"

#include <gmock/gmock.h>

#include <random>

#include "avatar/avatar_renderer.h"
#include "engine/ui/image.h"
#include "engine/window/window.h"
#include "ui/sprite_loader.h"
#include "wardrobe.h"

namespace {

using Body = WearableBodyType;
using Head = WearableHeadType;
using Aesthetics = WearableAestheticsType;
using PlayerManager::Data;
using testing::ElementsAre;

class Rig : public Wardrobe {
 protected:
  // The player's data is global, so defaults chosen in another test could show up here. Zero
  // stands for no choice.
  Rig() { Data.defaultEyesID = Data.defaultHairID = Data.defaultSkinID = Data.defaultUnderwearID = 0; }

  static OutfitSave Outfit(const ItemList& items) {
    OutfitSave outfit;
    for (const WearableItem* item : items) outfit.AddItem(*item);
    return outfit;
  }

  // Whether a picture of one of these is on her.
  bool Drawn(std::vector<WearableSubType> types) const {
    // The two lists run in parallel: entry i of the second holds the nodes of item i, one for each
    // layer. The first layer speaks for the item, and has no sprite while its picture is still
    // loading.
    for (size_t i = 0; i < body->itemsOnBody.size(); ++i) {
      if (std::ranges::count(types, body->itemsOnBody[i]->SubType()) && body->itemsOnBodyGO[i][0]->sprite) return true;
    }
    return false;
  }

  CharacterBody* body = Scenes::Load("rig")->Add<CharacterBody>(false);
};

// A random walk with a fixed seed, so a failing step, named by the trace, comes back on the next
// run. The checks in the loop run after each change, with loads still under way, and the stricter
// ones only once the loads are done.
TEST_F(Rig, RandomDressingKeepsTheSlotsSoundAndHerCovered) {
  // Two items of each of the eight types, 16 in all, so that an item can meet itself, a rival for
  // its slot, or a stranger.
  ItemList pool;
  for (WearableSubType type : std::vector<WearableSubType>{Body::TOP, Body::BOTTOM, Body::DRESS, Head::HAIR, Head::HAT,
                                                           Aesthetics::UNDERWEAR, Aesthetics::EYES, Aesthetics::SKIN}) {
    for (int i = 0; i < 2; ++i) pool.push_back(Item(type, i));
  }
  for (const WearableItem* item : pool) PlayerManager::Inventory().AddItem(*item);
  std::mt19937 random(7);
  const auto any = [&] { return pool[random() % pool.size()]; };

  for (int step = 0; step < 3000; ++step) {
    SCOPED_TRACE(step);
    // Of 16 equal chances, 7 put on an item, 1 removes one, 2 undo, 1 redoes and 3 apply an
    // outfit. The last 2 change nothing and let the loads finish, so several changes can pile up
    // on unfinished loads.
    const unsigned choice = random() % 16;
    const OutfitSave outfit = Outfit({any(), any(), any()});
    if (choice < 7) body->AddItemToBody(any());
    if (choice == 7) body->RemoveItem(any());
    if (choice == 8 || choice == 9) body->Undo();
    if (choice == 10) body->Redo();
    if (choice == 11) body->AddOutfitToBody_ResetClothesOnly(outfit, false);
    if (choice == 12) body->AddOutfitToBody_AutoDress(outfit);
    if (choice == 13) body->AddOutfitToBody(outfit, true);
    const bool settled = choice >= 14;
    if (settled) FinishLoading();

    std::set<std::optional<WearableSubType>> slots;
    int layers = 0;
    ASSERT_EQ(body->itemsOnBodyGO.size(), body->itemsOnBody.size());
    for (const WearableItem* item : body->itemsOnBody) {
      // The insertion fails when a second worn item has the same type.
      ASSERT_TRUE(slots.insert(item->SubType()).second);
      layers += std::ssize(item->sprites);
    }
    // Each layer of a worn item has one node under the head or the body. A node left behind by a
    // removed item would make the sum too large.
    ASSERT_EQ(body->headParent->ChildCount() + body->bodyParent->ChildCount(), layers);
    ASSERT_FALSE(body->Wears(Aesthetics::SKIN));
    ASSERT_FALSE(body->Wears(Body::DRESS) && (body->Wears(Body::TOP) || body->Wears(Body::BOTTOM)));
    // Holds in the middle of loading too: the cover may go only once a picture that does its work
    // is there.
    ASSERT_TRUE(body->topBaseItem->Live() || Drawn({Body::TOP, Body::DRESS, Aesthetics::UNDERWEAR}));
    ASSERT_TRUE(body->bottomBaseItem->Live() || Drawn({Body::BOTTOM, Body::DRESS, Aesthetics::UNDERWEAR}));
    if (!settled) continue;
    // With nothing left to load, the cover is on exactly when the body says that it is needed;
    // before that it may stay on longer.
    ASSERT_EQ(body->topBaseItem->Live(), body->TopCensored());
    ASSERT_EQ(body->bottomBaseItem->Live(), body->BottomCensored());
    ASSERT_NE(body->baseHair->Live(), body->Wears(Head::HAIR));
    ASSERT_NE(body->baseEyes->Live(), body->Wears(Aesthetics::EYES));
  }
}

TEST_F(Rig, AGarmentWhosePictureIsMissingLeavesTheCoverOn) {
  WearableBody lost;
  // No picture has this path, so the load fails. The type is left at its default, which the check
  // below expects to be a top.
  lost.sprites = {{"wardrobe/none"}};
  body->AddItemToBody(&lost);
  FinishLoading();
  EXPECT_TRUE(body->Wears(Body::TOP));
  EXPECT_TRUE(body->topBaseItem->Live());
  // A load that failed must be counted off like one that succeeded.
  EXPECT_EQ(DataManager::spriteLoader, 0);
}

TEST_F(Rig, UndoStopsAtTheFirstItemAndANewOneDropsTheRedo) {
  const WearableItem *top = Item(Body::TOP), *bottom = Item(Body::BOTTOM), *dress = Item(Body::DRESS);
  body->AddItemToBody(top);
  body->AddItemToBody(Item(Aesthetics::SKIN));
  // The skin is no step of the history, or there would be something to undo here.
  EXPECT_FALSE(body->CanUndo());
  body->AddItemToBody(bottom);
  body->AddItemToBody(dress);
  // A dress takes the place of both the top and the bottom, and one undo brings both back.
  EXPECT_THAT(body->itemsOnBody, ElementsAre(dress));
  body->Undo();
  EXPECT_THAT(body->itemsOnBody, ElementsAre(top, bottom));
  body->Undo();
  body->Redo();
  // Two undos left only the top and the redo brought back the bottom, so the dress is still ahead
  // until the shoes replace that future.
  EXPECT_TRUE(body->CanRedo());
  body->AddItemToBody(Item(Body::SHOES));
  EXPECT_FALSE(body->CanRedo());
  // Putting on an item that is already worn takes it off.
  body->AddItemToBody(top);
  EXPECT_THAT(body->itemsOnBody, ElementsAre(bottom, Item(Body::SHOES)));
  EXPECT_EQ(body->history.size(), 3u);
}

TEST_F(Rig, DefaultPartsComeBackAndAutodressLeavesThemAlone) {
  const WearableItem *hair = Item(Head::HAIR), *eyes = Item(Aesthetics::EYES), *skin = Item(Aesthetics::SKIN, 3);
  for (const WearableItem* item : {hair, eyes, skin}) {
    PlayerManager::Inventory().AddItem(*item);
    body->AddItemToBody(item);
  }
  body->AddOutfitToBody_AutoDress(Outfit({eyes, Item(Head::HAIR, 1), Item(Body::DRESS)}));
  EXPECT_THAT(body->itemsOnBody, ElementsAre(eyes, Item(Head::HAIR, 1), Item(Body::DRESS)));
  // The defaults are still the parts put on one by one, though the outfit has her wear other hair.
  EXPECT_EQ(Data.defaultHairID, hair->ID);
  EXPECT_EQ(Data.defaultEyesID, eyes->ID);
  EXPECT_FALSE(body->SaveCheck());

  body->ResetCharacter(false, false);
  // The dress and the outfit's hair are gone, and the default parts are worn again. The skin is
  // not in the list: it shows as the colour of the base picture.
  EXPECT_THAT(body->itemsOnBody, ElementsAre(eyes, hair));
  EXPECT_EQ(body->baseSkin->color, skin->AsAesthetics()->color.ToColor());
  // Index 1 is the hair in the order just checked.
  EXPECT_EQ(body->itemsOnBodyGO[1][0]->color, PlayerManager::Inventory().hairColor.ToColor());
  // Worn hair put on again comes off, and stops being the default.
  body->AddItemToBody(hair);
  EXPECT_EQ(Data.defaultHairID, 0);
}

TEST_F(Rig, WhatIsWornUnderneathIsDrawnUnderneath) {
  const std::vector<WearableSubType> fromTheSkinOut{Aesthetics::TATTOO, Aesthetics::UNDERWEAR, Body::STOCKINGS,
                                                    Body::SHOES,        Body::BOTTOM,          Body::TOP,
                                                    Body::DRESS,        Head::NECKLACES};
  float nearestSoFar = 0;
  for (const WearableSubType type : fromTheSkinOut) {
    // A smaller layer is nearer to the viewer. The bound is fixed before a type's items are looked
    // at, so these may lie in any order among themselves: after layers of -0.1 and -0.2, the next
    // type must be below -0.2 throughout.
    const float under = nearestSoFar;
    for (const WearableItem* item : All()) {
      if (!item->Is(type)) continue;
      EXPECT_LT(item->sprites.at(0).layer, under) << item->name;
      nearestSoFar = std::min(nearestSoFar, item->sprites[0].layer);
    }
  }
}

class DrawnRig : public Rig {
 protected:
  // A static local, so the window is made once and stays until the program ends.
  static void SetUpTestSuite() { static Window window({.size = {1080, 1920}, .offScreen = true}); }

  // On a black screen, how many of the pixels in that part of the figure show something.
  int Inked(Rect area) const {
    const Picture picture = Screen::Capture();
    // The area is in the figure's own units and goes through its current transform, so it stays on
    // the same part of her while she moves or grows.
    const Rect pixels = (Camera::Main().WorldToPixels() * body->skinParent->ToWorld()).Bounds(area);
    int count = 0;
    for (int y = pixels.min.y; y < pixels.max.y; ++y) {
      // The picture's rows count from the top and the pixels here from the bottom: in a height of
      // 1920, y = 0 is row 1919.
      for (int x = pixels.min.x; x < pixels.max.x; ++x) count += picture.At(x, picture.height - 1 - y).r > 40;
    }
    return count;
  }
};

TEST_F(DrawnRig, HairStaysUnderTheHatWhileSheMoves) {
  // Hair that is one big sheet, under a hat that cannot be seen, so that the mask's shape is all there is.
  WearableHead hair, hat;
  hair.headType = Head::HAIR;
  hair.ID = 11;
  hair.sprites = {{"ui/frame_common", -0.25f, {0, 1}}};
  hat.headType = Head::HAT;
  hat.ID = 12;
  hat.sprites = {{"ui/sparkle", -0.3f, {0, 1}}};
  hat.maskHair = true;
  hat.maskDistance = 0.7f;
  hat.maskSpriteOffsetUnscaled = {0, 0.8f};
  // Over the middle, the hair must end somewhere between 6.17 and 6.23. Beside the hat it must be
  // hidden at 6.1 already, and further down it shows.
  constexpr Rect kAbove{{-1, 6.23f}, {1, 6.6f}}, kJustBelow{{-0.4f, 6.12f}, {0.4f, 6.17f}};
  constexpr Rect kBesideTheHat{{0.85f, 6.1f}, {1.1f, 6.2f}}, kWellBelow{{1.1f, 4.3f}, {1.15f, 4.5f}};

  body->AddItemToBody(&hair, {}, true, true);
  body->AddItemToBody(&hat, kClear, true, true);
  body->AnimatePosition(Framing::kHeadCloseUp, 0.5f);
  // Three steps of 0.2 s against a move of 0.5 s: two looks fall within the move and the third
  // after its end.
  for (int i = 0; i < 3; ++i) {
    Frame::StepFor(0.2f);
    EXPECT_EQ(Inked(kAbove) + Inked(kBesideTheHat), 0);
    EXPECT_GT(Inked(kJustBelow), 0);
    EXPECT_GT(Inked(kWellBelow), 0);
  }
  EXPECT_EQ(body->skinParent->position, Vec2(-2, -9.86f));
  body->RemoveItem(&hat);
  // Hair appears where there was none, so it was the mask that hid it and the empty counts above
  // meant something.
  EXPECT_GT(Inked(kAbove), 0);
  EXPECT_GT(Inked(kBesideTheHat), 0);
}

TEST_F(DrawnRig, ASnapshotShowsTheLastOutfitAndItsRigStaysOutOfSight) {
  body->node->SetActive(false);
  auto* renderer = body->node->Add<AvatarRenderer>(AvatarRenderer::kPortrait);
  Node* frame = canvas->AddChild("frame")->Place(Anchor::TopLeft, {}, {200, 200});
  frame->Add<Image>(renderer->Snapshot());
  // Asks for two outfits in a row, with no frame between them, and gives the green of a pixel in
  // the snapshot's frame. Only the last outfit may show.
  const auto cheek = [&](const WearableItem* first, const WearableItem* last) {
    renderer->GenerateAvatarFromOutfit(Outfit({first}));
    renderer->GenerateAvatarFromOutfit(Outfit({last, Item(Aesthetics::EYES)}));
    Frame::StepFor(0.2f);
    EXPECT_FALSE(renderer->Rendering());
    return Screen::Capture().At(120, 125).g;
  };
  WearableItem const *fair = Item(Aesthetics::SKIN), *deep = Item(Aesthetics::SKIN, 9);
  // Ordered by the colours themselves, so the test does not depend on how the wardrobe lists its
  // skins.
  if (fair->AsAesthetics()->color.g < deep->AsAesthetics()->color.g) std::swap(fair, deep);
  // The same two skins in both orders: showing the first one would turn the difference round, and
  // mixing them would wipe it out.
  EXPECT_GT(cheek(deep, fair), cheek(fair, deep) + 20);
  EXPECT_EQ(Inked({{-1, -1}, {1, 1}}), 0);
  // Drawing an outfit must not choose the player's default parts, as putting the same items on her
  // does.
  EXPECT_EQ(Data.defaultSkinID + Data.defaultEyesID, 0);
}

}  // namespace
