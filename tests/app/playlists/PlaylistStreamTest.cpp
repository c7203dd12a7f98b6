/*
 * Tests the decoder and encoder for playlists stored in the .NET binary object format. Sample
 * files with matching JSON show that real content survives a round trip, including which entries
 * share a record. Streams spelled out by hand cover legal forms that the encoder doesn't produce,
 * as well as broken or oversized ones that must end in a FormatError. Truncated and mutated copies
 * of a sample then probe the decoder more widely.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "app/playlists/PlaylistDecoder.h"
#include "app/playlists/PlaylistEncoder.h"
#include "app/playlists/PlaylistSO.h"
#include "app/playlists/nrbf/Format.h"
#include "support/Mutator.h"
#include "support/TestData.h"

namespace aurelith {
namespace {

using nlohmann::json;
using nrbf::FormatError;
using enum nrbf::RecordType;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::string Sample(const std::string& name) { return test::ReadTestData("playlists/" + name); }

/// Checks content and sharing against a sample's JSON.
void ExpectContent(const PlaylistList& playlists, const json& expected) {
  // Maps a record id from the JSON to the first object seen for it.
  std::map<int, ActivationPtr> records;
  ASSERT_EQ(playlists.size(), expected["playlists"].size());
  for (std::size_t p = 0; p < playlists.size(); ++p) {
    const auto& list = expected["playlists"][p];
    const auto& entries = playlists[p]->_activationPlaylistDatas;
    EXPECT_EQ(playlists[p]->_name, list["name"].get<std::string>());
    EXPECT_EQ(playlists[p]->_useIthaneVoice, list["useIthaneVoice"].get<bool>());
    ASSERT_EQ(entries.size(), list["entries"].size());
    for (std::size_t e = 0; e < entries.size(); ++e) {
      const auto& [record, time] = entries[e];
      EXPECT_EQ(time, list["entries"][e]["time"].get<float>());
      // If the id is already known, emplace keeps the earlier object and returns it. An entry that
      // names the same id but holds a different object then fails the comparison.
      EXPECT_EQ(records.emplace(list["entries"][e]["record"], record).first->second, record);
    }
  }
  for (const auto& [id, record] : records) {
    const auto& fields = expected["records"][id];
    EXPECT_EQ(record->VolumeAdjustment, fields["VolumeAdjustment"].get<float>());
    for (const auto& [name, field] : kActivationColumns) {
      const OptionalText& text = *record.*field;
      // A text that was never set corresponds to JSON null, which is different from a text that is
      // set but empty.
      EXPECT_EQ(text.IsSet() ? json(text.Text()) : json(), fields.at(std::string(name))) << name;
    }
  }
}

/// Spells out streams byte by byte, in forms that the encoder never writes.
struct Stream {
  static constexpr int kLibrary = 77;

  // The header names object 1 as the root, which is why the outermost list in these tests has id
  // 1. The library comes next because the class records refer to it by number.
  Stream() { Put(SerializedStreamHeader, 1, -1, 1, 0, BinaryLibrary, kLibrary, "Other"); }

  Stream& Put(const auto&... values) {
    (One(values), ...);
    return *this;
  }

  /// A list with no member types, up to where its array belongs.
  Stream& List(int id, const std::string& element) {
    return Put(SystemClassWithMembers, id,
               "System.Collections.Generic.List`1[[vantor.Activations." + element + ", Other]]", 3,
               "_size", "_version", "_items");
  }

  Stream& PlaylistClass(int id) {
    // This kind of record gives member names without types. The decoder has to know by itself that
    // the first value is a single raw byte and that the other two are records.
    return Put(ClassWithMembers, id, "vantor.Activations.Playlist", 3, "_useIthaneVoice", "_name",
               "_activationPlaylistDatas", kLibrary);
  }

  Stream& EntryClass(int id) {
    return Put(ClassWithMembers, id, "vantor.Activations.ActivationPlaylistData", 2, "_time",
               "_activationData", kLibrary);
  }

  // Appends the end mark to this stream as well as returning the bytes, so it is meant to be
  // called once per stream.
  std::string End() { return Put(MessageEnd).bytes; }

  // The argument's type decides how many bytes are written: a char or record type takes one, an
  // int or float four, and a text its length followed by its characters. Writing 1 in place of
  // '\1' would therefore shift everything after it.
  void One(char byte) { bytes += byte; }
  void One(nrbf::RecordType type) { bytes += static_cast<char>(type); }
  void One(float value) { One(std::bit_cast<int>(value)); }
  void One(int value) {
    // Lowest byte first, as the format requires.
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift);
  }
  // A single length byte is enough for up to 127 characters, as its top bit would announce a
  // further length byte. The longest class name here has 85.
  void One(const std::string& text) { bytes += static_cast<char>(text.size()) + text; }

  std::string bytes;
};

TEST(PlaylistStream, ReadsAndRewritesTheFilesOfAnotherSerializer) {
  for (const std::string name : {"empty", "three"}) {
    const auto expected = json::parse(Sample(name + ".json"));
    const auto playlists = DecodePlaylists(Sample(name + ".bin"));
    ExpectContent(playlists, expected);
    ExpectContent(DecodePlaylists(EncodePlaylists(playlists)), expected);
  }
}

TEST(PlaylistStream, WritesWhatAnotherSerializerWrites) {
  EXPECT_EQ(EncodePlaylists({}), Sample("empty.bin"));

  // That serializer leaves gaps between its ids once an object has been used twice, which in this
  // file is after every class has been described.
  const auto theirs = Sample("three.bin");
  const auto ours = EncodePlaylists(DecodePlaylists(theirs));
  // Steps back from the text over its one-byte length and its four-byte id. If the text began at
  // offset 100, the cut would be at 95, right before the first id that differs.
  const auto firstGap = theirs.find("Still Water") - sizeof(int) - 1;
  EXPECT_EQ(ours.substr(0, firstGap), theirs.substr(0, firstGap));
  // Ids have a fixed width, so different numbers don't change the size.
  EXPECT_EQ(ours.size(), theirs.size());
}

TEST(PlaylistStream, KeepsLongListsAndLongTexts) {
  // A length of 20,000 needs three bytes in the format's seven-bit groups, as two reach only
  // 16,383.
  PlaylistSO recipe{._playlistName = std::string(20'000, 'n')};
  recipe._activationData.assign(600, {.Name = "Tone", .Volume = "0.5", .VolumeAdjustment = 0.5});
  recipe._time.assign(600, 33);

  const auto read = DecodePlaylists(EncodePlaylists({recipe.GetPlaylist()}));

  ASSERT_EQ(read.size(), 1U);
  EXPECT_EQ(read[0]->_name, recipe._playlistName);
  const auto& entries = read[0]->_activationPlaylistDatas;
  ASSERT_EQ(entries.size(), 600U);
  // The 600 records are equal in content but were separate objects, and must not be merged into
  // one.
  EXPECT_NE(entries.front()._activationData, entries.back()._activationData);
  EXPECT_EQ(*entries.back()._activationData,
            (ActivationData{.Name = "Tone", .Volume = "0.5", .VolumeAdjustment = 0.5}));
}

TEST(PlaylistStream, ReadsNestedUntypedReorderedAndSharedObjects) {
  Stream stream;
  // The list uses 4 slots of an array that claims INT32_MAX. Four elements follow, then a run of
  // INT32_MAX - 4 nulls fills the rest, so the decoder can't reserve memory by the claimed length.
  stream.List(1, "Playlist").Put(4, 0, ArraySingleObject, 2, INT32_MAX);
  // The name refers ahead to string 20, which is the very last object in the stream.
  stream.PlaylistClass(3).Put('\1', MemberReference, 20);
  // Both entry lists point to array 6 further on, this one using two of its slots and the later
  // one only the first.
  stream.List(4, "ActivationPlaylistData").Put(2, 0, MemberReference, 6);
  stream.Put(MemberReference, 3, ObjectNull);
  // Reuses the descriptions of classes 3 and 4 by their ids, so that only the values follow.
  stream.Put(ClassWithId, 9, 3, '\0', ObjectNull, ClassWithId, 5, 4, 1, 0, MemberReference, 6);
  stream.Put(ObjectNullMultiple, INT32_MAX - 4);
  stream.Put(ArraySingleObject, 6, 2).EntryClass(7).Put(2.5F, BinaryLibrary, 78, "Third");
  stream.Put(ClassWithMembers, -8, "ActivationData", 4, "Tags", "Type", "Later", "Name", 78);
  // One run of two nulls covers Tags and Type. Later gets a typed eight-byte number that leaves no
  // trace in the record, and Name refers to string 20.
  stream.Put(ObjectNullMultiple256, '\2', MemberPrimitiveTyped, '\6', 0, 0, MemberReference, 20);
  stream.Put(ClassWithId, 10, 7, 1.0F, ObjectNull, BinaryObjectString, 20, "Dawn");

  const auto playlists = DecodePlaylists(stream.End());

  // Of the four slots used, the null one is dropped. The first two are the same playlist.
  ASSERT_EQ(playlists.size(), 3U);
  EXPECT_EQ(playlists[0], playlists[1]);
  EXPECT_EQ(playlists[0]->_name, "Dawn");
  EXPECT_TRUE(playlists[0]->_useIthaneVoice);
  EXPECT_FALSE(playlists[2]->_name.IsSet());
  // The second entry has no record and is left out, although the list's size says 2.
  ASSERT_EQ(playlists[0]->_activationPlaylistDatas.size(), 1U);
  const auto& entry = playlists[0]->_activationPlaylistDatas[0];
  EXPECT_EQ(entry._time, 2.5F);
  EXPECT_EQ(*entry._activationData, ActivationData{.Name = "Dawn"});
  EXPECT_EQ(playlists[2]->_activationPlaylistDatas.at(0)._activationData, entry._activationData);
}

TEST(PlaylistStream, RefusesHostileStreams) {
  const auto root = [](int size) { return Stream().List(1, "Playlist").Put(size, 0); };

  Stream deep = root(1);
  // Each array's only element is the next array, giving nearly 100,000 levels. Without a limit, a
  // decoder that calls itself for each level would run out of stack.
  for (int id = 2; id < 100'000; ++id) deep.Put(ArraySingleObject, id, 1);

  // A thousand playlists that all hold the same thousand entries.
  constexpr int kMany = 1000;
  // Shared references let about 21,000 bytes, plus the class descriptions, stand for a thousand
  // times a thousand entries. The decoder must refuse before it builds a million of them.
  Stream vast = root(kMany).Put(ArraySingleObject, 2, kMany).PlaylistClass(3).Put('\0', ObjectNull);
  vast.List(4, "ActivationPlaylistData").Put(kMany, 0, ArraySingleObject, 5, kMany);
  vast.EntryClass(6).Put(0.0F, ObjectNull);
  for (int i = 1; i < kMany; ++i) vast.Put(MemberReference, 6);
  for (int i = 1; i < kMany; ++i) {
    vast.Put(ClassWithId, 10 + i, 3, '\0', ObjectNull, MemberReference, 4);
  }

  // Pairs a stream with a part of the message it must cause. In the last case the length is five
  // bytes with all their seven-bit groups filled, which is more than an int can hold.
  const std::pair<Stream, const char*> cases[] = {
      {deep, "too deeply"},
      {vast, "more than the file can"},
      {root(1).Put(ArraySingleObject, 2, 0), "does not fit its array"},
      {root(0).Put(ArraySingleObject, 2, -1), "negative"},
      {root(0).Put(ArraySingleObject, 1, 0), "same id"},
      {root(0).Put(ArraySingleObject, 2, 1, ObjectNullMultiple, 2), "run of nulls"},
      {root(0).Put(ArraySinglePrimitive, 2, INT32_MAX, '\2'), "ends too early"},
      {root(0).Put(MemberReference, 9), "leads nowhere"},
      {root(0).Put(MemberReference, 1), "wrong kind"},
      {root(1).Put(ArraySingleObject, 2, 1, MemberReference, 1), "no vantor.Activations.Playlist"},
      {root(0).Put(ClassWithId, 2, 9), "unknown class"},
      {Stream().Put(ClassWithMembers, 1, "Process", 0, Stream::kLibrary), "no list of"},
      {Stream().Put(ClassWithMembers, 1, "Process", 0, 5), "unknown library"},
      {Stream().Put(BinaryObjectString, 1, -1, '\x7f'), "length is out of range"},
  };
  // Takes a copy because End changes the stream and the cases are const.
  for (auto [stream, reason] : cases) {
    const auto bytes = stream.End();
    EXPECT_THAT([&] { DecodePlaylists(bytes); }, ThrowsMessage<FormatError>(HasSubstr(reason)));
  }
}

TEST(PlaylistStream, RefusesAFileCutOffAnywhere) {
  const auto bytes = Sample("three.bin");
  // Even the copy that lacks only its final byte is refused, since the end mark is required.
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    EXPECT_THROW(DecodePlaylists(bytes.substr(0, size)), FormatError) << size;
  }
}

TEST(PlaylistStream, WhatSurvivesMutationCanBeSavedAndReadAgain) {
  const auto outcome = test::Mutator(Sample("three.bin")).Feed(4000, [](const std::string& bytes) {
    const auto saved = EncodePlaylists(DecodePlaylists(bytes));
    // The first encoding settles the form, and from there another round trip must give the same
    // bytes. A throw is caught here so that it counts as a failure and not as one more refused
    // input.
    EXPECT_NO_THROW(EXPECT_EQ(EncodePlaylists(DecodePlaylists(saved)), saved));
  });
  // Without inputs of both kinds the run would have proved little.
  EXPECT_GT(outcome.accepted, 0);
  EXPECT_GT(outcome.refused, 0);
}

}  // namespace
}  // namespace aurelith
