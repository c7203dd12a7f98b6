/*
 * Turns a serialized object graph into playlists. The stream reader builds the graph first; the
 * Decoder then walks from the root list to each playlist, its entries and their activations,
 * checking class names on the way. Two maps remember what has been converted, so an object that is
 * referenced twice becomes one shared record.
 */
#include "app/playlists/PlaylistDecoder.h"

#include <unordered_map>

#include <fmt/format.h>

#include "app/playlists/PlaylistStreamNames.h"
#include "app/playlists/nrbf/StreamReader.h"

namespace aurelith {
namespace {

using namespace playlist_stream;
using nrbf::FormatError;
using nrbf::Object;
using nrbf::PrimitiveType;
using nrbf::Value;

// Tells the stream reader which primitive type a member should have. None covers the rest, such as
// texts, lists and activations.
PrimitiveType MemberType(std::string_view member) {
  if (member == kListSize || member == kListVersion) return PrimitiveType::Int32;
  if (member == kEntryTime || member == kActivationVolume) return PrimitiveType::Single;
  return member == kPlaylistVoice ? PrimitiveType::Boolean : PrimitiveType::None;
}

/// A member that the stream's class lacks reads as zero.
template <class T>
T Primitive(const Object& object, std::string_view member) {
  const Value value = object.Member(member);
  if (std::holds_alternative<std::monostate>(value)) return {};
  if (const auto* primitive = std::get_if<T>(&value)) return *primitive;
  throw FormatError(fmt::format("{} has the wrong type", member));
}

class Decoder {
 public:
  explicit Decoder(std::string_view bytes)
      : _graph(nrbf::ReadStream(bytes, MemberType)), _elementsLeft(bytes.size()) {}

  // Callable on a temporary only: the element budget is used up as the lists are read, so a
  // Decoder serves for one pass.
  PlaylistList Decode() && {
    PlaylistList playlists;
    // The root id is wrapped as a reference, so the outer list passes the same checks as the
    // nested ones.
    for (const auto* object : Elements(nrbf::Reference{_graph.Root().id}, kPlaylistClass)) {
      // Looked up by the object's address in the graph. If the list names the same object twice,
      // the second round finds the pointer made in the first and adds it again.
      auto& playlist = _playlists[object];
      if (!playlist) playlist = MakePlaylist(*object);
      playlists.push_back(playlist);
    }
    return playlists;
  }

 private:
  PlaylistPtr MakePlaylist(const Object& object) {
    auto playlist = std::make_shared<Playlist>(Text(object, kPlaylistName));
    playlist->_useIthaneVoice = Primitive<bool>(object, kPlaylistVoice);
    for (const auto* entry : Elements(object.Member(kPlaylistEntries), kEntryClass)) {
      const auto* record = Instance(entry->Member(kEntryActivation), kActivationClass);
      if (!record) continue;
      auto& activation = _activations[record];
      if (!activation) activation = MakeActivation(*record);
      playlist->AddActivation(activation, Primitive<float>(*entry, kEntryTime));
    }
    return playlist;
  }

  ActivationPtr MakeActivation(const Object& object) const {
    auto activation = std::make_shared<ActivationData>();
    // Each column pairs a member name in the stream with the field it fills, so the table alone
    // decides which texts are read.
    for (const auto& [name, field] : kActivationColumns) *activation.*field = Text(object, name);
    activation->VolumeAdjustment = Primitive<float>(object, kActivationVolume);
    return activation;
  }

  OptionalText Text(const Object& object, std::string_view member) const {
    const auto* text = _graph.Resolve(object.Member(member), Object::Kind::Text);
    // Where no text is found, the field gets a default OptionalText and decoding goes on.
    return text ? text->text : OptionalText();
  }

  const Object* Instance(const Value& value, std::string_view className) const {
    const auto* object = _graph.Resolve(value, Object::Kind::Instance);
    if (object && object->layout->name != className) {
      throw FormatError(fmt::format("an object is no {}", className));
    }
    return object;
  }

  /// The elements of a list that are not null.
  std::vector<const Object*> Elements(const Value& value, std::string_view elementClass) {
    const auto* list = _graph.Resolve(value, Object::Kind::Instance);
    if (!list) return {};
    // The comma ends the element's class name, so a longer name with the same beginning does not
    // pass. The library named after it is not compared.
    if (!list->layout->name.starts_with(fmt::format("{}{},", kListClassStart, elementClass))) {
      throw FormatError(fmt::format("an object is no list of {}", elementClass));
    }
    const auto* array = _graph.Resolve(list->Member(kListItems), Object::Kind::Array);
    const auto size = Primitive<std::int32_t>(*list, kListSize);
    // The array may be longer than the list, because lists keep spare room: 5 elements in an array
    // of 8 are valid, 9 are not.
    if (!array || size < 0 || size > array->length) {
      throw FormatError("a list's count does not fit its array");
    }

    std::vector<const Object*> elements;
    for (const auto& slot : array->slots) {
      // Slots from the list's size onwards are spare room. Stopping at the first of them relies on
      // slots in rising index order.
      if (slot.index >= size) break;
      // One budget covers all lists together and starts at the stream's size in bytes. A stream of
      // 1000 bytes may yield 1000 elements; the next one throws.
      if (_elementsLeft-- == 0) throw FormatError("the lists hold more than the file can");
      elements.push_back(Instance(slot.value, elementClass));
    }
    return elements;
  }

  const nrbf::ObjectGraph _graph;
  /// Lists may share an array, which would let a small file stand for a vast number of entries.
  std::size_t _elementsLeft;
  // The keys point into _graph, which stays unchanged for as long as the Decoder lives.
  std::unordered_map<const Object*, PlaylistPtr> _playlists;
  std::unordered_map<const Object*, ActivationPtr> _activations;
};

}  // namespace

PlaylistList DecodePlaylists(std::string_view bytes) { return Decoder(bytes).Decode(); }

}  // namespace aurelith
