#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

// A list is its entries from index 0, kept side by side, with a separate
// count beside it in the record. Entries at or past the count are stale (a
// removal leaves the old last entry behind) and must stay invisible: walk
// i < count, never over the stored entries themselves.
template <class T>
class List {
 public:
  // The entry at index, growing the list with default entries up to it as a
  // write needs. A negative index names no entry: its writes are dropped.
  T& operator[](int index) {
    if (index < 0) {
      static T nowhere;
      nowhere = T();
      return nowhere;
    }
    if (static_cast<std::size_t>(index) >= entries_.size()) entries_.resize(index + 1);
    return entries_[index];
  }

  // The entry at index, or a default one where none was ever written. Never grows.
  const T& operator[](int index) const {
    static const T none{};
    if (index < 0 || static_cast<std::size_t>(index) >= entries_.size()) return none;
    return entries_[index];
  }

  // The stored entry at index; throws std::out_of_range past the stored entries.
  const T& at(int index) const { return entries_.at(static_cast<std::size_t>(index)); }

  // Stored entries, stale ones included (not the list's count).
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() { entries_.clear(); }

  bool operator==(const List&) const = default;

 private:
  std::vector<T> entries_;
};

// Writes value at index count and raises the count.
template <class T>
void ListAppend(List<T>& list, int& count, std::type_identity_t<T> value) {
  if (count < 0) count = 0;
  list[count] = std::move(value);
  ++count;
}

// Removes the entry at index: later entries move down one place and the count
// falls by one. An index below 0 or at/after the count changes nothing.
// True when something was removed.
template <class T>
bool ListRemove(List<T>& list, int& count, int index) {
  if (index < 0 || index >= count) return false;
  for (int j = index; j < count - 1; ++j) list[j] = list[j + 1];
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
  for (int i = 0; i < count; ++i) dest[i] = source[i];
}
