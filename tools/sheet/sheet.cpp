/*
 * Lays wardrobe items out in grids and saves the grids as numbered PNG files. The public functions
 * give WritePages a grid, a cell size and a callback that fills one cell with tiles, dressed
 * figures or both. WritePages resizes the shared screen and camera for each page and unloads the
 * scenes once it is saved, so a callback must not keep nodes from one page to the next.
 */
#include "sheet.h"

#include <map>

#include "avatar/character_body.h"
#include "data/color_utils.h"
#include "data/data_manager.h"
#include "data/wardrobe_categories.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/frame.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "ui/inventory_item_button.h"

namespace Sheet {
namespace {

using Body = WearableBodyType;
using Head = WearableHeadType;
using Aesthetics = WearableAestheticsType;

// A stretch of the figure, in world units from the body anchor.
struct View {
  float centre, height;
};
// A view reaches half its height to either side of its centre: the whole figure spans -9.1 to 7.1,
// the close-up 1.5 to 7.1 and the feet -9.2 to -2.8.
constexpr View kWholeFigure{-1, 16.2f}, kCloseUp{4.3f, 5.6f}, kFeet{-6, 6.4f};

// One unit of a cell is one pixel.
void WritePages(const std::string& prefix, int count, int columns, int rows, Vec2 cell,
                const std::function<void(Node* cell, int index)>& fill) {
  // Twenty items in a 3 by 3 grid make pages of 9, 9 and 2 cells; a count of 0 writes no file.
  for (int first = 0, page = 1; first < count; first += columns * rows, ++page) {
    const int cells = std::min(columns * rows, count - first);
    // The row count is rounded up, so a last page of 2 cells in 3 columns is (2 + 2) / 3 = 1 row
    // high but keeps its full width.
    const Vec2 size = cell * Vec2{columns, (cells + columns - 1) / columns};
    Screen::Resize(size);
    // The orthographic size is half the visible height, which makes one unit one pixel.
    Camera::Main().orthographicSize = size.y / 2;
    Camera::Main().clearColor = Color::Hex(0xe6dcef);
    Node* sheet = Scenes::Load("sheet")->Place(Anchor::Center, {}, size);
    for (int i = 0; i < cells; ++i) {
      // Rows go down from the top left, hence the negative y: in 3 columns, cell 4 is in column 1,
      // row -1.
      fill(sheet->AddChild("cell")->Place(Anchor::TopLeft, cell * Vec2{i % columns, -(i / columns)}, cell), first + i);
    }
    Frame::StepFor(0.1f);
    const std::string file = fmt::format("{}-{}.png", prefix, page);
    if (!Screen::Capture().SavePng(file)) throw std::runtime_error("cannot write " + file);
    fmt::print("{}\n", file);
    Scenes::UnloadAll();
  }
}

void AddHeroine(Node* frame, View view, const ItemList& outfit, Color hair) {
  frame->Add<Mask>();
  const float scale = frame->size.y / view.height;
  Node* rig = frame->AddChild("heroine")->SetScale(scale);
  // The rig moves against the view's centre to bring it to the middle of the frame. A frame 476
  // high showing 16.2 units has a scale of about 29.4, so a centre of -1 lifts the rig by about
  // 29.4.
  rig->position.y = -view.centre * scale;
  auto* body = rig->Add<CharacterBody>(false);
  for (const WearableItem* item : outfit) {
    // Skins and AnyOf can put a null into an outfit; it means nothing of that kind is worn.
    if (item) body->AddItemToBody(item, {}, true, true);
  }
  body->ColorHair(hair);
}

ItemList OfType(ItemList items, WearableSubType type) {
  std::erase_if(items, [type](const WearableItem* item) { return !item->Is(type); });
  return items;
}

const WearableItem* AnyOf(const ItemList& items) {
  return items.empty() ? nullptr : items[Random::Range(0, static_cast<int>(items.size()))];
}

// Fairest first.
ItemList Skins() {
  ItemList skins = OfType(DataManager::GetAllLoadedHeadBodyAestheticsItems(), Aesthetics::SKIN);
  // The green channel stands in for lightness, in descending order.
  std::ranges::sort(skins, std::greater(), [](const WearableItem* skin) { return skin->AsAesthetics()->color.g; });
  // The list is never empty, so callers may take front() and back() unchecked.
  if (skins.empty()) skins.push_back(nullptr);
  return skins;
}

Color HairColor(size_t index) { return ColorUtils::hair_Colors[index % ColorUtils::hair_Colors.size()].ToColor(); }

View ViewOf(const WearableItem& item) {
  // Shoes are body items too, so they must be tested before AsBody, which would show the whole
  // figure.
  if (item.Is(Body::SHOES)) return kFeet;
  return item.AsBody() || item.Is(Aesthetics::TATTOO) || item.Is(Aesthetics::UNDERWEAR) ? kWholeFigure : kCloseUp;
}

}  // namespace

void Items(const ItemList& items, const std::string& prefix) {
  const ItemList skins = Skins();
  WritePages(prefix, std::ssize(items), 3, 3, {690, 480}, [&](Node* cell, int index) {
    const WearableItem* item = items[index];
    InventoryItemButton* tile = InventoryItemButton::Create(cell);
    tile->node->SetScale(0.75f)->position.x = -248;
    tile->SetItemAuto(item);
    const View view = ViewOf(*item);
    // The close-up and the feet get a lower frame than the whole figure. Two frames 248 wide leave
    // 194 of the cell's 690 for the tile.
    const Vec2 size{248, view.height < kWholeFigure.height ? 380 : 476};
    AddHeroine(cell->AddChild("fair")->Place(Anchor::Right, {-248, 0}, size), view, {skins.front(), item},
               HairColor(2));
    AddHeroine(cell->AddChild("deep")->Place(Anchor::Right, {}, size), view, {skins.back(), item}, HairColor(9));
  });
}

void Tiles(const ItemList& items, const std::string& prefix) {
  WritePages(prefix, std::ssize(items), 10, 5, {200, 270}, [&](Node* cell, int index) {
    InventoryItemButton* tile = InventoryItemButton::Create(cell);
    tile->node->SetScale(0.75f);
    // Ten columns make index % 10 the column, so each decoration keeps its column on every page.
    // Item 14 is in column 4: marked new, with stats and a count of 14 / 3 = 4. Columns 0 and 7 to
    // 9 stay plain.
    tile->SetItemAuto(items[index], false, true, index % 10 == 1);
    if (items[index]->Is(Head::HAIR)) tile->SetItemColorOnly(HairColor(index));
    tile->SetIsNew(index % 10 == 2 || index % 10 == 4);
    if (index % 10 == 3 || index % 10 == 4) tile->ShowItemStats();
    tile->SetInventoryCount(index % 10 == 4 ? index / 3 : 0);
    tile->SetOwned(index % 10 == 5);
    if (index % 10 == 6) tile->SetSellBtn(true);
  });
}

void Hats(const ItemList& items, const std::string& prefix) {
  const ItemList hats = OfType(items, Head::HAT), hairs = OfType(items, Head::HAIR);
  // With 3 hairs, index 7 is hat 2 with hair 1. If either list is empty the count is 0, and the
  // callback never divides by zero.
  WritePages(prefix, std::ssize(hats) * std::ssize(hairs), 8, 5, {250, 290}, [&](Node* cell, int index) {
    AddHeroine(cell, kCloseUp, {hats[index / hairs.size()], hairs[index % hairs.size()]}, HairColor(index));
  });
}

void Outfits(const ItemList& items, int count, const std::string& prefix) {
  // How often an outfit wears each category; any other, half the time.
  const std::map<WearableSubType, int> percentWorn{
      {Body::TOP, 100},        {Body::BOTTOM, 100},      {Body::DRESS, 50},           {Body::SHOES, 100},
      {Body::STOCKINGS, 25},   {Body::ACCESSORY, 50},    {Head::HAIR, 100},           {Head::HAT, 40},
      {Head::EARRINGS, 60},    {Head::MAKE_UP, 70},      {Head::NECKLACES, 50},       {Head::GLASSES, 15},
      {Aesthetics::EYES, 100}, {Aesthetics::TATTOO, 20}, {Aesthetics::UNDERWEAR, 50}, {Aesthetics::FACE_MASKS, 8}};
  WritePages(prefix, count, 6, 2, {330, 740}, [&](Node* cell, int) {
    ItemList outfit{AnyOf(Skins())};
    for (const Wardrobe::Category& category : Wardrobe::kCategories) {
      // The outfit already starts with a skin, and a second must not be added.
      if (category.subType == WearableSubType(Aesthetics::SKIN)) continue;
      const auto percent = percentWorn.find(category.subType);
      if (Random::Range(0, 100) < (percent == percentWorn.end() ? 50 : percent->second))
        outfit.push_back(AnyOf(OfType(items, category.subType)));
    }
    AddHeroine(cell, kWholeFigure, outfit, HairColor(Random::Range(0, 100)));
  });
}

}  // namespace Sheet
