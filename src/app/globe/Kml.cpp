/*
 * Prepares KML for queries without namespaces and reads its coordinate paths. FilterKml walks the
 * text piece by piece, dropping root tags and copying the rest; ConvertKmlFile stores the result,
 * which LoadXmlFile can parse later. ForEachPathSegment then turns the texts of selected nodes
 * into pairs of neighbouring points.
 */
#include "app/globe/Kml.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Files.h"
#include "platform/Text.h"

namespace aurelith {
namespace {

/// The length of `text` up to the end of the first `close` from `from` on, or all of it.
std::size_t Through(std::string_view text, std::string_view close, std::size_t from) {
  // An unterminated piece runs to the end of the text, so the callers still get a length within
  // it.
  const auto at = text.find(close, from);
  return at == std::string_view::npos ? text.size() : at + close.size();
}

/// The length of the root's start or end tag at the front of `text`; 0 when there is none.
std::size_t RootTagLength(std::string_view text) {
  constexpr std::string_view kAfterName = " \t\n/>";
  const std::string_view opening = text.starts_with("</") ? "</kml" : "<kml";
  auto at = opening.size();
  // The name must end here, so "<kmlx>" is no root tag. Text that stops right after the name gives
  // no match either, and so 0.
  if (!text.starts_with(opening) || text.substr(at, 1).find_first_of(kAfterName) != 0) return 0;

  while (at < text.size() && text[at] != '>') {
    const bool opensValue = text[at] == '"' || text[at] == '\'';
    // Jumps over a quoted value whole, since a ">" inside it does not end the tag.
    at = opensValue ? Through(text, text.substr(at, 1), at + 1) : at + 1;
  }
  return Through(text, ">", at);
}

/// The length of the front of `text` in which no root tag can start.
std::size_t PlainLength(std::string_view text) {
  // Comments and CDATA sections are taken whole, because "<kml" inside them is content and must be
  // kept.
  if (text.starts_with("<!--")) return Through(text, "-->", 0);
  if (text.starts_with("<![CDATA[")) return Through(text, "]]>", 0);
  // Searching from 1 steps over a "<" at the front, so a piece has at least one character and the
  // loop in FilterKml advances. For "<a>x<b>" the length is 4.
  return std::min(text.find('<', 1), text.size());
}

KmlPoint ReadTuple(std::string_view tuple) {
  const auto parts = platform::Split(tuple, ',');
  if (parts.size() >= 3) {
    const auto longitude = platform::ParseDouble(parts[0]);
    const auto latitude = platform::ParseDouble(parts[1]);
    const auto altitude = platform::ParseDouble(parts[2]);
    // The text has longitude first, KmlPoint latitude: "10,50,0" becomes {50, 10}. The altitude
    // must be a number but is then dropped, and parts after it are ignored.
    if (longitude && latitude && altitude) return {*latitude, *longitude};
  }
  throw std::runtime_error("a point of a path is not three numbers");
}

}  // namespace

std::string FilterKml(std::string_view kml) {
  std::string lines;
  for (const auto line : platform::SplitLines(kml)) lines.append(line).push_back('\n');

  std::string xml;
  for (std::string_view rest = lines; !rest.empty();) {
    auto length = RootTagLength(rest);
    if (length == 0) {
      length = PlainLength(rest);
      xml += rest.substr(0, length);
    }
    rest.remove_prefix(length);
  }
  // A prefixed name such as gx:Track becomes gx_Track, which needs no declaration now that the
  // root is gone.
  std::ranges::replace(xml, ':', '_');
  return xml;
}

std::string XmlFileName(std::string_view kmlFileName) {
  return platform::ReplaceAll(kmlFileName, ".kml", ".xml");
}

bool ConvertKmlFile(const std::filesystem::path& kmlFile, const std::filesystem::path& xmlFile) {
  const auto kml = platform::ReadFile(kmlFile);
  if (kml) platform::WriteFileAtomically(xmlFile, FilterKml(*kml));
  return kml.has_value();
}

XmlDocument LoadXmlFile(const std::filesystem::path& file,
                        const std::filesystem::path& packagedFile) {
  auto text = platform::ReadFile(file);
  if (!text && !packagedFile.empty()) text = platform::ReadFile(packagedFile);
  if (!text) throw std::runtime_error(file.string() + " is missing");
  return XmlDocument(*text);
}

void ForEachPathSegment(const XmlDocument& document, const std::string& xpath,
                        const std::function<void(KmlPoint from, KmlPoint to)>& segment) {
  for (const auto& node : document.Select(xpath)) {
    const auto text = node.Text();
    const auto tuples = platform::Split(platform::Trim(text), ' ');
    // Fewer than two tuples make no segment. They are skipped unread, so they cannot throw.
    if (tuples.size() < 2) continue;

    std::vector<KmlPoint> path(tuples.size());
    // Reads the whole path before the first call, so that a bad tuple leaves no part of its path
    // behind.
    std::ranges::transform(tuples, path.begin(), ReadTuple);
    for (std::size_t i = 1; i < path.size(); ++i) segment(path[i - 1], path[i]);
  }
}

}  // namespace aurelith
