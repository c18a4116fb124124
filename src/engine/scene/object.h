// Nodes and components can be destroyed at any moment. Whatever outlives a frame holds one by a Handle, which turns
// empty when its object is destroyed. The memory itself stays until the frame ends, so an object may be destroyed from
// inside its own callback.
#pragma once

#include <memory>

class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { MarkDestroyed(); }

  bool Destroyed() const { return !*alive_; }
  // Turns false when it is destroyed, for what must end with it.
  std::shared_ptr<const bool> Life() const { return alive_; }

 protected:
  void MarkDestroyed() { *alive_ = false; }

 private:
  template <class T>
  friend class Handle;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* object) : object_(object), alive_(object ? static_cast<const Object*>(object)->alive_ : nullptr) {}

  T* Get() const { return alive_ && *alive_ ? object_ : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const { return Get(); }

 private:
  T* object_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

// Keeps a destroyed object's memory until the end of the frame.
void Bury(std::unique_ptr<Object> object);
