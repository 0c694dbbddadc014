#pragma once

#include <memory>

// A part of a record that most records never use (the portal, container and
// vessel parts of an object): stored only once something writes it. Absent, it
// reads as a default part; a write through a non-const access makes it. It
// copies and compares as the value it stands for.
template <class T>
class Part {
 public:
  Part() = default;
  Part(const Part& other) : part_(other.part_ ? std::make_unique<T>(*other.part_) : nullptr) {}
  Part& operator=(const Part& other) {
    if (this == &other) return *this;
    if (!other.part_)
      part_.reset();
    else if (part_)
      *part_ = *other.part_;
    else
      part_ = std::make_unique<T>(*other.part_);
    return *this;
  }
  Part(Part&&) noexcept = default;
  Part& operator=(Part&&) noexcept = default;
  Part& operator=(const T& value) {
    Write() = value;
    return *this;
  }

  const T* operator->() const { return &Read(); }
  T* operator->() { return &Write(); }
  const T& operator*() const { return Read(); }
  T& operator*() { return Write(); }
  operator const T&() const { return Read(); }
  operator T&() { return Write(); }

  // True once something wrote the part.
  bool stored() const { return part_ != nullptr; }

 private:
  const T& Read() const {
    static const T none{};
    return part_ ? *part_ : none;
  }
  T& Write() {
    if (!part_) part_ = std::make_unique<T>();
    return *part_;
  }

  std::unique_ptr<T> part_;
};
