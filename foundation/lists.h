#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>

// A list is its entries from index 0, kept side by side, with a separate
// count beside it in the record. Entries at or past the count are stale (a
// removal leaves the old last entry behind) and must stay invisible: walk
// i < count, never over the stored entries themselves. Reads are const and
// never grow the list; only Write grows it.
template <class T>
class List {
 public:
  List() = default;
  List(const List& other) {
    if (other.size() == 0) return;
    block_ = Allocate(other.size());
    std::uninitialized_copy_n(other.Entries(), other.size(), Entries());
    block_->size = other.block_->size;
  }
  List& operator=(const List& other) {
    if (this != &other) {
      List copy(other);
      std::swap(block_, copy.block_);
    }
    return *this;
  }
  List(List&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
  List& operator=(List&& other) noexcept {
    if (this != &other) {
      Free();
      block_ = std::exchange(other.block_, nullptr);
    }
    return *this;
  }
  ~List() { Free(); }

  // The entry at index, or a default one where none was ever written. Never grows.
  const T& operator[](int index) const {
    static const T none{};
    if (index < 0 || static_cast<std::size_t>(index) >= size()) return none;
    return Entries()[index];
  }

  // The entry at index to be written, the list grown with default entries up
  // to it. A negative index names no entry: its writes are dropped.
  T& Write(int index) {
    if (index < 0) {
      static T nowhere;
      nowhere = T();
      return nowhere;
    }
    if (static_cast<std::size_t>(index) >= size()) Grow(static_cast<std::size_t>(index) + 1);
    return Entries()[index];
  }

  // The stored entry at index; throws std::out_of_range past the stored entries.
  const T& at(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= size()) throw std::out_of_range("List::at");
    return Entries()[index];
  }

  // Stored entries, stale ones included (not the list's count).
  std::size_t size() const { return block_ ? block_->size : 0; }
  bool empty() const { return size() == 0; }
  void clear() { Free(); }

  bool operator==(const List& other) const {
    return size() == other.size() && std::equal(Entries(), Entries() + size(), other.Entries());
  }

 private:
  // One pointer in the record; the entries follow their count in one block.
  struct Block {
    std::uint32_t size;
    std::uint32_t capacity;
  };
  static_assert(alignof(T) <= sizeof(Block));

  T* Entries() const { return block_ ? reinterpret_cast<T*>(block_ + 1) : nullptr; }
  static Block* Allocate(std::size_t capacity) {
    Block* b = static_cast<Block*>(::operator new(sizeof(Block) + capacity * sizeof(T)));
    b->size = 0;
    b->capacity = static_cast<std::uint32_t>(capacity);
    return b;
  }
  void Grow(std::size_t n) {
    if (!block_ || n > block_->capacity) {
      Block* b = Allocate(std::max<std::size_t>(n, 2 * size()));
      T* to = reinterpret_cast<T*>(b + 1);
      if (block_) {
        std::uninitialized_move_n(Entries(), size(), to);
        b->size = block_->size;
        Free();
      }
      block_ = b;
    }
    std::uninitialized_value_construct(Entries() + size(), Entries() + n);
    block_->size = static_cast<std::uint32_t>(n);
  }
  void Free() {
    if (!block_) return;
    std::destroy_n(Entries(), size());
    ::operator delete(block_);
    block_ = nullptr;
  }

  Block* block_ = nullptr;
};

// Writes value at index count and raises the count.
template <class T>
void ListAppend(List<T>& list, int& count, std::type_identity_t<T> value) {
  if (count < 0) count = 0;
  list.Write(count) = std::move(value);
  ++count;
}

// Removes the entry at index: later entries move down one place and the count
// falls by one. An index below 0 or at/after the count changes nothing.
// True when something was removed.
template <class T>
bool ListRemove(List<T>& list, int& count, int index) {
  if (index < 0 || index >= count) return false;
  for (int j = index; j < count - 1; ++j) list.Write(j) = list[j + 1];
  --count;
  return true;
}

// The entry at index, or T() when the index is outside 0..count-1 or was
// never written. Never grows the list.
template <class T>
T ListGet(const List<T>& list, int count, int index) {
  if (index < 0 || index >= count) return T();
  return list[index];
}

// The first index below count whose entry equals value; -1 when none.
template <class T>
int ListIndexOf(const List<T>& list, int count, const T& value) {
  for (int i = 0; i < count; ++i)
    if (list[i] == value) return i;
  return -1;
}

// Copies entries 0..count-1 of source into dest (entries of dest past count
// stay, hidden by the copied count). The entries may be of another type that
// converts (a record's shared texts into a character's own strings).
template <class T, class S>
void ListCopy(List<T>& dest, const List<S>& source, int count) {
  for (int i = 0; i < count; ++i) dest.Write(i) = source[i];
}
