#pragma once

#include <cstdint>
#include <string_view>

namespace aurelith::nrbf {

/// Takes little-endian values from the front of some bytes, which must outlive it. Throws
/// `FormatError` rather than read past their end.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : _rest(bytes) {}

  std::string_view Bytes(std::size_t count);
  std::uint8_t Byte() { return static_cast<std::uint8_t>(Bytes(1).front()); }
  std::int32_t Int32();
  float Single();

  /// A 32-bit integer that must not be negative.
  std::int32_t Count();

  /// A text with its length before it.
  std::string_view Text();

 private:
  std::string_view _rest;
};

}  // namespace aurelith::nrbf
