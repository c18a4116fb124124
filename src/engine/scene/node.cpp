/*
 * Maintains the tree's ownership, its active state and the end of its nodes. Activity flows
 * downwards through RefreshActive, which also stops tasks and refreshes components. Destroying a
 * node ends its whole branch first and only then buries it.
 */
#include "engine/scene/node.h"

#include <algorithm>

namespace {

// Callbacks may add to or take from the list that is being walked. What they remove is buried, not freed.
template <class T>
std::vector<T*> Snapshot(const std::vector<std::unique_ptr<T>>& owned) {
  std::vector<T*> pointers;
  pointers.reserve(owned.size());
  for (const auto& item : owned) pointers.push_back(item.get());
  return pointers;
}

// The item must be in the list; the order of the others is kept.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owned, const T* item) {
  const auto place = std::ranges::find(owned, item, &std::unique_ptr<T>::get);
  std::unique_ptr<T> taken = std::move(*place);
  owned.erase(place);
  return taken;
}

}  // namespace

Node* Node::AddChild(std::string childName) {
  Node* child = children_.emplace_back(std::make_unique<Node>(std::move(childName))).get();
  child->parent_ = this;
  // Copied directly, as a new child has no components or children to tell.
  child->activeInHierarchy_ = activeInHierarchy_;
  return child;
}

Node* Node::Find(std::string_view descendantName) const {
  // Depth first: a child's whole branch is searched before its next sibling.
  for (const auto& child : children_) {
    if (child->name == descendantName) return child.get();
    if (Node* found = child->Find(descendantName)) return found;
  }
  return nullptr;
}

bool Node::IsWithin(const Node* ancestor) const { return this == ancestor || (parent_ && parent_->IsWithin(ancestor)); }

// Clears the parent link and passes ownership to the caller, so the node must have a parent.
std::unique_ptr<Node> Node::LeaveParent() { return TakeOut(std::exchange(parent_, nullptr)->children_, this); }

void Node::SetParent(Node* parent) {
  if (ending_) return;
  parent->children_.push_back(LeaveParent());
  parent_ = parent;
  MarkLayoutChanged();
  RefreshActive();
}

void Node::SetSiblingIndex(int index) {
  auto& siblings = parent_->children_;
  std::unique_ptr<Node> self = TakeOut(siblings, this);
  // The count is taken after the node has left: among 4 siblings the highest index is 3, which
  // puts it last.
  siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), std::move(self));
}

void Node::SetActive(bool active) {
  active_ = active;
  RefreshActive();
}

void Node::RefreshActive() {
  const bool active = active_ && !ending_ && (!parent_ || parent_->activeInHierarchy_);
  if (active == activeInHierarchy_) return;
  // Set before the walk, because each child reads its parent's flag.
  activeInHierarchy_ = active;
  if (!active) StopTasks();
  for (Node* child : Snapshot(children_)) child->RefreshActive();
  for (Component* component : Snapshot(components_)) component->RefreshLive();
}

void Node::End() {
  ending_ = true;
  // Turns the whole branch off before any OnDestroy runs in it.
  RefreshActive();
  for (Component* component : Snapshot(components_)) component->End();
  for (Node* child : Snapshot(children_)) child->End();
  MarkDestroyed();
}

void Node::Destroy() {
  if (ending_) return;
  End();
  if (parent_) Bury(LeaveParent());
}

void Node::DestroyChildren() {
  for (Node* child : Snapshot(children_)) child->Destroy();
}

Component* Node::Attach(std::unique_ptr<Component> owned) {
  Component* component = components_.emplace_back(std::move(owned)).get();
  // Stored and linked before Awake, which may use the node; OnEnable follows only if the component
  // is live.
  component->node = this;
  component->Awake();
  component->RefreshLive();
  return component;
}

void Node::Detach(Component* component) { Bury(TakeOut(components_, component)); }

TaskHandle Node::Start(Task task) {
  if (!activeInHierarchy_) return {};
  // Drops finished tasks, so the list does not grow with every start.
  std::erase_if(tasks_, [](const TaskHandle& handle) { return !handle.Running(); });
  return Tasks::Start(std::move(task), [this](TaskHandle handle) { tasks_.push_back(std::move(handle)); });
}

void Node::StopTasks() {
  for (const TaskHandle& task : tasks_) task.Stop();
  tasks_.clear();
}
