/*
 * Converts the values of a scene file into the engine's types. The ReadValue overloads build on
 * each other through As, so a vector reads its parts as floats and a gradient its stops as
 * colours, and forms such as ramps work at every level. Mistakes are reported through Fail on the
 * value concerned. References, actions and templates go through the value's SceneBuilder, which
 * must have created all objects and components before these are read.
 */
#include "engine/assets/SceneFields.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/core/Range.h"
#include "engine/core/TypeName.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Gradient.h"

namespace engine {
namespace {

using Kind = SceneValue::Kind;

constexpr int kLargestCount = 10'000;
constexpr float kLargestBrightness = 100;
constexpr std::size_t kMaxKeys = 64;

/// Reads {"from": a, "to": b}, which runs over the copies of a repeated object. False when the
/// value is something else.
template <class T>
bool ReadRamp(const SceneValue& value, T& target) {
  // Leaves the target untouched, so that the caller can try its other forms.
  if (!value.Has("from")) return false;
  SceneRecord ramp(value);
  // From 2 to 6, a copy with share 0.5 gets 4.
  target = Lerp(ramp.Need("from").As<T>(), ramp.Need("to").As<T>(), value.CopyShare());
  ramp.Finish();
  return true;
}

template <class Vector>
void ReadVector(const SceneValue& value, Vector& vector) {
  if (ReadRamp(value, vector)) return;
  // One number fills all axes, so 2 becomes (2, 2, 2). Otherwise the list needs exactly one item
  // per axis, and each may be a ramp of its own.
  if (value.Is(Kind::Number)) {
    vector = Vector{value.Number()};
    return;
  }
  int axis = 0;
  for (const SceneValue& item : value.Items(Vector::length(), Vector::length())) {
    vector[axis++] = item.As<float>();
  }
}

/// "#rrggbb" or "#rrggbbaa".
Color ReadHexColor(const SceneValue& value) {
  constexpr std::size_t kOpaqueLength = 7;
  constexpr std::size_t kFullLength = 9;
  const std::string& text = value.Text();
  const char* end = text.data() + text.size();
  std::uint32_t bits = 0;
  // The length is tested first, so front is not called on an empty text. Parsing must reach the
  // end, which rejects "#12g456", and eight digits at most always fit into 32 bits.
  if ((text.size() != kOpaqueLength && text.size() != kFullLength) || text.front() != '#' ||
      std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
    value.Fail(R"(must be a colour such as "#rrggbb" or "#rrggbbaa")");
  }
  if (text.size() == kOpaqueLength) return Color::Hex(bits);
  // "#ff000080" splits into the colour ff0000 and the opacity 128 / 255, about 0.5.
  return Color::Hex(bits >> 8, static_cast<float>(bits & 0xff) / 255);
}

/// Splits at the last `separator`; the second half is empty when there is none.
std::pair<std::string_view, std::string_view> Split(std::string_view text, char separator) {
  // Using the last one lets an object's name contain the separator: "a:b:C" gives "a:b" and "C".
  // Both halves are views, valid only while the text lives.
  const std::size_t at = text.rfind(separator);
  if (at == std::string_view::npos) return {text, {}};
  return {text.substr(0, at), text.substr(at + 1)};
}

Component& NamedComponent(const SceneValue& value, const Object& object, std::string_view type) {
  // Need rejects an unknown type; a known type that this object lacks gives null and fails below.
  Component* component = value.Builder().Registry().Need(value.Node(), type).find(object);
  if (!component) value.Fail(fmt::format("\"{}\" carries no {}", object.Name(), type));
  return *component;
}

Action ObjectAction(const SceneValue& value, Object& object, std::string_view operation) {
  if (operation == "Show") return Bind(object, &Object::Show);
  if (operation == "Hide") return Bind(object, &Object::Hide);
  if (operation == "Destroy") return Bind(object, &Object::Destroy);
  value.Fail(R"(must be "Object:Component.Operation", or "Object:" and Show, Hide or Destroy)");
}

}  // namespace

void ReadValue(const SceneValue& value, bool& flag) {
  value.Expect(Kind::Flag);
  flag = value.Node().number != 0;
}

void ReadValue(const SceneValue& value, int& count) {
  // Read as a float so that ramps work. A plain number must be whole, but a ramp is rounded:
  // halfway from 1 to 4 is 2.5, which becomes 3.
  const auto number = value.As<float>();
  if (value.Is(Kind::Number) && number != std::round(number)) value.Fail("must be a whole number");
  // Limits both signs, and comes before the conversion so that the result fits an int.
  if (std::abs(number) > kLargestCount) value.Fail(fmt::format("is more than {}", kLargestCount));
  count = static_cast<int>(std::lround(number));
  // Whole numbers count points, particles and copies, all of which have to be made.
  value.Builder().Spend(value, std::abs(count));
}

void ReadValue(const SceneValue& value, float& number) {
  if (!ReadRamp(value, number)) number = value.Number();
}

void ReadValue(const SceneValue& value, std::string& text) { text = value.Text(); }

void ReadValue(const SceneValue& value, Vec2& vector) { ReadVector(value, vector); }

void ReadValue(const SceneValue& value, Vec3& vector) { ReadVector(value, vector); }

void ReadValue(const SceneValue& value, Quat& rotation) {
  // As a Vec3, a single number would be spread over all three angles.
  if (value.Is(Kind::Number)) value.Fail("must be three angles");
  rotation = Euler(value.As<Vec3>());
}

void ReadValue(const SceneValue& value, Range& range) {
  // Through Vec2 a single number is accepted too: 3 gives the range from 3 to 3. The order of the
  // ends is not checked.
  const auto ends = value.As<Vec2>();
  range = {ends.x, ends.y};
}

void ReadValue(const SceneValue& value, Color& color) {
  if (ReadRamp(value, color)) return;
  if (!value.Is(Kind::List)) {
    color = ReadHexColor(value);
    return;
  }
  // A list holds a colour, a brightness and perhaps an opacity, which multiplies the one that the
  // colour already has.
  const std::vector<SceneValue> items = value.Items(2, 3);
  color = items[0].As<Color>().Brighter(items[1].As<float>());
  if (items.size() > 2) color.a *= Clamp01(items[2].As<float>());
  // Tests the finished colour, not the factor, so a list nested as the colour of another cannot
  // exceed the limit step by step.
  if (std::min({color.r, color.g, color.b}) < 0 ||
      std::max({color.r, color.g, color.b}) > kLargestBrightness) {
    items[1].Fail(fmt::format("must be a brightness from 0 to {}", kLargestBrightness));
  }
}

void ReadValue(const SceneValue& value, Curve& curve) {
  if (value.Is(Kind::Text)) {
    curve = value.As<Ease>();
    return;
  }
  std::vector<Curve::Key> keys;
  for (const SceneValue& item : value.Items(1, kMaxKeys)) {
    const std::vector<SceneValue> key = item.Items(2, 3);
    // The third number of a key is 0 when left out.
    keys.push_back(
        {key[0].As<float>(), key[1].As<float>(), key.size() > 2 ? key[2].As<float>() : 0});
  }
  curve = Curve(std::move(keys));
}

void ReadValue(const SceneValue& value, Gradient& gradient) {
  const std::vector<SceneValue> items = value.Items(1, kMaxKeys);
  // Five items lie 0.25 apart. The lower bound of 1 avoids a division by zero for a single item.
  const auto spacing = 1 / static_cast<float>(std::max<std::size_t>(items.size() - 1, 1));
  std::vector<Gradient::Stop> stops;
  for (const SceneValue& item : items) {
    // A leading number marks a stop with its own place; a colour in list form begins with a colour
    // instead.
    if (item.Is(Kind::List) && item.Items(2, 3)[0].Is(Kind::Number)) {
      const std::vector<SceneValue> stop = item.Items(2, 2);
      stops.push_back({stop[0].Number(), stop[1].As<Color>()});
    } else {
      // The place follows from the position in the list, counting stops with a place of their own:
      // in a list of three, the last colour lies at 1 whatever the second says.
      stops.push_back({static_cast<float>(stops.size()) * spacing, item.As<Color>()});
    }
  }
  gradient = Gradient(std::move(stops));
}

void ReadValue(const SceneValue& value, Template& recipe) {
  recipe = value.Builder().MakeTemplate(value);
}

void ReadValue(const SceneValue& value, Ref<Object>& object) {
  object = value.Builder().FindObject(value, value.Text());
}

void ReadValue(const SceneValue& value, Action& action) {
  const SceneNode& node = value.Node();
  // An operation with an argument is written as a record whose only key is the call. In
  // {"Lamp:Light.Fade": 2} the name is Lamp, the type Light, the operation Fade and the argument
  // 2.
  const bool hasArgument = value.Is(Kind::Record) && node.items.size() == 1;
  const auto argument = hasArgument ? std::optional{value.Below(*node.items[0])} : std::nullopt;
  const auto [name, call] = Split(hasArgument ? node.items[0]->key : value.Text(), ':');
  const auto [type, operation] = Split(call, '.');

  Object& object = value.Builder().FindObject(value, name);
  // Without a dot the call is one of the object's own operations. Text without a colon ends up
  // here as well, with an empty call, and fails with the expected form.
  if (operation.empty()) {
    if (argument) argument->Fail("takes no argument");
    action = ObjectAction(value, object, call);
    return;
  }
  const auto& operations = value.Builder().Registry().Need(node, type).operations;
  const auto found = operations.find(operation);
  if (found == operations.end()) value.Fail(fmt::format("{} has no \"{}\"", type, operation));
  // Fails both ways: for an argument that is missing and for one that is not wanted.
  if (found->second.takesArgument != hasArgument) {
    value.Fail(fmt::format("{} takes {} argument", operation, hasArgument ? "no" : "an"));
  }
  // Without an argument the value itself fills the place; such an operation does not read it.
  action = found->second.bind(NamedComponent(value, object, type), argument.value_or(value));
}

int ReadChoice(const SceneValue& value, std::span<const std::string_view> names) {
  const std::string& text = value.Text();
  const auto found = std::ranges::find(names, text);
  // Numbers without a name have an empty entry, so empty text must not match. The position in the
  // list is the enumerator's value.
  if (!text.empty() && found != names.end()) return static_cast<int>(found - names.begin());
  std::vector<std::string_view> choices(names.begin(), names.end());
  std::erase(choices, std::string_view{});
  value.Fail(fmt::format("\"{}\" is none of {}", text, fmt::join(choices, ", ")));
}

Component* ReadComponent(const SceneValue& value, Component* (*find)(const Object&)) {
  const auto [name, type] = Split(value.Text(), ':');
  const Object& object = value.Builder().FindObject(value, name);
  // Without a type the caller's own search decides, and may give null; a named type gives a
  // component or fails.
  return type.empty() ? find(object) : &NamedComponent(value, object, type);
}

void FailReference(const SceneValue& value, const std::type_info& wanted) {
  value.Fail(fmt::format("\"{}\" leads to no {}", value.Text(), TypeName(wanted)));
}

std::shared_ptr<void> ReadShared(const SceneValue& value, const std::type_info& type,
                                 const std::function<std::shared_ptr<void>()>& make) {
  // Uses of the same node and type receive the same object unless it varies by copy, so a change
  // made through one shows in the others.
  return value.Builder().Share(value.Node(), type, make);
}

}  // namespace engine
