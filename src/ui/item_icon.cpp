/*
 * Turns an item's sprites into a stack of images, adds parts of a model where the item needs them,
 * and scales the stack to fit a box. Bind comes first: it builds the sorted layer list and gives
 * each layer an image. Load then requests the item's sprites, and the last one to arrive triggers
 * the fitting and onLoaded. A request counter ties the callbacks to the latest Load, so an older
 * one can't count towards it.
 */
#include "ui/item_icon.h"

#include "avatar/figure.h"
#include "engine/core/log.h"
#include "engine/render/content_store.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "ui/sprite_loader.h"

namespace {

using Body = WearableBodyType;
using Head = WearableHeadType;
using Aesthetics = WearableAestheticsType;

constexpr Color kModelSkin = Color::Hex(0xfbe3d2), kModelHair = Color::Hex(0x8a5c44);

// Parts of the figure, in hundredths of a world unit from the body anchor.
constexpr Rect kHead{{-105, 335}, {105, 600}};
constexpr Rect kFace{{-90, 362}, {90, 530}};
constexpr Rect kEar{{45, 385}, {125, 480}};
constexpr Rect kNeck{{-80, 240}, {80, 360}};
constexpr float kLongestHair = 470, kLeastSkinAround = 130, kAirAround = 8;
constexpr float kBoxLiftUnits = 25;

// Garments for the body are shown alone, except shoes and stockings. So are skins and items
// without a subtype. Whatever else there is goes on the model.
bool ShownOnModel(std::optional<WearableSubType> type) {
  if (!type || type == WearableSubType(Aesthetics::SKIN)) return false;
  return !std::holds_alternative<Body>(*type) || type == WearableSubType(Body::SHOES) ||
         type == WearableSubType(Body::STOCKINGS);
}

// What the tile shows of an item with these bounds.
Rect Focus(std::optional<WearableSubType> type, Rect bounds) {
  const auto is = [type](WearableSubType other) { return type == other; };
  if (!ShownOnModel(type)) return bounds;
  // Keeps only the top of long hair: with bounds from -200 to 580 the lower edge rises to 110, and
  // the union with the head then gives 110 to 600.
  if (is(Head::HAIR)) bounds.min.y = std::max(bounds.min.y, bounds.max.y - kLongestHair);
  if (is(Head::HAIR) || is(Head::HAT)) return bounds.Union(kHead);
  // The left edge moves to the ear's, so one earring of a pair fills the tile. Bounds from -110 to
  // 110 across become 45 to 110, then 45 to 125 with the ear, and 37 to 133 with air.
  if (is(Head::EARRINGS)) return Rect{{kEar.min.x, bounds.min.y}, bounds.max}.Union(kEar).Grown(kAirAround);
  if (is(Head::NECKLACES)) return bounds.Union(kNeck);
  if (is(Aesthetics::EYES) || is(Head::EYES)) return bounds;
  if (is(Head::MAKE_UP) || is(Head::GLASSES) || is(Aesthetics::FACE_MASKS)) return bounds.Union(kFace);
  // A tiny item keeps some skin around it: one of 20 by 20 grows to 36 by 36, and the square about
  // its centre widens that to 130 by 130.
  return bounds.Grown(kAirAround).Union(Rect{bounds.Center(), bounds.Center()}.Grown(kLeastSkinAround / 2));
}

}  // namespace

// The garment and the model are layers placed by their offsets, so they keep their places in a mirrored screen. The
// layers' own shift, which centres an item held off the middle such as a bag, is not mirrored either: it lies in a
// frame that reads left to right.
void ItemIcon::Awake() {
  Node* frame = node->AddChild("frame")->Stretch()->SetDirection(Direction::LeftToRight);
  layersParent_ = frame->AddChild("layers");
}

// Parts whose sprite can't be had are left out. The order of the calls matters only between parts
// of equal depth, as Bind sorts the list afterwards.
void ItemIcon::AddModel(bool eyes, bool hair, bool covers, bool body) {
  const auto add = [this](bool wanted, Figure::Layer layer) {
    const SpritePtr sprite = wanted ? ContentStore::Get(layer.path) : nullptr;
    if (sprite) layers_.push_back({{layer.path, layer.depth, sprite->offset}, true});
  };
  add(body, Figure::kBody);
  add(eyes, Figure::kEyes);
  add(hair, Figure::kHair);
  add(covers, Figure::kTopCover);
  add(covers, Figure::kBottomCover);
}

void ItemIcon::Bind(const WearableItem& item) {
  // Has to come before the layers and images are reused, or a late sprite of the previous item
  // would count as one of this item's.
  CancelLoad();
  layersParent_->SetActive(false);
  subType_ = item.SubType();
  lift_ = item.AsCase() ? kBoxLiftUnits : 0;
  layers_.clear();
  const bool onModel = ShownOnModel(subType_);
  for (ItemSprite sprite : item.sprites) {
    // Sprites of items worn off the body are placed from the head anchor. Adding it puts all
    // layers in one space, measured from the body anchor.
    if (onModel && !item.AsBody()) sprite.parentOffset += Figure::kHeadAnchor;
    layers_.push_back({sprite});
    if (item.AsCase()) break;  // its second picture is the open box
    const bool covered = sprite.spritePath == Figure::kCoveredBodyPath;
    // An item that brings its own body sprite needs eyes on it, and the covers only if that body
    // is the covered one.
    if (covered || sprite.spritePath == Figure::kBareBodyPath) AddModel(true, false, covered, false);
  }
  // The model leaves out what the item itself replaces: a hair item gets no model hair, and an eye
  // item no model eyes.
  if (onModel) AddModel(!item.Is(Aesthetics::EYES), !item.Is(Head::HAIR), !item.Is(Aesthetics::UNDERWEAR), true);
  // Stable, so that layers of equal depth keep the order in which they were added, the item's
  // before the model's.
  std::ranges::stable_sort(layers_, {}, [](const Layer& layer) { return layer.sprite.layer; });

  if (images_.size() < layers_.size()) Log::Debug("RESIZE: {} {}", images_.size(), layers_.size());
  while (images_.size() < layers_.size()) images_.push_back(layersParent_->AddChild("layer")->Add<Image>());
  // The pool may be larger than this item needs. Clearing all of it keeps a longer earlier item
  // from showing through, and removes old tints.
  for (Image* image : images_) {
    image->hideWithoutSprite = true;
    image->sprite = nullptr;
    image->color = kWhite;
  }
  for (size_t i = 0; i < layers_.size(); ++i) {
    Layer& layer = layers_[i];
    // The list runs from nearest to farthest but the images from back to front, so the index is
    // turned round: of three layers, the first gets image 2 and the last image 0.
    layer.image = images_[layers_.size() - 1 - i];
    // The item's own images stay empty until Load fills them.
    if (!layer.model) continue;
    layer.image->sprite = ContentStore::Get(layer.sprite.spritePath);
    if (layer.sprite.spritePath == Figure::kBody.path) layer.image->color = kModelSkin;
    if (layer.sprite.spritePath == Figure::kHair.path) layer.image->color = kModelHair;
  }
  // Comes after the images are assigned, since SetTint reaches them through the layers.
  if (item.Is(Aesthetics::SKIN)) SetTint(item.AsAesthetics()->color.ToColor());
}

void ItemIcon::Load() {
  // Each call takes a new number, so a later Load, Bind or CancelLoad makes this one stale. The
  // handle covers an icon that is destroyed in the meantime.
  const auto stillWanted = [self = Handle(this), token = ++requester_] { return self && self->requester_ == token; };
  // The count starts at one for this method itself. Without it, a sprite that arrives at once
  // would end the load before the others were requested. Two item layers count up to 3, their
  // sprites bring it to 1, and the last call below to 0. An item without layers ends there too.
  pending_ = 1;
  for (const Layer& layer : layers_) {
    if (layer.model) continue;
    ++pending_;
    DataManager::GetSpriteFromBundleAsync(
        layer.image, layer.sprite.spritePath, stillWanted, [this] { OnCompleteSprite(); }, detail);
  }
  OnCompleteSprite();
}

void ItemIcon::OnCompleteSprite() {
  if (--pending_ > 0) return;
  SpriteFitter();
  Run(onLoaded);
}

// Places the layers at their true size, then scales and shifts their parent. Model layers are
// placed as well but don't widen the bounds, so the item decides the framing.
void ItemIcon::SpriteFitter() {
  std::optional<Rect> bounds;
  for (const Layer& layer : layers_) {
    if (!layer.image->sprite) continue;
    const Vec2 centre = layer.sprite.parentOffset * kSpriteUnitsPerWorldUnit, size = layer.image->sprite->size;
    layer.image->node->PlaceCenter(Anchor::Center, centre, size);
    const Rect rect{centre - size / 2, centre + size / 2};
    if (!layer.model) bounds = bounds ? bounds->Union(rect) : rect;
  }
  // With no item sprite the picture stays hidden, though onLoaded still runs and can stop a
  // spinner.
  if (!bounds) return;
  const Rect focus = Focus(subType_, *bounds);
  // The tighter side decides: a focus of 444 by 239 in a box of 222 by 239 gives 0.5.
  const float scale = std::min(iconMaxSize.x / focus.Width(), iconMaxSize.y / focus.Height());
  // Scaling happens about the parent's origin, so the focus centre is scaled too before it is
  // moved to the middle: a centre at x 100 with scale 0.5 needs a shift of -50. The lift is added
  // afterwards and so isn't scaled.
  layersParent_->SetScale(scale)->position = focus.Center() * -scale + Vec2{0, lift_};
  layersParent_->SetActive(true);
}

bool ItemIcon::Fitted() const { return !layers_.empty() && layersParent_->Active(); }

std::vector<Image*> ItemIcon::Slots() const {
  std::vector<Image*> slots;
  for (const Layer& layer : layers_) {
    if (!layer.model) slots.push_back(layer.image);
  }
  return slots;
}

Image* ItemIcon::ImageOf(const std::string& spritePath) const {
  for (const Layer& layer : layers_) {
    if (layer.sprite.spritePath == spritePath) return layer.image;
  }
  return nullptr;
}

// Lasts until the next Bind, which sets the images back to white.
void ItemIcon::SetTint(Color color) {
  for (Image* slot : Slots()) slot->color = color;
}

void ItemIcon::SetOutfitColors(Color skin, Color hair) {
  for (const Layer& layer : layers_) {
    const std::string& path = layer.sprite.spritePath;
    if (path == Figure::kCoveredBodyPath || path == Figure::kBareBodyPath) layer.image->color = skin;
    // Hair is known by its folder, so a hair sprite stored elsewhere would keep its colour.
    if (path == Figure::kBaseHairPath || path.starts_with("wardrobe/hair/")) layer.image->color = hair;
  }
}
