/*
 * Times the reading and writing of the app's data formats on generated input: the catalogue table,
 * the menu tree built from it, encoded playlists and location files. The input is built before
 * each timed loop, so its cost is left out, and the benchmark's argument sets the number of rows,
 * entries or places.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "app/catalogue/ActivationMenuTree.h"
#include "app/catalogue/Catalogue.h"
#include "app/globe/Kml.h"
#include "app/playlists/PlaylistDecoder.h"
#include "app/playlists/PlaylistEncoder.h"
#include "app/pyramids/LocationReader.h"

namespace aurelith {
namespace {

/// Every column, with texts about as long as those of real rows.
std::string CatalogueTable(std::int64_t rows) {
  // The header comes from kActivationColumns, while the rows below are spelled out by hand, so a
  // change to the columns must be made in both.
  std::string table;
  for (const auto& column : kActivationColumns) table.append(column.name).push_back(',');
  // Turns the comma after the last column name into the line end.
  table.back() = '\n';
  for (std::int64_t i = 0; i < rows; ++i) {
    // The quotes keep the commas of the prose inside one field.
    const auto prose = fmt::format(
        "\"Watch the rings rise and settle, and let your breath find its own pace, for {} breaths "
        "or as long as you like.\"",
        i);
    // The prose fills three columns. Row 40 falls into Group 4 and Sub-group 5, as 40 % 12 is 4
    // and 40 % 35 is 5.
    table += fmt::format(
        "Tone {0},A warm tone,Group {1},Sub-group "
        "{2},,Frequency,Tones/{0},{3},Meadow,{3},{3},x,,0.8,x,\n",
        i, i % 12, i % 35, prose);
  }
  return table;
}

/// One playlist in which no two entries share a record.
PlaylistList OnePlaylist(std::int64_t entries) {
  Catalogue catalogue;
  catalogue.Parse(CatalogueTable(entries), false);
  const auto playlist = std::make_shared<Playlist>("Long");
  for (const auto& record : catalogue._activationData) playlist->AddActivation(record, 333);
  return {playlist};
}

void ParseCatalogue(benchmark::State& state) {
  const auto table = CatalogueTable(state.range());
  // Each round keeps its records, as the app does, so that every size works on fresh memory.
  std::vector<Catalogue> kept;
  for (auto _ : state) kept.emplace_back().Parse(table, false);
}
BENCHMARK(ParseCatalogue)
    ->Arg(1000)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

void GroupCatalogue(benchmark::State& state) {
  Catalogue catalogue;
  catalogue.Parse(CatalogueTable(state.range()), false);
  // DoNotOptimize keeps the compiler from dropping a result that nothing else reads.
  for (auto _ : state) benchmark::DoNotOptimize(BuildMenuTree(catalogue.Listed()));
}
BENCHMARK(GroupCatalogue)->Arg(10'000)->Unit(benchmark::kMillisecond);

void EncodePlaylistEntries(benchmark::State& state) {
  const auto playlists = OnePlaylist(state.range());
  for (auto _ : state) benchmark::DoNotOptimize(EncodePlaylists(playlists));
}
BENCHMARK(EncodePlaylistEntries)->Arg(1000)->Unit(benchmark::kMillisecond);

void DecodePlaylistEntries(benchmark::State& state) {
  // Encoded once up front, so that the loop times decoding alone.
  const auto bytes = EncodePlaylists(OnePlaylist(state.range()));
  for (auto _ : state) benchmark::DoNotOptimize(DecodePlaylists(bytes));
}
BENCHMARK(DecodePlaylistEntries)->Arg(1000)->Unit(benchmark::kMillisecond);

void ReadLocations(benchmark::State& state) {
  std::string kml = "<kml><Document>\n";
  for (std::int64_t i = 0; i < state.range(); ++i) {
    // The remainders keep longitude below 180 and latitude below 90 for any count. Place 200 is in
    // Group 4, at 20.25,20.5.
    kml += fmt::format(
        "<Placemark><name>Place {}</name><description>Group {},3</description>"
        "<Point><coordinates>{}.25,{}.5,0</coordinates></Point></Placemark>\n",
        i, i % 7, i % 180, i % 90);
  }
  kml += "</Document></kml>";
  for (auto _ : state) {
    // A new list for each round, so that none starts with the records of the one before.
    // Filtering, XML parsing and extraction are all timed.
    std::vector<PyramidData> records;
    ReadPlacemarks(XmlDocument(FilterKml(kml)), kPlacemarkXPath, records);
    benchmark::DoNotOptimize(records);
  }
}
BENCHMARK(ReadLocations)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace aurelith
