// How the heroine is drawn: her own layers, the worn ones, the backdrops and the framings.
#include "avatar/character_body.h"
#include "avatar/figure.h"
#include "avatar/hair_mask.h"
#include "engine/render/camera.h"
#include "engine/render/content_store.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "ui/sprite_loader.h"
#include "ui/ui_utils.h"

namespace {

// One framing of skinParent. The defaults mean full size and no shift in depth, so in kPoses only
// kRating moves her in depth.
struct Pose {
  Vec2 position;
  float scale = 1;
  float depth = 0;
};

// By Framing.
constexpr Pose kPoses[] = {{{-2.76f, 0}, 1},      {{-2.76f, 0}, 1.05f}, {{0, 0}, 1.18f},
                           {{-2, -9.86f}, 2.08f}, {{0, 0}, 1.18f},      {{0, 2}, 0.95f, -6}};
constexpr float kReturnSeconds = 0.35f;

Node* AddBackdrop(Node* parent, std::string name, const char* path) {
  Node* backdrop = parent->AddChild(std::move(name));
  backdrop->Add<SpriteRenderer>(ContentStore::Get(path))->sortingLayer = SortingLayer::Backdrop;
  return backdrop;
}

// At its own size its podium is under her feet; it grows only as far as a very tall screen needs.
void CoverTheView(Node* backdrop) {
  const SpritePtr& sprite = backdrop->Get<SpriteRenderer>()->sprite;
  if (!sprite) return;
  const Camera& camera = Camera::Main();
  // The size of the view in sprite units over the size of the picture, per axis. For a view 500
  // wide and 1000 high and a picture of 1000 by 800 this is (0.5, 1.25), so the backdrop is drawn
  // at 1.25 and its sides run past the screen.
  const Vec2 needed =
      Vec2{camera.Aspect(), 1} * (2 * camera.orthographicSize * kSpriteUnitsPerWorldUnit) / sprite->size;
  backdrop->SetScale(std::max({1.0f, needed.x, needed.y}));
}

}  // namespace

// The mask and the backdrops depend on things that change without a call to this class: a tween
// moves the hat in world space, and the camera may change its size or aspect.
void CharacterBody::LateUpdate() {
  ApplyHairMask();
  if (!withBackdrops_) return;
  CoverTheView(normalBG);
  CoverTheView(screenshotBG);
}

// Builds the nodes that the other methods here use without a null check, so nothing may be worn,
// coloured or framed before this has run.
void CharacterBody::Awake() {
  if (withBackdrops_) {
    normalBG = AddBackdrop(node, "normalBG", "backdrops/dressing_room");
    screenshotBG = AddBackdrop(node, "screenshotBG", "backdrops/runway");
    SetNormalBG();
  }
  // Her framings may stand on the other side of a mirrored screen; her layers keep their places.
  skinParent = node->AddChild("skinParent")->SetDirection(Direction::LeftToRight);
  const auto addBase = [this](const char* name, Figure::Layer layer) {
    const SpritePtr sprite = ContentStore::Get(layer.path);
    SpriteRenderer* renderer = AddLayer(skinParent, name, sprite ? sprite->offset : Vec2{}, layer.depth);
    renderer->sprite = sprite;
    return renderer;
  };
  baseSkin = addBase("baseSkin", Figure::kBody);
  baseEyes = addBase("baseEyes", Figure::kEyes);
  baseHair = addBase("baseHair", Figure::kHair);
  topBaseItem = addBase("topBaseItem", Figure::kTopCover);
  bottomBaseItem = addBase("bottomBaseItem", Figure::kBottomCover);
  bodyParent = skinParent->AddChild("bodyParent");
  headParent = skinParent->AddChild("headParent");
  headParent->position = Figure::kHeadAnchor;
  hairMagnetMaterial_ = HairMask::NewMaterial();
}

SpriteRenderer* CharacterBody::AddLayer(Node* parent, std::string name, Vec2 position, float depth) {
  Node* layer = parent->AddChild(std::move(name));
  layer->position = position;
  layer->depth = depth;
  auto* renderer = layer->Add<SpriteRenderer>();
  renderer->sortingLayer = SortingLayer::Character;
  return renderer;
}

std::vector<SpriteRenderer*> CharacterBody::AddLayers(const WearableItem& item, Color color) {
  std::vector<SpriteRenderer*> layers;
  for (const ItemSprite& sprite : item.sprites) {
    SpriteRenderer* layer = AddLayer(item.AsBody() ? bodyParent : headParent, item.name + std::to_string(layers.size()),
                                     sprite.parentOffset, sprite.layer);
    layer->color = color;
    if (const auto kept = lastWorn_.find(sprite.spritePath); kept != lastWorn_.end()) layer->sprite = kept->second;
    // The picture may arrive after the rig is gone, so the callback holds a Handle and tests it
    // first. Each arrival rechecks the base pieces, because the last layer of an item to arrive is
    // what makes Shows true.
    DataManager::GetSpriteFromBundleAsync(layer, sprite.spritePath, [self = Handle(this)] {
      if (self) self->RefreshBasePieces();
    });
    layers.push_back(layer);
  }
  return layers;
}

bool CharacterBody::Shows(WearableSubType slot) const {
  const int index = IndexOfSlot(slot);
  // all_of is true for an empty list, so an item without layers has to be ruled out first;
  // otherwise it would hide a base piece and put nothing in its place.
  return index >= 0 && !itemsOnBodyGO[index].empty() &&
         std::ranges::all_of(itemsOnBodyGO[index],
                             [](const SpriteRenderer* layer) { return layer->sprite != nullptr; });
}

// A base piece gives way only once its replacement can be seen, so she is never bare or bald while pictures load.
void CharacterBody::RefreshBasePieces() {
  const bool bothHalves = Shows(WearableBodyType::DRESS) || Shows(WearableAestheticsType::UNDERWEAR);
  topBaseItem->node->SetActive(!bothHalves && !Shows(WearableBodyType::TOP));
  bottomBaseItem->node->SetActive(!bothHalves && !Shows(WearableBodyType::BOTTOM));
  baseHair->node->SetActive(!Shows(WearableHeadType::HAIR));
  baseEyes->node->SetActive(!Shows(WearableAestheticsType::EYES));
  ApplyHairMask();
}

// The base hair takes the tint too, so the colour holds while a worn hair is still loading or
// after it is taken off.
void CharacterBody::ColorHair(Color color) {
  baseHair->color = color;
  if (const int hair = IndexOfSlot(WearableHeadType::HAIR); hair >= 0) {
    for (SpriteRenderer* layer : itemsOnBodyGO[hair]) layer->color = color;
  }
}

std::optional<int> CharacterBody::HasHatWithMask() const {
  const int hat = IndexOfSlot(WearableHeadType::HAT);
  // The check for layers matters to ApplyHairMask, which reads the hat's first layer without
  // looking.
  if (hat < 0 || !itemsOnBody[hat]->AsHead()->maskHair || itemsOnBodyGO[hat].empty()) return std::nullopt;
  return hat;
}

void CharacterBody::ApplyHairMask() {
  const int hair = IndexOfSlot(WearableHeadType::HAIR);
  if (hair < 0) return;
  const std::optional<int> hat = HasHatWithMask();
  // The hair layers share one material, so it is aimed once; without a masking hat, null takes the
  // mask off again.
  for (SpriteRenderer* layer : itemsOnBodyGO[hair]) layer->material = hat ? hairMagnetMaterial_ : nullptr;
  if (hat) HairMask::Aim(*hairMagnetMaterial_, *itemsOnBody[*hat]->AsHead(), itemsOnBodyGO[*hat][0]->node->ToWorld());
}

void CharacterBody::AnimatePosition(int state, float animTime) {
  // A running tween would go on writing its position and scale over the new framing.
  Tween(skinParent).Kill();
  // Recorded even for a state without a pose. Going from 0 to 3 leaves previousState 0 and
  // currentState 3; AnimateToPreviousState then returns to 0 and stores 3 as the previous state,
  // so a second call goes back to 3.
  previousState = std::exchange(currentState, state);
  if (state < 0 || state >= std::ssize(kPoses)) return;
  const Pose& pose = kPoses[state];
  // Depth is not tweened: it jumps at the start, even when the rest glides.
  RectTransformUtils::SetLocalPositionZ(skinParent, pose.depth);
  if (animTime <= 0) {
    skinParent->SetScale(pose.scale)->position = pose.position;
    return;
  }
  Tween(skinParent).Position(pose.position, animTime).Ease(Ease::Linear);
  Tween(skinParent).Scale(pose.scale, animTime).Ease(Ease::Linear);
}

void CharacterBody::AnimateToPreviousState() { AnimatePosition(previousState, kReturnSeconds); }

void CharacterBody::SetNormalBG() {
  if (!withBackdrops_) return;
  normalBG->SetActive(true);
  screenshotBG->SetActive(false);
}

void CharacterBody::SetScreenshotBG() {
  if (!withBackdrops_) return;
  normalBG->SetActive(false);
  screenshotBG->SetActive(true);
}
