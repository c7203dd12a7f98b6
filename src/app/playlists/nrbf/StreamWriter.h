#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/OptionalText.h"
#include "app/playlists/nrbf/Format.h"

namespace aurelith::nrbf {

struct MemberDescription {
  std::string_view name;
  BinaryType type = BinaryType::String;
  PrimitiveType primitive = PrimitiveType::None;  ///< For `BinaryType::Primitive`.
  std::string className;                          ///< For `SystemClass` and `Class`.
};

struct ClassDescription {
  std::string name;
  bool isSystemClass = false;  ///< Otherwise it belongs to the stream's one library.
  std::vector<MemberDescription> members;
};

/// Writes one stream, breadth first: a member refers to an object, whose own record follows later.
class StreamWriter {
 public:
  /// Writes one object: `BeginInstance` or `BeginArray` with the given id, then every value.
  using ObjectWriter = std::function<void(Id)>;

  /// The bytes of the stream whose root `writeRoot` writes. Call it once.
  std::string Write(std::string_view libraryName, const ObjectWriter& writeRoot);

  /// The description is written with the first instance only, and must outlive the writer.
  void BeginInstance(Id id, const ClassDescription& description);
  void BeginArray(Id id, const ClassDescription& element, std::size_t length);

  void Boolean(bool value) { Byte(value); }
  void Int32(std::int32_t value);
  void Single(float value);
  void Nulls(std::size_t count);

  /// Texts that share their characters are written once.
  void Text(const OptionalText& text);

  /// Refers to an object that nothing else refers to.
  void Owned(ObjectWriter write);

  /// Refers to the object at `address`, which is written once however often it is referred to. No
  /// address gives null.
  void Shared(const void* address, ObjectWriter write);

 private:
  template <class T>
  void Byte(T value) {
    _bytes.push_back(static_cast<char>(value));
  }
  void LengthPrefixed(std::string_view text);
  void Describe(const ClassDescription& description);
  void Refer(Id id);

  /// Whether the object is still to be written under the next id. If not, it has been referred to.
  bool IsFirstUse(const void* address);

  static constexpr Id kRootId = 1;
  static constexpr Id kLibraryId = 2;

  std::string _bytes;
  Id _nextId = kLibraryId + 1;
  std::deque<std::pair<Id, ObjectWriter>> _waiting;
  std::unordered_map<const void*, Id> _objectIds;
  std::unordered_map<const ClassDescription*, Id> _firstInstances;
};

}  // namespace aurelith::nrbf
