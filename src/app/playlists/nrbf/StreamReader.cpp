/*
 * Parses a .NET binary-formatted stream into a flat list of objects, from which it builds an
 * `ObjectGraph`. After the header, records are read one by one until the end mark; an object
 * written inside another is read by recursion and replaced by a reference to its id. Libraries and
 * class layouts are remembered on the way, because later records name them by id alone. Nothing in
 * the stream gives a record's size, so even unwanted values must be read past exactly, or whatever
 * follows is misread.
 */
#include "app/playlists/nrbf/StreamReader.h"

#include <algorithm>
#include <bit>
#include <map>
#include <set>

#include "app/playlists/nrbf/ByteReader.h"

namespace aurelith::nrbf {
namespace {

/// How deep objects may be written inside one another.
constexpr int kMostDepth = 32;
// A run of nulls two bytes long can cover 255 members, and `ReadInstance` steps through them one
// by one. This bound keeps that work in proportion to the stream's size.
constexpr std::int32_t kMostMembers = 256;

using LayoutPtr = std::shared_ptr<const ClassLayout>;

// Serves one stream: `Read` moves the objects out, and so can be called on an expiring reader
// only.
class StreamReader {
 public:
  StreamReader(std::string_view bytes, MemberTypeLookup memberType)
      : _in(bytes), _memberType(memberType) {}

  ObjectGraph Read() && {
    const Id root = ReadHeader();
    // Objects at the top level start at depth 0. Bytes after the end mark are not looked at.
    for (auto type = NextRecord(); type != RecordType::MessageEnd; type = NextRecord()) {
      ReadObject(type, 0);
    }
    return {std::move(_objects), root};
  }

 private:
  template <class Enum>
  Enum ReadEnum() {
    return static_cast<Enum>(_in.Byte());
  }

  // The header is one type byte and four integers, 17 bytes in all: root id, headers id, major and
  // minor version.
  Id ReadHeader() {
    if (ReadEnum<RecordType>() != RecordType::SerializedStreamHeader) {
      throw FormatError("the stream has no header");
    }
    const Id root = _in.Int32();
    _in.Int32();  // The id of the remote call's headers, which a file has none of.
    if (_in.Int32() != kMajorVersion || _in.Int32() != kMinorVersion) {
      throw FormatError("the stream is of an unknown version");
    }
    return root;
  }

  /// The type of the next record, after the library records that may stand before any other.
  RecordType NextRecord() {
    // Members and elements are fetched through here as well, so a library may also be declared in
    // the middle of an object, just before the class that needs it.
    auto type = ReadEnum<RecordType>();
    for (; type == RecordType::BinaryLibrary; type = ReadEnum<RecordType>()) {
      _libraries.insert(_in.Int32());
      _in.Text();
    }
    return type;
  }

  void ReadLibraryId() {
    if (!_libraries.contains(_in.Int32())) throw FormatError("a class has an unknown library");
  }

  // Reads the rest of a record whose type byte has been taken, and returns the object's id. Nested
  // objects join `_objects` before the one around them; the order does not matter, since the graph
  // looks objects up by id.
  Id ReadObject(RecordType type, int depth) {
    if (depth > kMostDepth) throw FormatError("objects are nested too deeply");
    Object object{.id = _in.Int32()};
    switch (type) {
      case RecordType::BinaryObjectString: object.text = _in.Text(); break;
      case RecordType::ClassWithId: ReadInstance(object, EarlierLayout(), depth); break;
      case RecordType::SystemClassWithMembers:
      case RecordType::ClassWithMembers:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes:
        // The layout is stored before any member is read, so an object nested in this one can
        // already name this id as the source of its class.
        ReadInstance(object, _layouts[object.id] = ReadLayout(type), depth);
        break;
      case RecordType::BinaryArray:
      case RecordType::ArraySinglePrimitive:
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString: ReadArray(object, type, depth); break;
      // Records that are no objects end up here too, such as a reference at the top level or an
      // end mark inside an object.
      default: throw FormatError("a record is unknown or out of place");
    }
    return _objects.emplace_back(std::move(object)).id;
  }

  // The integer read is the id of an earlier object that brought its class along. If object 3 did
  // so, object 5 of that class gives 3 here and shares its layout.
  LayoutPtr EarlierLayout() {
    const auto found = _layouts.find(_in.Int32());
    if (found == _layouts.end()) throw FormatError("an object is of an unknown class");
    return found->second;
  }

  // The parts come in a fixed order: class name, member count, names, type bytes, type details,
  // library id. Record types without member types leave out the fourth and fifth.
  LayoutPtr ReadLayout(RecordType type) {
    const bool inLibrary =
        type == RecordType::ClassWithMembers || type == RecordType::ClassWithMembersAndTypes;
    const bool typed = type == RecordType::SystemClassWithMembersAndTypes ||
                       type == RecordType::ClassWithMembersAndTypes;

    auto layout = std::make_shared<ClassLayout>();
    layout->name = _in.Text();
    const auto count = _in.Count();
    if (count > kMostMembers) throw FormatError("a class has too many members");
    for (int i = 0; i < count; ++i) layout->members.push_back({_in.Text()});

    // The type bytes stand together ahead of the details, so they are taken as one block and then
    // matched with the details member by member. Untyped classes take no bytes here and rely on
    // the lookup.
    const auto types = _in.Bytes(typed ? count : 0);
    for (int i = 0; i < count; ++i) {
      auto& member = layout->members[i];
      member.primitive =
          typed ? ReadTypeDetails(static_cast<BinaryType>(types[i])) : _memberType(member.name);
    }
    if (inLibrary) ReadLibraryId();
    return layout;
  }

  /// Reads what follows a member's or an element's type, and tells whether values of it stand bare.
  PrimitiveType ReadTypeDetails(BinaryType type) {
    // `None` means that values come as records of their own. That holds for an array of primitives
    // too: its element type is read past here and given again in the array's record.
    switch (type) {
      case BinaryType::Primitive: return ReadPrimitiveType();
      case BinaryType::PrimitiveArray: ReadPrimitiveType(); break;
      case BinaryType::SystemClass: _in.Text(); break;
      case BinaryType::Class:
        _in.Text();
        ReadLibraryId();
        break;
      case BinaryType::String:
      case BinaryType::Object:
      case BinaryType::ObjectArray:
      case BinaryType::StringArray: break;
      default: throw FormatError("a type is unknown");
    }
    return PrimitiveType::None;
  }

  PrimitiveType ReadPrimitiveType() {
    const auto type = ReadEnum<PrimitiveType>();
    // `None` is this reader's mark for values held in records, so it must not come in from the
    // stream.
    if (type == PrimitiveType::None) throw FormatError("a primitive type is unknown");
    return type;
  }

  void ReadInstance(Object& object, LayoutPtr layout, int depth) {
    object.kind = Object::Kind::Instance;
    object.layout = std::move(layout);
    const auto& members = object.layout->members;
    object.length = static_cast<std::int32_t>(members.size());
    for (std::int32_t index = 0; index < object.length;) {
      // One call may cover several members. With five members, a run of three nulls at index 1
      // returns 4; the inner loop checks members 2 and 3 and leaves `index` at 4. Member 1 needs
      // no check, because a primitive there would have been read as a bare value.
      const auto end = ReadSlot(object, index, members[index].primitive, depth);
      while (++index < end) {
        if (members[index].primitive != PrimitiveType::None) throw FormatError("a number is null");
      }
    }
  }

  void ReadArray(Object& object, RecordType type, int depth) {
    object.kind = Object::Kind::Array;
    // Arrays of objects and of strings keep `None`, so their elements are read as records.
    auto element = PrimitiveType::None;
    if (type == RecordType::BinaryArray) {
      const auto shape = ReadEnum<BinaryArrayType>();
      // One dimension is required, whatever the shape is called, because `length` and the slots
      // describe a single row.
      if (shape > BinaryArrayType::RectangularOffset || _in.Int32() != 1) {
        throw FormatError("an array is not a single row");
      }
      // The length is merely what the stream claims. No room is set aside for it: slots grow with
      // the values really read, and a claim that is too high runs into the end of the bytes.
      object.length = _in.Count();
      if (shape >= BinaryArrayType::SingleOffset) _in.Int32();  // Its lower bound.
      element = ReadTypeDetails(ReadEnum<BinaryType>());
    } else {
      object.length = _in.Count();
      if (type == RecordType::ArraySinglePrimitive) element = ReadPrimitiveType();
    }
    for (std::int32_t index = 0; index < object.length;) {
      index = ReadSlot(object, index, element, depth);
    }
  }

  /// Reads the value at `index`, or a run of nulls from there on. Returns the next index to read.
  std::int32_t ReadSlot(Object& object, std::int32_t index, PrimitiveType primitive, int depth) {
    const auto store = [&](Value value) {
      // `object` is still a local of the `ReadObject` call that is filling it, so nested objects
      // that make `_objects` grow do not move it.
      object.slots.push_back({index, value});
      return index + 1;
    };
    const auto skip = [&](std::int32_t nulls) {
      // A run of zero would leave the index where it is and the caller's loop without an end.
      // Subtracting avoids the overflow that `index + nulls` could have: with length 10 and index
      // 7, at most 3 nulls fit.
      if (nulls < 1 || nulls > object.length - index) {
        throw FormatError("a run of nulls does not fit its object");
      }
      return index + nulls;
    };

    // Bare values have no record type before them, so this must come before `NextRecord` takes a
    // byte.
    if (primitive != PrimitiveType::None) return store(ReadPrimitive(primitive));
    switch (const auto type = NextRecord()) {
      case RecordType::ObjectNull: return skip(1);
      case RecordType::ObjectNullMultiple256: return skip(_in.Byte());
      case RecordType::ObjectNullMultiple: return skip(_in.Int32());
      // A primitive in a slot meant for objects brings its own type byte.
      case RecordType::MemberPrimitiveTyped: return store(ReadPrimitive(ReadPrimitiveType()));
      case RecordType::MemberReference: return store(Reference{_in.Int32()});
      // An object written in place is stored like a reference to one written elsewhere, so users
      // of the graph need not tell them apart.
      default: return store(Reference{ReadObject(type, depth + 1)});
    }
  }

  // Three types keep their values. The others are passed over by their size, so that the next
  // value starts at the right byte.
  Value ReadPrimitive(PrimitiveType type) {
    switch (type) {
      case PrimitiveType::Boolean: return _in.Byte() != 0;
      case PrimitiveType::Int32: return _in.Int32();
      case PrimitiveType::Single: return _in.Single();
      case PrimitiveType::Byte:
      case PrimitiveType::SByte: _in.Bytes(sizeof(std::int8_t)); break;
      case PrimitiveType::Int16:
      case PrimitiveType::UInt16: _in.Bytes(sizeof(std::int16_t)); break;
      case PrimitiveType::UInt32: _in.Bytes(sizeof(std::int32_t)); break;
      case PrimitiveType::Double:
      case PrimitiveType::Int64:
      case PrimitiveType::UInt64:
      case PrimitiveType::TimeSpan:
      case PrimitiveType::DateTime: _in.Bytes(sizeof(std::int64_t)); break;
      // A decimal is written as text with its length in front, so it has no fixed size.
      case PrimitiveType::Decimal: _in.Text(); break;
      // In UTF-8 the first byte's leading ones count the bytes of a longer character.
      case PrimitiveType::Char: _in.Bytes(std::max(std::countl_one(_in.Byte()) - 1, 0)); break;
      default: throw FormatError("a primitive type is unknown");
    }
    return OtherPrimitive{};
  }

  ByteReader _in;
  MemberTypeLookup _memberType;
  // Ids alone are kept, to check that a class names a library declared before it.
  std::set<Id> _libraries;
  std::map<Id, LayoutPtr> _layouts;  ///< By the id of the object that brought each.
  std::vector<Object> _objects;
};

}  // namespace

ObjectGraph ReadStream(std::string_view bytes, MemberTypeLookup memberType) {
  // The layouts outlive this temporary reader because the objects share ownership of them.
  return StreamReader(bytes, memberType).Read();
}

}  // namespace aurelith::nrbf
