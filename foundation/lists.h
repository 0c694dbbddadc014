#pragma once

#include <map>

// A list is a std::map<int, T> used as an array from index 0 with a separate
// count beside it. Entries at or past the count are stale (a removal leaves
// the old last entry behind) and must stay invisible: walk i < count, never
// over the map itself.

// Writes value at index count and raises the count.
template <class T>
void ListAppend(std::map<int, T>& list, int& count, const T& value) {
  if (count < 0) count = 0;
  list[count] = value;
  ++count;
}

// Removes the entry at index: later entries move down one place and the count
// falls by one. An index below 0 or at/after the count changes nothing.
// True when something was removed.
template <class T>
bool ListRemove(std::map<int, T>& list, int& count, int index) {
  if (index < 0 || index >= count) return false;
  for (int j = index; j < count - 1; ++j) list[j] = list[j + 1];
  --count;
  return true;
}

// The entry at index, or T() when the index is outside 0..count-1 or was
// never written. Never inserts.
template <class T>
T ListGet(const std::map<int, T>& list, int count, int index) {
  if (index < 0 || index >= count) return T();
  auto it = list.find(index);
  return it == list.end() ? T() : it->second;
}

// The first index below count whose entry equals value; -1 when none.
template <class T>
int ListIndexOf(const std::map<int, T>& list, int count, const T& value) {
  for (int i = 0; i < count; ++i) {
    auto it = list.find(i);
    if (it != list.end() ? it->second == value : T() == value) return i;
  }
  return -1;
}

// Copies entries 0..count-1 of source into dest (entries of dest past count
// stay, hidden by the copied count).
template <class T>
void ListCopy(std::map<int, T>& dest, const std::map<int, T>& source, int count) {
  for (int i = 0; i < count; ++i) {
    auto it = source.find(i);
    dest[i] = it == source.end() ? T() : it->second;
  }
}
