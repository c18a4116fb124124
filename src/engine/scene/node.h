// One object of the scene tree: a name, a place, components and children. A node owns its components, children and
// tasks. Later children are drawn over earlier ones.
//
// Every node is a rectangle anchored in its parent's. A new one has no size and sits at its parent's centre, which is
// all that a world sprite needs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/task.h"

// Which way a node lays its children out across. A mirrored node places each child's rectangle at the mirror image of
// where its anchors, pivot and position put it, and turns its rotation the other way; the child itself is not flipped,
// so pictures and words read as drawn. Positions, anchors and tweens stay as the layout wrote them.
enum class Direction : std::uint8_t {
  Inherit,      // as its parent (a root: left to right)
  Reading,      // mirrored while the language reads right to left
  LeftToRight,  // never mirrored, as for a picture made of parts
};

// Points of a rectangle, for anchors and pivots.
namespace Anchor {
constexpr Vec2 TopLeft{0, 1}, Top{0.5, 1}, TopRight{1, 1};
constexpr Vec2 Left{0, 0.5}, Center{0.5, 0.5}, Right{1, 0.5};
constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5, 0}, BottomRight{1, 0};
}  // namespace Anchor

class Node final : public Object {
 public:
  explicit Node(std::string name) : name(std::move(name)) {}

  std::string name;

  // The anchors are fractions of the parent's rectangle. `position` is the pivot's offset from them, and `size` is
  // added to the distance between them: with both anchors at one point it is simply the size.
  Vec2 anchorMin = Anchor::Center, anchorMax = Anchor::Center, pivot = Anchor::Center;
  Vec2 position, size;
  Vec2 scale{1, 1};
  float rotation = 0;  // degrees, counter-clockwise
  float turn = 0;      // degrees about the vertical axis; see Facing
  float depth = 0;     // of world sprites: added to the ancestors', and lower is nearer
  // Drawn only by a camera that has this node as its subject.
  bool offScreen = false;
  // Drawn flipped about its centre where its parent is mirrored: an arrow or anything else that points along the line.
  bool flipsWhenMirrored = false;

  // Layout. Each returns the node, to chain.
  // Anchored at a point of the parent, with the pivot at the same point of the node.
  Node* Place(Vec2 anchor, Vec2 position, Vec2 size);
  // Anchored at a point of the parent, with the pivot in the node's centre.
  Node* PlaceCenter(Vec2 anchor, Vec2 position, Vec2 size);
  // Fills the parent, less the margins.
  Node* Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);
  // A band of the parent's width, less a margin on each side, at its top or bottom edge.
  Node* StretchTop(float fromTop, float height, float margin = 0);
  Node* StretchBottom(float fromBottom, float height, float margin = 0);
  Node* SetScale(float uniform);

  Node* SetDirection(Direction direction);
  // Whether this node's children, and its own contents such as a text's alignment, are laid out mirrored.
  bool Mirrored() const;

  // The rectangle around the pivot, in the node's own units.
  Rect LocalRect() const;
  Rect RectIn(const Rect& parentRect) const;
  // The pivot's offset from the parent's pivot.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 local);
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 world);
  Affine ToParent(const Rect& parentRect) const;
  Affine ToWorld() const;
  Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }

  // The tree.
  Node* AddChild(std::string childName);
  Node* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node* Child(int index) const { return children_.at(index).get(); }
  // The first descendant of that name, or null.
  Node* Find(std::string_view descendantName) const;
  bool IsWithin(const Node* ancestor) const;
  // Keeps the anchors and position, and becomes the last child.
  void SetParent(Node* parent);
  void SetSiblingIndex(int index);
  void BringToFront() { SetSiblingIndex(parent_->ChildCount() - 1); }

  bool Active() const { return active_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Leaves the tree at once, with its children, components, tasks and tweens.
  void Destroy();
  void DestroyChildren();

  // Components.
  template <class T, class... Args>
  T* Add(Args&&... args) {
    return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }
  // On this node and every descendant, active or not.
  template <class T>
  std::vector<T*> GetAllWithin(std::vector<T*> found = {}) const {
    if (T* own = Get<T>()) found.push_back(own);
    for (const auto& child : children_) found = child->GetAllWithin<T>(std::move(found));
    return found;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Runs the task up to its first wait. On an inactive node it does not run at all.
  TaskHandle Start(Task task);
  void StopTasks();

 private:
  friend class Component;

  Component* Attach(std::unique_ptr<Component> component);
  void Detach(Component* component);
  std::unique_ptr<Node> LeaveParent();
  void RefreshActive();
  void End();
  Rect ParentRect() const { return parent_ ? parent_->LocalRect() : Rect{}; }
  Vec2 AnchorPoint(const Rect& parentRect) const;
  // Where the pivot is drawn in the parent: the layout's place, or its mirror image in a mirrored parent.
  Vec2 ShownPosition(const Rect& parentRect) const;
  float EdgesAcross(const Rect& parentRect) const;
  static void MarkLayoutChanged();

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<TaskHandle> tasks_;
  bool active_ = true, activeInHierarchy_ = true, ending_ = false;
  Direction direction_ = Direction::Inherit;
  // Mirrored() is asked for every node each frame, so it is kept until a direction, a parent or the language changes.
  mutable std::uint32_t mirroredStamp_ = 0;
  mutable bool mirrored_ = false;
};
