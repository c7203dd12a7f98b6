/*
 * Parses the activation table into shared records and sorts them into lists for the menu and the
 * scanners. `Parse` fills the named, frequency and light-packet lists row by row, then derives
 * both scanner lists from the named one. `Listed` joins the two menu lists, while lookup by name
 * searches the named list.
 */
#include "app/catalogue/Catalogue.h"

#include "app/catalogue/HeaderTableReader.h"
#include "platform/Text.h"

namespace aurelith {
namespace {

using platform::EqualsIgnoringCase;

constexpr std::string_view kMarked = "x";

ActivationList Candidates(const ActivationList& records, OptionalText ActivationData::*scanner) {
  ActivationList candidates;
  for (const auto& record : records) {
    // `*record` is taken first, then the member that `scanner` points to, so one loop serves
    // either column.
    if (EqualsIgnoringCase(*record.*scanner, kMarked)) candidates.push_back(record);
  }
  return candidates;
}

}  // namespace

void Catalogue::Parse(std::string_view table, bool quenorVersion) {
  _activationData.clear();
  _frequencyActivations.clear();
  _lightPacketActivations.clear();

  HeaderTableReader(table, {.quoted = true}).Read(kActivationColumns, [&](ActivationData row) {
    const auto record = std::make_shared<ActivationData>(std::move(row));
    if (!record->Name.IsEmpty()) _activationData.push_back(record);
    // A row without this mark stays out of the menu lists, but if it has a name, lookup and the
    // scanners can still find it.
    if (record->frequencyDone != kMarked) return;

    const bool inThisBuild = quenorVersion || record->quenorBuildOnly != kMarked;
    if (EqualsIgnoringCase(record->Type, "lightpacket")) {
      // The record is shared, so its entry in `_activationData` changes too, even when this build
      // does not list it.
      record->SubGroup = "Light Packets";
      if (inThisBuild) _lightPacketActivations.push_back(record);
    } else if (EqualsIgnoringCase(record->Type, "frequency") && inThisBuild) {
      _frequencyActivations.push_back(record);
    }
  });

  // Both read `_activationData`, so they must follow the whole read.
  CreateDezevozFrequencyList();
  CreateEarthScannerList();
}

void Catalogue::CreateDezevozFrequencyList() {
  _dezevozScannerActivations = Candidates(_activationData, &ActivationData::DezevozScanner);
}

void Catalogue::CreateEarthScannerList() {
  _earthScannerActivations = Candidates(_activationData, &ActivationData::LocationScanner);
}

ActivationPtr Catalogue::GetActivationDataFromName(std::string_view activationName) const {
  for (const auto& record : _activationData) {
    if (record->Name == activationName) return record;
  }
  return nullptr;
}

ActivationList Catalogue::Listed() const {
  auto listed = _frequencyActivations;
  listed.insert(listed.end(), _lightPacketActivations.begin(), _lightPacketActivations.end());
  return listed;
}

}  // namespace aurelith
