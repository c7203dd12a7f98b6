/*
 * Reads a city and its coordinates from JSON text, forcing numbers into the range of their field.
 */
#include "app/pyramids/LocationInfo.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace aurelith {

namespace {

template <class Number>
Number NumberIn(const nlohmann::json& value) {
  using Limits = std::numeric_limits<Number>;
  if (!value.is_number()) return 0;
  // Converting a double that is out of range is undefined, so the clamp comes first: for int, 1e12
  // gives 2147483647, and 52.9 gives 52.
  return static_cast<Number>(
      std::clamp<double>(value.get<double>(), Limits::lowest(), Limits::max()));
}

}  // namespace

LocationInfo LocationInfo::CreateFromJSON(std::string_view json) {
  nlohmann::json object = nlohmann::json::parse(json);
  if (!object.is_object()) throw std::invalid_argument("a location is a JSON object");
  // Indexing this non-const object inserts null for a missing key, which then fails the type
  // tests.
  return {.city = object["city"].is_string() ? object["city"].get<std::string>() : "",
          .lat = NumberIn<int>(object["lat"]),
          .lon = NumberIn<float>(object["lon"])};
}

}  // namespace aurelith
