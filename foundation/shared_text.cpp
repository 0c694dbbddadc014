// The shared texts and their word table: an open-addressed table of the live
// short texts, each text removed again when its last copy goes.
#include "foundation/shared_text.h"

#include <functional>
#include <ostream>
#include <vector>

namespace {

bool IsWord(std::size_t size) { return size <= kSharedTextWordMax; }

std::uint32_t HashOf(std::string_view text) {
  return static_cast<std::uint32_t>(std::hash<std::string_view>{}(text));
}

}  // namespace

// Never destroyed: texts in other static records may go after it at exit.
struct SharedTextWords {
  std::vector<void*> slots = std::vector<void*>(1024, nullptr);
  std::size_t count = 0;
};

namespace {

SharedTextWords& Words() {
  static SharedTextWords* words = new SharedTextWords;
  return *words;
}

}  // namespace

const std::string& SharedText::Empty() {
  static const std::string* empty = new std::string;
  return *empty;
}

std::size_t SharedText::WordCount() { return Words().count; }

SharedText::Rep* SharedText::Make(std::string_view text) {
  if (text.empty()) return nullptr;
  if (!IsWord(text.size())) return new Rep{std::string(text)};
  SharedTextWords& w = Words();
  const std::uint32_t hash = HashOf(text);
  std::size_t mask = w.slots.size() - 1;
  std::size_t i = hash & mask;
  for (; w.slots[i] != nullptr; i = (i + 1) & mask) {
    Rep* r = static_cast<Rep*>(w.slots[i]);
    if (r->hash == hash && r->text == text) {
      ++r->refs;
      return r;
    }
  }
  Rep* made = new Rep{std::string(text), 1, hash};
  if (2 * (w.count + 1) > w.slots.size()) {
    // Grow and place every word anew.
    std::vector<void*> old(w.slots.size() * 2, nullptr);
    old.swap(w.slots);
    mask = w.slots.size() - 1;
    for (void* p : old) {
      if (p == nullptr) continue;
      std::size_t j = static_cast<Rep*>(p)->hash & mask;
      while (w.slots[j] != nullptr) j = (j + 1) & mask;
      w.slots[j] = p;
    }
    i = hash & mask;
    while (w.slots[i] != nullptr) i = (i + 1) & mask;
  }
  w.slots[i] = made;
  ++w.count;
  return made;
}

SharedText::Rep* SharedText::Make(std::string&& text) {
  if (IsWord(text.size())) return Make(std::string_view(text));
  return new Rep{std::move(text)};
}

void SharedText::Free(Rep* rep) {
  if (IsWord(rep->text.size())) {
    // Out of the table, the run after it moved back so that no probe breaks.
    SharedTextWords& w = Words();
    const std::size_t mask = w.slots.size() - 1;
    std::size_t i = rep->hash & mask;
    while (w.slots[i] != rep) i = (i + 1) & mask;
    std::size_t j = i;
    for (;;) {
      j = (j + 1) & mask;
      if (w.slots[j] == nullptr) break;
      const std::size_t home = static_cast<Rep*>(w.slots[j])->hash & mask;
      // The entry at j may fill the hole at i unless its home lies in (i, j].
      const bool stays = i <= j ? (i < home && home <= j) : (i < home || home <= j);
      if (stays) continue;
      w.slots[i] = w.slots[j];
      i = j;
    }
    w.slots[i] = nullptr;
    --w.count;
  }
  delete rep;
}

SharedText& SharedText::operator+=(std::string_view tail) {
  if (tail.empty()) return *this;
  std::string joined;
  joined.reserve(size() + tail.size());
  joined += str();
  joined += tail;
  return Set(Make(std::move(joined)));
}

std::ostream& operator<<(std::ostream& out, const SharedText& text) { return out << text.str(); }
