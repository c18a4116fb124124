// The members of a JSON object, kept in the order they were added, with an index by name once there are more than a
// few. The saved forms depend on the order; the index keeps reading an object with many members linear, where a
// search through the list for each member read would make it quadratic.
#pragma once

#include <algorithm>
#include <bit>
#include <compare>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

// In a namespace of its own, so that looking up a function by its arguments' namespaces finds nothing of the game's.
namespace JsonDetail {

template <class Key, class T, class IgnoredLess = std::less<Key>,
          class Allocator = std::allocator<std::pair<const Key, T>>>
class JsonObject {
 public:
  using key_type = Key;
  using mapped_type = T;
  using value_type = std::pair<const Key, T>;
  using Container = std::vector<value_type, Allocator>;
  using allocator_type = Allocator;
  using iterator = typename Container::iterator;
  using const_iterator = typename Container::const_iterator;
  using size_type = typename Container::size_type;
  using difference_type = typename Container::difference_type;
  using reference = value_type&;
  using const_reference = const value_type&;
  using key_compare = std::equal_to<>;

  JsonObject() = default;
  explicit JsonObject(const Allocator& allocator) : members_(allocator) {}
  template <class It>
  JsonObject(It first, It last, const Allocator& allocator = Allocator()) : members_(allocator) {
    for (; first != last; ++first) insert(value_type(*first));
  }
  JsonObject(std::initializer_list<value_type> members, const Allocator& allocator = Allocator())
      : JsonObject(members.begin(), members.end(), allocator) {}

  iterator begin() noexcept { return members_.begin(); }
  iterator end() noexcept { return members_.end(); }
  const_iterator begin() const noexcept { return members_.begin(); }
  const_iterator end() const noexcept { return members_.end(); }
  const_iterator cbegin() const noexcept { return members_.cbegin(); }
  const_iterator cend() const noexcept { return members_.cend(); }

  size_type size() const noexcept { return members_.size(); }
  bool empty() const noexcept { return members_.empty(); }
  size_type max_size() const noexcept { return std::min<size_type>(members_.max_size(), UINT32_MAX - 1); }
  void reserve(size_type count) { members_.reserve(count); }
  void clear() noexcept {
    members_.clear();
    slots_.clear();
  }

  iterator find(std::string_view key) {
    const size_type place = Place(key);
    return place == kNowhere ? end() : begin() + static_cast<difference_type>(place);
  }
  const_iterator find(std::string_view key) const {
    const size_type place = Place(key);
    return place == kNowhere ? end() : begin() + static_cast<difference_type>(place);
  }
  size_type count(std::string_view key) const { return Place(key) == kNowhere ? 0 : 1; }
  bool contains(std::string_view key) const { return Place(key) != kNowhere; }

  T& at(std::string_view key) { return const_cast<T&>(std::as_const(*this).at(key)); }
  const T& at(std::string_view key) const {
    const size_type place = Place(key);
    if (place == kNowhere) throw std::out_of_range("key not found");
    return members_[place].second;
  }
  T& operator[](std::string_view key) { return emplace(key, T{}).first->second; }
  const T& operator[](std::string_view key) const { return at(key); }

  // A name that is there already keeps its place and its value.
  template <class KeyLike>
  std::pair<iterator, bool> emplace(KeyLike&& key, T&& value) {
    if (const size_type place = Place(std::string_view(key)); place != kNowhere) return {begin() + place, false};
    members_.emplace_back(Key(std::forward<KeyLike>(key)), std::move(value));
    Indexed();
    return {std::prev(end()), true};
  }
  std::pair<iterator, bool> insert(value_type&& member) { return emplace(member.first, std::move(member.second)); }
  std::pair<iterator, bool> insert(const value_type& member) { return emplace(member.first, T(member.second)); }
  template <class It>
  void insert(It first, It last) {
    for (; first != last; ++first) insert(*first);
  }

  size_type erase(std::string_view key) {
    const size_type place = Place(key);
    if (place == kNowhere) return 0;
    erase(begin() + place);
    return 1;
  }
  iterator erase(iterator position) { return erase(position, std::next(position)); }
  iterator erase(iterator first, iterator last) {
    const auto offset = first - begin();
    const auto removed = last - first;
    if (removed == 0) return first;
    // The names are const, so each member that moves up is made again in its new place.
    for (auto it = first; it + removed != end(); ++it) {
      it->~value_type();
      new (&*it) value_type(std::move(*(it + removed)));
    }
    members_.resize(size() - static_cast<size_type>(removed));
    slots_.clear();
    if (size() > kIndexFrom) Reindex();
    return begin() + offset;
  }

  void swap(JsonObject& other) noexcept {
    members_.swap(other.members_);
    slots_.swap(other.slots_);
  }

  friend bool operator==(const JsonObject& a, const JsonObject& b) { return a.members_ == b.members_; }
  friend auto operator<=>(const JsonObject& a, const JsonObject& b) { return a.members_ <=> b.members_; }

 private:
  static constexpr size_type kNowhere = static_cast<size_type>(-1);
  // A search through this many is cheaper than keeping an index.
  static constexpr size_type kIndexFrom = 8;

  static std::size_t Hash(std::string_view key) { return std::hash<std::string_view>{}(key); }

  size_type Place(std::string_view key) const {
    if (slots_.empty()) {
      for (size_type i = 0; i < size(); ++i) {
        if (std::string_view(members_[i].first) == key) return i;
      }
      return kNowhere;
    }
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = Hash(key) & mask; slots_[slot] != 0; slot = (slot + 1) & mask) {
      if (std::string_view(members_[slots_[slot] - 1].first) == key) return slots_[slot] - 1;
    }
    return kNowhere;
  }

  // Files the last member under its name, and grows the index before it is half full.
  void Indexed() {
    if (size() <= kIndexFrom) return;
    if (slots_.empty() || size() * 2 > slots_.size()) return Reindex();
    File(size() - 1);
  }

  void Reindex() {
    slots_.assign(std::bit_ceil(std::max<size_type>(32, size() * 4)), 0);
    for (size_type i = 0; i < size(); ++i) File(i);
  }

  void File(size_type place) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = Hash(members_[place].first) & mask;
    while (slots_[slot] != 0) slot = (slot + 1) & mask;
    slots_[slot] = static_cast<std::uint32_t>(place + 1);
  }

  Container members_;
  // Each holds a member's place plus one, or 0 when free. Empty while there are few members.
  std::vector<std::uint32_t> slots_;
};

}  // namespace JsonDetail
