/*
 * Decodes numbers and texts by cutting bytes off the front of a view. The other readers go through
 * `Bytes`, so its one length check covers them, and the texts returned are views of the caller's
 * bytes, not copies.
 */
#include "app/playlists/nrbf/ByteReader.h"

#include <bit>

#include "app/playlists/nrbf/Format.h"

namespace aurelith::nrbf {

std::string_view ByteReader::Bytes(std::size_t count) {
  if (count > _rest.size()) throw FormatError("the stream ends too early");
  const auto bytes = _rest.substr(0, count);
  _rest.remove_prefix(count);
  return bytes;
}

std::int32_t ByteReader::Int32() {
  std::uint32_t value = 0;
  // The bytes 2C 01 00 00 give 44 + 1 * 256 = 300. The sum is unsigned so that the top byte may
  // reach the sign bit.
  for (int shift = 0; shift < 32; shift += 8) value |= std::uint32_t{Byte()} << shift;
  return static_cast<std::int32_t>(value);
}

float ByteReader::Single() { return std::bit_cast<float>(Int32()); }

std::int32_t ByteReader::Count() {
  const auto count = Int32();
  if (count < 0) throw FormatError("a count is negative");
  return count;
}

std::string_view ByteReader::Text() {
  constexpr int kMostLengthBytes = 5;
  std::uint64_t length = 0;
  for (int i = 0; i < kMostLengthBytes; ++i) {
    const std::uint64_t byte = Byte();
    // Low bits come first: AC 02 gives 44 + (2 << 7) = 300. Five groups of seven bits can exceed
    // 32 bits, hence the 64-bit sum and the range check.
    length |= byte % kLengthContinues << i * kLengthBits;
    if (byte < kLengthContinues && length <= INT32_MAX) return Bytes(length);
  }
  throw FormatError("a text's length is out of range");
}

}  // namespace aurelith::nrbf
