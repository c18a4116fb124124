/*
 * Merges the pieces of a saved outfit into one made-up item, so that a tile made for single items
 * can show them all. The constructor collects the pieces and their layers, Awake hands the result
 * to the tile on the same node, and LateUpdate keeps the hair mask lined up with the hat. The tile
 * is given a pointer to composite_, which lives as long as this component.
 */
#include "dressing/outfit_preview.h"

#include "avatar/figure.h"
#include "avatar/hair_mask.h"
#include "engine/ui/image.h"
#include "player/outfit_save.h"
#include "ui/inventory_item_button.h"
#include "ui/item_icon.h"

namespace {

using Body = WearableBodyType;
using Head = WearableHeadType;
using Aesthetics = WearableAestheticsType;

constexpr Vec2 kBaseHairOffset{0.036f, 4.009f}, kBodyOffset{0.5f, -1.82f};
constexpr float kBaseHairDepth = -0.25f;

}  // namespace

OutfitPreview::OutfitPreview(const OutfitSave& outfit, std::string title, Color skin)
    : skin_(skin), hair_(outfit.hairColor.ToColor()) {
  composite_.ID = 0;
  composite_.name = std::move(title);
  composite_.ratingCategory = RatingCategory::PRIMARY;
  for (const std::int64_t id : outfit.combinedItems) {
    const WearableItem* piece = DataManager::FindWearable(id);
    if (!piece) continue;
    pieces_.push_back(piece);
    for (ItemSprite layer : piece->sprites) {
      // Layers of other pieces are placed relative to the head, and those of body pieces relative
      // to the figure. Adding the anchor brings them into one frame. The layer is a copy, so the
      // catalogue's item keeps its own offset.
      if (!piece->AsBody()) layer.parentOffset += Figure::kHeadAnchor;
      composite_.sprites.push_back(layer);
    }
  }
  // This offset is already in the figure's frame, so the head anchor isn't added.
  if (!Piece(Head::HAIR)) composite_.sprites.push_back({Figure::kBaseHairPath, kBaseHairDepth, kBaseHairOffset});
  composite_.sprites.push_back(
      {Piece(Aesthetics::UNDERWEAR) ? Figure::kBareBodyPath : Figure::kCoveredBodyPath, 0, kBodyOffset});
}

// Gives the first piece in that slot, or null when the slot is empty.
const WearableItem* OutfitPreview::Piece(WearableSubType slot) const {
  const auto found = std::ranges::find(pieces_, std::optional(slot), &WearableItem::SubType);
  return found == pieces_.end() ? nullptr : *found;
}

std::array<DataManager::AttributeScore, 3> OutfitPreview::TopAttributes() const {
  using DataManager::AttributeScore;
  // The composite itself scores nothing, so these are zeros in the order that breaks ties.
  auto sums = DataManager::GetAllAttributes(composite_);
  // Suppose one piece gives A 5, B 3, C 1 and another B 4, C 2, D 1. The sums are B 7, A 5, C 3
  // and D 1, and D drops out. The sort must be stable to keep the order of ties.
  for (const WearableItem* piece : pieces_) {
    for (const auto& [attribute, score] : DataManager::GetTopThreeAttributes(*piece))
      std::ranges::find(sums, attribute, &AttributeScore::first)->second += score;
  }
  std::ranges::stable_sort(sums, std::greater{}, &AttributeScore::second);
  return {sums[0], sums[1], sums[2]};
}

void OutfitPreview::Awake() {
  auto* tile = node->Get<InventoryItemButton>();
  tile->SetItemAuto(&composite_, false, false);
  tile->SetOutfitColors(skin_, hair_);
  tile->ShowAttribStatsWText(TopAttributes());

  // As on the rig, her own pieces give way to what replaces them.
  const auto replace = [tile](Figure::Layer own, bool replaced) {
    // The tile may have no such layer, as when other hair or another body was chosen, and then
    // there is nothing to clear.
    if (Image* image = tile->itemIcon->ImageOf(own.path); image && replaced) image->color = kClear;
  };
  replace(Figure::kEyes, Piece(Aesthetics::EYES));
  // A dress counts as both top and bottom, so it clears both covers.
  replace(Figure::kTopCover, Piece(Body::DRESS) || Piece(Body::TOP));
  replace(Figure::kBottomCover, Piece(Body::DRESS) || Piece(Body::BOTTOM));

  const WearableItem *hat = Piece(Head::HAT), *hair = Piece(Head::HAIR);
  // Leaving here keeps hatImage_ null, which makes LateUpdate do nothing. The check for sprites
  // guards the use of sprites[0] below.
  if (!hair || !hat || !hat->AsHead()->maskHair || hat->sprites.empty()) return;
  hatImage_ = tile->itemIcon->ImageOf(hat->sprites[0].spritePath);
  hairMask_ = HairMask::NewMaterial();
  // All hair layers share one material, so a single Aim per frame serves them all.
  for (const ItemSprite& layer : hair->sprites) tile->itemIcon->ImageOf(layer.spritePath)->material = hairMask_;
}

void OutfitPreview::LateUpdate() {
  if (!hatImage_) return;
  // The hat's measures are in world units, and the tile's layers in the sprites' own.
  Affine hatToWorld = hatImage_->node->ToWorld();
  hatToWorld.xAxis = hatToWorld.xAxis * kSpriteUnitsPerWorldUnit;
  hatToWorld.yAxis = hatToWorld.yAxis * kSpriteUnitsPerWorldUnit;
  // The hat is surely there: hatImage_ is set only when Piece found one, and pieces_ doesn't
  // change after construction.
  HairMask::Aim(*hairMask_, *Piece(Head::HAT)->AsHead(), hatToWorld);
}
