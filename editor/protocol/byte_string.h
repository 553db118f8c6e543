#pragma once
// A fixed-capacity byte string for the protocol's texts, blocks and packets.
// Appending never writes past the capacity: bytes beyond it are counted but
// not kept, so a packet that grows too long can still report its true
// length, and callers that send check size() against the capacity first.
#include <cstdint>

namespace orvex {

template <int Capacity>
class ByteString {
 public:
  static constexpr int kCapacity = Capacity;

  void clear() { size_ = 0; }

  void append(std::uint8_t byte) {
    if (size_ < Capacity) bytes_[size_] = byte;
    ++size_;
  }
  void append(const std::uint8_t* bytes, int count) {
    for (int i = 0; i < count; ++i) append(bytes[i]);
  }
  // A zero-terminated text, without its terminator.
  void append(const char* text) {
    while (*text) append(static_cast<std::uint8_t>(*text++));
  }
  template <int Other>
  void append(const ByteString<Other>& other) {
    append(other.data(), other.storedSize());
  }

  // Bytes appended since the last clear, kept or not.
  int size() const { return size_; }
  bool overflowed() const { return size_ > Capacity; }
  int storedSize() const { return size_ < Capacity ? size_ : Capacity; }
  const std::uint8_t* data() const { return bytes_; }
  std::uint8_t operator[](int i) const { return bytes_[i]; }

 private:
  std::uint8_t bytes_[Capacity] = {};
  int size_ = 0;
};

}  // namespace orvex
