/*
 * Sorts a flat list of records into the two levels of the activation menu, and maps top-group
 * names to numbers. `BuildMenuTree` turns each group name into a position through two `NameOrder`
 * lists, which start with the fixed names and grow with new ones. Ordered maps keyed by those
 * positions collect the records, so walking the maps gives the groups in menu order. That walk
 * turns the positions back into names and moves the records into the tree.
 */
#include "app/catalogue/ActivationMenuTree.h"

#include <limits>
#include <map>
#include <span>

namespace aurelith {
namespace {

/// The sub-group of records that stand directly in their top group.
constexpr std::string_view kNoSubGroup = "None";

// An entry's place here is its place in the menu, and names are matched exactly. The twelve names
// take positions 0 to 11, so the first unknown top group gets 12.
constexpr std::string_view kTopGroupOrder[] = {
    "Ruby",         "Turquoise",       "Amethyst",        "Luminescence",
    "Master",       "Dudorov Genesis", "Dudorov Gnosis",  "Dudorov Logos",
    "Dudorov Aeon", "Dudorov AI",      "Holographic Pod", "Vizeriva Riruvizav"};

// Matching is exact here too: "Body System" and "Body Systems" are two groups. An entry that no
// record uses makes no group but still appears in `subGroupNames`.
constexpr std::string_view kSubGroupOrder[] = {"None",
                                               "Base",
                                               "Body Balancing",
                                               "Chakra Alignment",
                                               "Divine Mother",
                                               "Future Self",
                                               "Galactic Activations",
                                               "Elemental Harmonizing",
                                               "Stargate Opening",
                                               "DNA",
                                               "Body System",
                                               "Star Systems",
                                               "Utility",
                                               "Clearing",
                                               "Amplification",
                                               "Alchemy Activations",
                                               "Protection",
                                               "Meravine Pleiadian Guidance & Inspiration",
                                               "Self Attunement",
                                               "Merkaba",
                                               "Starseed Harmonization",
                                               "Seven Wonders",
                                               "Primordial Waters",
                                               "Vibrational Alignment",
                                               "Dudorov Chronos",
                                               "The Rise of Sophia",
                                               "Dudorov Medium",
                                               "Dudorov Negentropy",
                                               "Dudorov Coherence",
                                               "Dudorov Emission",
                                               "Dudorov Blessing",
                                               "Dudorov Accelerator",
                                               "Dudorov Aeon",
                                               "Dudorov Activation",
                                               "Dudorov Alignment",
                                               "Holographic Healing Pod",
                                               "Vizeriva Riruvizav",
                                               "Divine Guidance",
                                               "Stardoor",
                                               "Dudorov Elementals",
                                               "Body Systems",
                                               "Light Body",
                                               "Master Codes",
                                               "Light Packets"};

/// A list of names that grows by each new one it is asked about.
class NameOrder {
 public:
  explicit NameOrder(std::span<const std::string_view> first) {
    for (const auto name : first) Position(name);
  }

  // Returns the position of a name, appending the name if it is new. `try_emplace` leaves a known
  // entry alone; a new one gets the present length of the list, so that `_names[Position(name)]`
  // is the name again.
  std::size_t Position(std::string_view name) {
    const auto [entry, isNew] = _positions.try_emplace(name, _names.size());
    if (isNew) _names.emplace_back(name);
    return entry->second;
  }

  const std::vector<std::string>& Names() const { return _names; }

 private:
  // The keys are views, not copies, so the characters of each name passed in must outlive this
  // object.
  std::map<std::string_view, std::size_t> _positions;
  std::vector<std::string> _names;
};

}  // namespace

ActivationMenuTree BuildMenuTree(const ActivationList& activations) {
  NameOrder tops(kTopGroupOrder);
  NameOrder subs(kSubGroupOrder);
  // Top position, then sub position, then records. An entry appears only when a record asks for
  // it, which keeps empty groups out of the tree.
  std::map<std::size_t, std::map<std::size_t, ActivationList>> buckets;
  for (const auto& record : activations) {
    // A record of "Amethyst" and "Base" lands in `buckets[2][1]`.
    buckets[tops.Position(record->MainGroup)][subs.Position(record->SubGroup)].push_back(record);
  }

  // Taken after the loop, when `subs` has also learned the names that only the records use.
  ActivationMenuTree tree{.subGroupNames = subs.Names()};
  for (auto& [top, subBuckets] : buckets) {
    ActivationMenuTree::Group group{.name = tops.Names()[top]};
    for (auto& [sub, records] : subBuckets) {
      if (const auto& name = subs.Names()[sub]; name == kNoSubGroup) {
        group.activations = std::move(records);
      } else {
        group.subGroups.push_back({.name = name, .activations = std::move(records)});
      }
    }
    tree.topGroups.push_back(std::move(group));
  }
  return tree;
}

// The comparison is exact, so "ruby" gives 2, not 1.
int GetIntFromString(std::string_view level) {
  constexpr int kTurquoise = 2;
  constexpr std::pair<std::string_view, int> kNumbers[] = {
      {"Ruby", 1},     {"Turquoise", kTurquoise},
      {"Amethyst", 3}, {"Luminescence", 4},
      {"Emerald", 5},  {"Master", std::numeric_limits<int>::max()}};
  for (const auto& [name, number] : kNumbers) {
    if (name == level) return number;
  }
  return kTurquoise;
}

}  // namespace aurelith
