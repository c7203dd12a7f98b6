/*
 * Builds a .NET binary-formatted stream in memory. Writing an object puts references in its
 * members and queues the objects behind them, and `Write` works through that queue until it is
 * empty; texts are the exception and stand in place at their first use. Ids are handed out in
 * order of first reference, and maps keyed by address turn later uses into references, so shared
 * objects and cycles end after one record each.
 */
#include "app/playlists/nrbf/StreamWriter.h"

#include <bit>

namespace aurelith::nrbf {

std::string StreamWriter::Write(std::string_view libraryName, const ObjectWriter& writeRoot) {
  constexpr Id kNoHeaders = -1;
  Byte(RecordType::SerializedStreamHeader);
  for (const auto value : {kRootId, kNoHeaders, kMajorVersion, kMinorVersion}) Int32(value);
  Byte(RecordType::BinaryLibrary);
  Int32(kLibraryId);
  LengthPrefixed(libraryName);

  writeRoot(kRootId);
  for (; !_waiting.empty(); _waiting.pop_front()) {
    // Writing an object may queue more. Adding to the end of a deque leaves references to its
    // elements valid, and the entry is removed only after its function has returned.
    const auto& [id, write] = _waiting.front();
    write(id);
  }
  Byte(RecordType::MessageEnd);
  return std::move(_bytes);
}

void StreamWriter::BeginInstance(Id id, const ClassDescription& description) {
  // Descriptions are told apart by address, not content. Later instances give the id of the first
  // one, which has already been written with the class's layout.
  const auto [first, isFirst] = _firstInstances.try_emplace(&description, id);
  if (isFirst) {
    Byte(description.isSystemClass ? RecordType::SystemClassWithMembersAndTypes
                                   : RecordType::ClassWithMembersAndTypes);
    Int32(id);
    Describe(description);
  } else {
    Byte(RecordType::ClassWithId);
    Int32(id);
    Int32(first->second);
  }
}

// Names, types and details form three separate runs, in the order in which `ReadLayout` takes
// them, so the loops cannot be merged.
void StreamWriter::Describe(const ClassDescription& description) {
  LengthPrefixed(description.name);
  Int32(static_cast<std::int32_t>(description.members.size()));
  for (const auto& member : description.members) LengthPrefixed(member.name);
  for (const auto& member : description.members) Byte(member.type);
  for (const auto& member : description.members) {
    if (member.type == BinaryType::Primitive) Byte(member.primitive);
    if (!member.className.empty()) LengthPrefixed(member.className);
    if (member.type == BinaryType::Class) Int32(kLibraryId);
  }
  if (!description.isSystemClass) Int32(kLibraryId);
}

void StreamWriter::BeginArray(Id id, const ClassDescription& element, std::size_t length) {
  constexpr std::int32_t kRank = 1;
  Byte(RecordType::BinaryArray);
  Int32(id);
  Byte(BinaryArrayType::Single);
  Int32(kRank);
  Int32(static_cast<std::int32_t>(length));
  Byte(element.isSystemClass ? BinaryType::SystemClass : BinaryType::Class);
  LengthPrefixed(element.name);
  if (!element.isSystemClass) Int32(kLibraryId);
}

void StreamWriter::Int32(std::int32_t value) {
  // The cast in `Byte` keeps the low eight bits of each shifted value: 300 becomes 2C 01 00 00.
  for (int shift = 0; shift < 32; shift += 8) Byte(value >> shift);
}

void StreamWriter::Single(float value) { Int32(std::bit_cast<std::int32_t>(value)); }

void StreamWriter::Nulls(std::size_t count) {
  // The short form holds its count in one byte, so 255 nulls take two bytes and 256 take five. A
  // count of zero writes nothing.
  if (count > UINT8_MAX) {
    Byte(RecordType::ObjectNullMultiple);
    Int32(static_cast<std::int32_t>(count));
  } else if (count > 1) {
    Byte(RecordType::ObjectNullMultiple256);
    Byte(count);
  } else if (count == 1) {
    Byte(RecordType::ObjectNull);
  }
}

void StreamWriter::Text(const OptionalText& text) {
  if (!IsFirstUse(text.IsSet() ? &text.Text() : nullptr)) return;
  Byte(RecordType::BinaryObjectString);
  // This must be the id that `IsFirstUse` has just noted for the text, so nothing may take an id
  // in between.
  Int32(_nextId++);
  LengthPrefixed(text);
}

void StreamWriter::Owned(ObjectWriter write) {
  // The reference and the queued record must carry the same id, so the counter moves on only in
  // the second line.
  Refer(_nextId);
  _waiting.emplace_back(_nextId++, std::move(write));
}

void StreamWriter::Shared(const void* address, ObjectWriter write) {
  if (IsFirstUse(address)) Owned(std::move(write));
}

// A new address is noted under `_nextId` without using that id up; the caller must do so at once.
// Addresses stand for identity, so objects must stay alive and in place until the stream is
// finished.
bool StreamWriter::IsFirstUse(const void* address) {
  if (!address) {
    Nulls(1);
    return false;
  }
  const auto [known, isNew] = _objectIds.try_emplace(address, _nextId);
  if (!isNew) Refer(known->second);
  return isNew;
}

void StreamWriter::Refer(Id id) {
  Byte(RecordType::MemberReference);
  Int32(id);
}

void StreamWriter::LengthPrefixed(std::string_view text) {
  auto length = text.size();
  // Seven bits go out at a time, lowest first, with the top bit set while more follow. For 300
  // that is 44 + 128 = 172, then 2.
  for (; length >= kLengthContinues; length >>= kLengthBits) Byte(length | kLengthContinues);
  Byte(length);
  _bytes += text;
}

}  // namespace aurelith::nrbf
