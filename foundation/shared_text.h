#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

// An immutable world text one pointer wide: empty costs nothing, a copy shares
// the text (an instance shares its prototype's names and descriptions), and
// every live text up to kSharedTextWordMax bytes exists once, so the many
// "yes", "normal", type words and flags share one copy. It reads as a const
// std::string&. The count is plain: the server is single-threaded.
constexpr std::size_t kSharedTextWordMax = 32;

class SharedText {
 public:
  SharedText() = default;
  SharedText(const SharedText& other) : rep_(other.rep_) {
    if (rep_) ++rep_->refs;
  }
  SharedText(SharedText&& other) noexcept : rep_(std::exchange(other.rep_, nullptr)) {}
  SharedText(std::string_view text) : rep_(Make(text)) {}
  SharedText(const std::string& text) : rep_(Make(text)) {}
  SharedText(std::string&& text) : rep_(Make(std::move(text))) {}
  SharedText(const char* text) : rep_(Make(std::string_view(text))) {}
  ~SharedText() { Release(rep_); }

  SharedText& operator=(const SharedText& other) {
    if (other.rep_) ++other.rep_->refs;
    Release(std::exchange(rep_, other.rep_));
    return *this;
  }
  SharedText& operator=(SharedText&& other) noexcept {
    if (this != &other) Release(std::exchange(rep_, std::exchange(other.rep_, nullptr)));
    return *this;
  }
  SharedText& operator=(std::string_view text) { return Set(Make(text)); }
  SharedText& operator=(const std::string& text) { return Set(Make(text)); }
  SharedText& operator=(std::string&& text) { return Set(Make(std::move(text))); }
  SharedText& operator=(const char* text) { return Set(Make(std::string_view(text))); }

  // A changed text is a new text (the old one may be shared).
  SharedText& operator+=(std::string_view tail);
  SharedText& operator+=(char c) { return *this += std::string_view(&c, 1); }
  void clear() { Release(std::exchange(rep_, nullptr)); }

  const std::string& str() const { return rep_ ? rep_->text : Empty(); }
  operator const std::string&() const { return str(); }
  operator std::string_view() const { return str(); }

  std::size_t size() const { return str().size(); }
  std::size_t length() const { return str().size(); }
  bool empty() const { return rep_ == nullptr; }
  const char* c_str() const { return str().c_str(); }
  const char* data() const { return str().data(); }
  char operator[](std::size_t i) const { return str()[i]; }
  char front() const { return str().front(); }
  char back() const { return str().back(); }
  std::string::const_iterator begin() const { return str().begin(); }
  std::string::const_iterator end() const { return str().end(); }
  template <class... A>
  std::size_t find(A&&... a) const {
    return str().find(std::forward<A>(a)...);
  }
  template <class... A>
  std::size_t rfind(A&&... a) const {
    return str().rfind(std::forward<A>(a)...);
  }
  template <class... A>
  std::string substr(A&&... a) const {
    return str().substr(std::forward<A>(a)...);
  }
  template <class... A>
  int compare(A&&... a) const {
    return str().compare(std::forward<A>(a)...);
  }

  // Two copies of one text (or two equal short ones) share one store.
  bool SharesWith(const SharedText& other) const { return rep_ == other.rep_; }

  // Found only beside a SharedText, so that comparisons and joins of plain
  // strings never see them.
  friend bool operator==(const SharedText& a, const SharedText& b) {
    return a.SharesWith(b) || a.str() == b.str();
  }
  friend bool operator==(const SharedText& a, const std::string& b) { return a.str() == b; }
  friend bool operator==(const SharedText& a, std::string_view b) { return a.str() == b; }
  friend bool operator==(const SharedText& a, const char* b) { return a.str() == b; }
  friend auto operator<=>(const SharedText& a, const SharedText& b) { return a.str() <=> b.str(); }

  friend std::string operator+(const SharedText& a, const SharedText& b) {
    return a.str() + b.str();
  }
  friend std::string operator+(const SharedText& a, const std::string& b) { return a.str() + b; }
  friend std::string operator+(const SharedText& a, const char* b) { return a.str() + b; }
  friend std::string operator+(const SharedText& a, char b) { return a.str() + b; }
  friend std::string operator+(const std::string& a, const SharedText& b) { return a + b.str(); }
  friend std::string operator+(std::string&& a, const SharedText& b) {
    a += b.str();
    return std::move(a);
  }
  friend std::string operator+(const char* a, const SharedText& b) { return a + b.str(); }
  friend std::string operator+(char a, const SharedText& b) { return a + b.str(); }

  friend std::ostream& operator<<(std::ostream& out, const SharedText& text);

  // Live short texts in the word table (for the tests).
  static std::size_t WordCount();

 private:
  struct Rep {
    std::string text;
    std::uint32_t refs = 1;
    std::uint32_t hash = 0;  // kept for the words only
  };

  static const std::string& Empty();
  static Rep* Make(std::string_view text);
  static Rep* Make(std::string&& text);
  static void Release(Rep* rep) {
    if (rep && --rep->refs == 0) Free(rep);
  }
  static void Free(Rep* rep);
  SharedText& Set(Rep* rep) {
    Release(std::exchange(rep_, rep));
    return *this;
  }

  Rep* rep_ = nullptr;
};
