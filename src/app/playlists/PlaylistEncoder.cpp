/*
 * Writes playlists as a serialized object graph with the class layouts that the decoder expects.
 * Class descriptions are built first, from the activation outwards to the list of playlists. The
 * Write overloads then emit each object's values in the order of its description. Playlists and
 * activations go through Shared, which recognises them by address, while lists, arrays and entries
 * are written through Owned.
 */
#include "app/playlists/PlaylistEncoder.h"

#include <algorithm>
#include <bit>

#include <fmt/format.h>

#include "app/playlists/PlaylistStreamNames.h"
#include "app/playlists/nrbf/StreamWriter.h"

namespace aurelith {
namespace {

using namespace playlist_stream;
using nrbf::BinaryType;
using nrbf::ClassDescription;
using nrbf::Id;
using nrbf::MemberDescription;
using nrbf::PrimitiveType;

MemberDescription Primitive(std::string_view name, PrimitiveType type) {
  return {.name = name, .type = BinaryType::Primitive, .primitive = type};
}

// The member's type has to agree with the class it points to: a list counts as a system class, an
// entry or an activation does not.
MemberDescription InstanceOf(std::string_view name, const ClassDescription& description) {
  return {.name = name,
          .type = description.isSystemClass ? BinaryType::SystemClass : BinaryType::Class,
          .className = description.name};
}

// Describes a generic list by its three members. WriteList must supply their values in this order:
// array, size, version.
ClassDescription ListOf(const ClassDescription& element) {
  return {
      .name = fmt::format("{}{}, {}]]", kListClassStart, element.name, kLibrary),
      .isSystemClass = true,
      .members = {{.name = kListItems, .type = BinaryType::Class, .className = element.name + "[]"},
                  Primitive(kListSize, PrimitiveType::Int32),
                  Primitive(kListVersion, PrimitiveType::Int32)}};
}

ClassDescription DescribeActivation() {
  ClassDescription description{.name = std::string(kActivationClass)};
  for (const auto& [name, field] : kActivationColumns) {
    description.members.push_back({name});
    // The adjustment sits directly behind the Volume column. Values in the stream carry no names,
    // so Write for activations has to insert it at the same place.
    if (field == &ActivationData::Volume) {
      description.members.push_back(Primitive(kActivationVolume, PrimitiveType::Single));
    }
  }
  return description;
}

/// The length that the list class's array has after `count` elements were added one by one.
std::size_t Capacity(std::size_t count) {
  constexpr std::size_t kFirstCapacity = 4;
  // Follows the growth of a .NET list, which starts at 4 and doubles: 3 elements give 4, 5 give 8,
  // 8 stay at 8, and none give 0.
  return count == 0 ? 0 : std::max(kFirstCapacity, std::bit_ceil(count));
}

class Encoder {
 public:
  // Callable on a temporary only, so each stream gets a fresh writer that knows no shared objects
  // from an earlier one.
  std::string Encode(const PlaylistList& playlists) && {
    return _out.Write(kLibrary, [&](Id id) { WriteList(id, _playlists, _playlist, playlists); });
  }

 private:
  template <class Element>
  void WriteList(Id id, const ClassDescription& listClass, const ClassDescription& elementClass,
                 const std::vector<Element>& elements) {
    _out.BeginInstance(id, listClass);
    // The captured references lead to the caller's playlists and to this encoder's descriptions,
    // not to locals, so they would hold even if the callback ran after this method had returned.
    _out.Owned([this, &elementClass, &elements](Id arrayId) {
      const auto capacity = Capacity(elements.size());
      _out.BeginArray(arrayId, elementClass, capacity);
      for (const auto& element : elements) Write(element);
      // Fills the spare room, so that the array has the length it announced. Three elements go out
      // as an array of 4 with one null, followed by size 3 and version 3.
      _out.Nulls(capacity - elements.size());
    });
    const auto count = static_cast<std::int32_t>(elements.size());
    _out.Int32(count);
    _out.Int32(count);  // The change counter: one change for each element added.
  }

  void Write(const PlaylistPtr& playlist) {
    // Identity is the address, not the content: two separate playlists with equal entries are
    // written as two objects.
    _out.Shared(playlist.get(), [this, &playlist](Id id) {
      _out.BeginInstance(id, _playlist);
      _out.Text(playlist->_name);
      _out.Boolean(playlist->_useIthaneVoice);
      _out.Owned([this, &playlist](Id listId) {
        WriteList(listId, _entries, _entry, playlist->_activationPlaylistDatas);
      });
    });
  }

  void Write(const ActivationPlaylistData& entry) {
    // Entries are stored by value in their playlist, so no two places can share one.
    _out.Owned([this, &entry](Id id) {
      _out.BeginInstance(id, _entry);
      Write(entry._activationData);
      _out.Single(entry._time);
    });
  }

  void Write(const ActivationPtr& activation) {
    _out.Shared(activation.get(), [this, &activation](Id id) {
      _out.BeginInstance(id, _activation);
      for (const auto& column : kActivationColumns) {
        _out.Text(*activation.*column.field);
        if (column.field == &ActivationData::Volume) _out.Single(activation->VolumeAdjustment);
      }
    });
  }

  // Members are initialised in the order of their declaration, and each description from here to
  // _playlists uses the one before it. Reordering them would read a description that is not yet
  // built.
  const ClassDescription _activation = DescribeActivation();
  const ClassDescription _entry{.name = std::string(kEntryClass),
                                .members = {InstanceOf(kEntryActivation, _activation),
                                            Primitive(kEntryTime, PrimitiveType::Single)}};
  const ClassDescription _entries = ListOf(_entry);
  const ClassDescription _playlist{.name = std::string(kPlaylistClass),
                                   .members = {{kPlaylistName},
                                               Primitive(kPlaylistVoice, PrimitiveType::Boolean),
                                               InstanceOf(kPlaylistEntries, _entries)}};
  const ClassDescription _playlists = ListOf(_playlist);
  nrbf::StreamWriter _out;
};

}  // namespace

std::string EncodePlaylists(const PlaylistList& playlists) { return Encoder().Encode(playlists); }

}  // namespace aurelith
