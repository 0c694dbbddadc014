// Records by number, walked in the order of the numbers as a std::map walks
// them. The records stand side by side in blocks in the order they were made
// (a file makes them mostly in number order), so an hourly walk reads memory
// in turn instead of chasing a tree from node to node. A record never moves
// once made: references to it stay good when others are made after it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

template <class T>
class NumberTable {
 public:
  using key_type = int;
  using mapped_type = T;
  using value_type = std::pair<const int, T>;
  using size_type = std::size_t;

  template <bool kConst>
  class Iter {
   public:
    using iterator_category = std::bidirectional_iterator_tag;
    using value_type = NumberTable::value_type;
    using difference_type = std::ptrdiff_t;
    using pointer = std::conditional_t<kConst, const value_type*, value_type*>;
    using reference = std::conditional_t<kConst, const value_type&, value_type&>;

    Iter() = default;
    explicit Iter(value_type* const* at) : at_(at) {}
    operator Iter<true>() const { return Iter<true>(at_); }
    reference operator*() const { return **at_; }
    pointer operator->() const { return *at_; }
    Iter& operator++() {
      ++at_;
      return *this;
    }
    Iter operator++(int) {
      Iter old = *this;
      ++at_;
      return old;
    }
    Iter& operator--() {
      --at_;
      return *this;
    }
    Iter operator--(int) {
      Iter old = *this;
      --at_;
      return old;
    }
    bool operator==(const Iter&) const = default;

   private:
    value_type* const* at_ = nullptr;
  };
  using iterator = Iter<false>;
  using const_iterator = Iter<true>;

  NumberTable() = default;
  NumberTable(const NumberTable& other) {
    for (const value_type& entry : other) Make(Position(entry.first), entry.first, entry.second);
  }
  NumberTable& operator=(const NumberTable& other) {
    if (this != &other) {
      NumberTable copy(other);
      *this = std::move(copy);
    }
    return *this;
  }
  // A moved block keeps its storage, so the records keep their addresses.
  NumberTable(NumberTable&&) noexcept = default;
  NumberTable& operator=(NumberTable&&) noexcept = default;

  // The record of that number, made (default) when none stands there.
  T& operator[](int number) {
    const std::size_t at = Position(number);
    if (at < numbers_.size() && numbers_[at] == number) return entries_[at]->second;
    return Make(at, number);
  }

  // The record of that number or nullptr; never makes one.
  T* Find(int number) {
    const std::size_t at = Position(number);
    return at < numbers_.size() && numbers_[at] == number ? &entries_[at]->second : nullptr;
  }
  const T* Find(int number) const { return const_cast<NumberTable*>(this)->Find(number); }

  // As Find, trying first the place `hint` (a position in number order) and
  // leaving there the place after the record found: a walk in about the
  // order of the numbers searches only where the two part.
  T* FindNear(int number, std::size_t& hint) {
    std::size_t at = hint;
    if (at >= numbers_.size() || numbers_[at] != number) at = Position(number);
    if (at >= numbers_.size() || numbers_[at] != number) return nullptr;
    hint = at + 1;
    return &entries_[at]->second;
  }

  T& at(int number) {
    if (T* found = Find(number)) return *found;
    throw std::out_of_range("NumberTable::at");
  }
  const T& at(int number) const { return const_cast<NumberTable*>(this)->at(number); }

  iterator find(int number) {
    const std::size_t at = Position(number);
    return at < numbers_.size() && numbers_[at] == number ? iterator(entries_.data() + at) : end();
  }
  const_iterator find(int number) const { return const_cast<NumberTable*>(this)->find(number); }
  size_type count(int number) const { return Find(number) ? 1 : 0; }

  // Room for about `more` records to be made next, in one block: a reader that
  // knows how many records a file holds wastes no half-empty blocks on them.
  void reserve(size_type more) {
    more = std::min(more, kLargestReservedBlock);
    numbers_.reserve(numbers_.size() + more);
    entries_.reserve(entries_.size() + more);
    const bool fits = !blocks_.empty() && blocks_.back().capacity() - blocks_.back().size() >= more;
    next_block_ = fits ? 0 : more;
  }

  size_type size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() {
    numbers_.clear();
    entries_.clear();
    blocks_.clear();
    next_block_ = 0;
  }

  iterator begin() { return iterator(entries_.data()); }
  iterator end() { return iterator(entries_.data() + entries_.size()); }
  const_iterator begin() const { return const_iterator(entries_.data()); }
  const_iterator end() const { return const_iterator(entries_.data() + entries_.size()); }

 private:
  // Blocks start small (most tables made by a rule hold a room or two) and
  // grow with the table.
  static constexpr std::size_t kSmallestBlock = 4;
  static constexpr std::size_t kLargestBlock = 64;
  // A hint is only a hint: a file that claims more records gets no more at once.
  static constexpr std::size_t kLargestReservedBlock = 4096;

  std::size_t Position(int number) const {
    return std::lower_bound(numbers_.begin(), numbers_.end(), number) - numbers_.begin();
  }

  // Doubles when full: reserve(size + 1) gets exactly that much, so every
  // insert would move the whole vector.
  template <class V>
  static void RoomForOneMore(V& v) {
    if (v.size() == v.capacity()) v.reserve(std::max<std::size_t>(8, 2 * v.size()));
  }

  template <class... Args>
  T& Make(std::size_t at, int number, Args&&... args) {
    if (blocks_.empty() || blocks_.back().size() == blocks_.back().capacity() || next_block_ > 0) {
      std::vector<value_type> block;
      if (next_block_ > 0)
        block.reserve(std::max(next_block_, kSmallestBlock));
      else
        block.reserve(std::clamp(entries_.size(), kSmallestBlock, kLargestBlock));
      next_block_ = 0;
      blocks_.push_back(std::move(block));
    }
    // Room first: nothing may throw once the record stands in its block.
    RoomForOneMore(numbers_);
    RoomForOneMore(entries_);
    // A block never grows past the room it was given, so nothing in it moves.
    std::vector<value_type>& block = blocks_.back();
    block.emplace_back(std::piecewise_construct, std::forward_as_tuple(number),
                       std::forward_as_tuple(std::forward<Args>(args)...));
    numbers_.insert(numbers_.begin() + at, number);
    entries_.insert(entries_.begin() + at, &block.back());
    return block.back().second;
  }

  std::vector<int> numbers_;          // sorted
  std::vector<value_type*> entries_;  // entries_[i]->first == numbers_[i]
  std::vector<std::vector<value_type>> blocks_;
  size_type next_block_ = 0;  // the size of the next block, when reserved
};
