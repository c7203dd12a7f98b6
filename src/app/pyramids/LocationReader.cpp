/*
 * Turns the working copy of the location feed into PyramidData records. LoadLocations filters the
 * KML into an XML file, loads that and passes it to ReadPlacemarks, which walks the children of
 * each selected node and fills one record from its name, description and Point. Other elements are
 * ignored, while a level or coordinates that cannot be parsed end the whole run through Refuse.
 */
#include "app/pyramids/LocationReader.h"

#include <stdexcept>

#include "app/Engine.h"
#include "app/globe/Kml.h"
#include "engine/core/Outside.h"
#include "platform/Files.h"
#include "platform/Text.h"

namespace aurelith {
namespace {

using platform::WithoutWhiteSpace;
using Node = XmlDocument::Node;

bool IsNamed(const Node& node, std::string_view name) {
  return platform::EqualsIgnoringCase(node.Name(), name);
}

// Because this never returns, callers can dereference their optional right after the check.
[[noreturn]] void Refuse(const PyramidData& record, std::string_view reason) {
  throw std::runtime_error(fmt::format("the placemark \"{}\" has {}", record.label, reason));
}

/// From "group, level" or "group, level, tag".
void ReadDescription(const Node& node, PlacemarkReading reading, PyramidData& record) {
  const auto text = node.Text();
  const auto parts = platform::Split(text, ',');
  record.group = parts[0];
  if (reading == PlacemarkReading::Traced) {
    Log::Info("{} {} {} {}", node.Name(), text, record.group, parts.size());
  }

  // With a group alone there is no parts[1], so empty text is parsed instead of reading past the
  // end.
  const auto level = platform::ParseInt(parts.size() > 1 ? WithoutWhiteSpace(parts[1]) : "");
  if (!level) Refuse(record, "no whole number for its level");
  // The feed writes the Master level as 0: "Master, 0" is stored as kMasterLevel, the number that
  // LevelPalette looks for.
  record.level = *level == 0 ? PyramidData::kMasterLevel : *level;

  if (reading == PlacemarkReading::Tagged && parts.size() > 2) {
    record.SetMetaTagFromString(WithoutWhiteSpace(parts[2]));
  }
}

void ReadPoint(const Node& point, PyramidData& record) {
  for (const auto& child : point.Children()) {
    if (!IsNamed(child, "coordinates")) continue;
    const auto text = child.Text();
    const auto parts = platform::Split(text, ',');
    // KML puts longitude first: "13.4,52.5,0" gives longitude 13.4 and latitude 52.5, and the
    // altitude is not read.
    const auto longitude = platform::ParseFloat(parts[0]);
    const auto latitude = platform::ParseFloat(parts.size() > 1 ? parts[1] : "");
    if (!longitude || !latitude) Refuse(record, "coordinates that are not two numbers");
    record.latitude = *latitude;
    record.longitude = *longitude;
  }
}

}  // namespace

void ReadPlacemarks(const XmlDocument& document, const std::string& xpath,
                    std::vector<PyramidData>& records, PlacemarkReading reading) {
  for (const auto& placemark : document.Select(xpath)) {
    PyramidData record;
    bool described = false;
    for (const auto& child : placemark.Children()) {
      if (IsNamed(child, "name")) {
        // Refuse quotes this label, so an error can name the placemark only when its name element
        // precedes the faulty one.
        record.label = child.Text();
      } else if (IsNamed(child, "description")) {
        ReadDescription(child, reading, record);
        described = true;
      } else if (IsNamed(child, "Point")) {
        ReadPoint(child, record);
      }
    }
    if (described) {
      records.push_back(std::move(record));
    } else {
      Log::Warning("The placemark \"{}\" has no description and is left out", record.label);
    }
  }
}

bool LoadLocations(const std::string& xpath, std::vector<PyramidData>& records) {
  const auto kmlFile = Outside::DataFolder() / kLocationsFile;
  const auto xmlFile = Outside::DataFolder() / XmlFileName(kLocationsFile);
  Log::Info("Load Pyramids from Persistant Data");
  Log::Info("{} {}", kmlFile.string(), platform::FileExists(kmlFile) ? "True" : "False");
  if (!ConvertKmlFile(kmlFile, xmlFile)) return false;

  const auto document = LoadXmlFile(xmlFile);
  // Replacing the old records waits until the file has been converted and loaded, because either
  // step can still fail.
  records = {PyramidData::Master()};
  ReadPlacemarks(document, xpath, records);
  return true;
}

}  // namespace aurelith
