/*
 * Keeps three catalogue records, redraws them one at a time for a shuffle, and turns the named
 * ones into a text or a playlist. `CanShuffle` decides for both `Fill` and `RedrawOne` whether to
 * draw at random or to take the candidates as they are.
 */
#include "app/scanners/Recommendation.h"

#include <algorithm>

#include "app/Engine.h"
#include "engine/core/Outside.h"
#include "engine/core/Random.h"
#include "platform/Culture.h"

namespace aurelith {
namespace {

bool HasName(const ActivationPtr& record) { return record && !record->Name.IsEmpty(); }

}  // namespace

// Three slots need 3 candidates, or 4 if a slot must change, because its old record is then ruled
// out too. With fewer, the loop in `RedrawOne` might never end.
bool Recommendation::CanShuffle(const ActivationList& candidates) const {
  return candidates.size() >= _slots.size() + (_rule == Redraw::MustChange ? 1 : 0);
}

void Recommendation::Fill(const ActivationList& candidates, Draw draw) {
  // Empties the slots that a short candidate list does not reach.
  _slots = {};
  if (CanShuffle(candidates)) {
    std::generate(_slots.begin(), _slots.end(), draw);
  } else {
    std::copy(candidates.begin(), candidates.end(), _slots.begin());
  }
}

void Recommendation::RedrawOne(const ActivationList& candidates, Draw draw) {
  if (!CanShuffle(candidates)) return Fill(candidates, draw);

  ActivationPtr& slot = _slots[Random::Int(0, static_cast<int>(_slots.size()))];
  // Once cleared, the old record is no longer found among the slots and may be drawn again.
  if (_rule == Redraw::MayStay) slot.reset();
  ActivationPtr drawn = draw();
  while (std::find(_slots.begin(), _slots.end(), drawn) != _slots.end()) drawn = draw();
  slot = std::move(drawn);
}

bool Recommendation::IsEmpty() const { return std::none_of(_slots.begin(), _slots.end(), HasName); }

std::string Recommendation::Listing() const {
  std::string listing;
  for (const ActivationPtr& record : _slots) {
    if (record) listing += Outside::Culture().ToUpper(record->Name) + '\n';
  }
  return listing;
}

PlaylistPtr Recommendation::ToPlaylist(int shortest, int longest) const {
  auto playlist = std::make_shared<Playlist>("Dudorov Scanner");
  playlist->_useIthaneVoice = true;
  for (const ActivationPtr& record : _slots) {
    if (!HasName(record)) continue;
    // The upper bound is exclusive, hence the added one.
    playlist->AddActivation(record, static_cast<float>(Random::Int(shortest, longest + 1)));
  }
  return playlist;
}

}  // namespace aurelith
