#pragma once

#include <memory>

// A part of a record that most records never use (the portal, container and
// vessel parts of an object): held only once something writes it. Every read
// is const and never makes it: absent, it reads as a default part. Only
// Write() (or assigning a value) makes it. It copies as the value it stands for.
template <class T>
class OptionalPart {
 public:
  OptionalPart() = default;
  OptionalPart(const OptionalPart& other)
      : part_(other.part_ ? std::make_unique<T>(*other.part_) : nullptr) {}
  OptionalPart& operator=(const OptionalPart& other) {
    if (this == &other) return *this;
    if (!other.part_)
      part_.reset();
    else if (part_)
      *part_ = *other.part_;
    else
      part_ = std::make_unique<T>(*other.part_);
    return *this;
  }
  OptionalPart(OptionalPart&&) noexcept = default;
  OptionalPart& operator=(OptionalPart&&) noexcept = default;
  OptionalPart& operator=(const T& value) {
    Write() = value;
    return *this;
  }

  const T* operator->() const { return &Read(); }
  const T& operator*() const { return Read(); }
  operator const T&() const { return Read(); }

  // The part to write, made (default) when absent.
  T& Write() {
    if (!part_) part_ = std::make_unique<T>();
    return *part_;
  }

  // True once something wrote the part.
  bool stored() const { return part_ != nullptr; }

 private:
  const T& Read() const {
    static const T none{};
    return part_ ? *part_ : none;
  }

  std::unique_ptr<T> part_;
};
