#pragma once

#include <array>
#include <string>

#include "app/catalogue/ActivationData.h"
#include "app/playlists/Playlist.h"

namespace aurelith {

/// The three frequencies that a scanner shuffles and then recommends. They are the catalogue's own
/// records, and are the same only when they are the same object.
class Recommendation {
 public:
  using Slots = std::array<ActivationPtr, 3>;
  /// Gives one of the candidates at random.
  using Draw = ActivationPtr (*)();

  /// What a slot may get when it is drawn again. It never gets what another slot holds.
  enum class Redraw { MayStay, MustChange };

  explicit Recommendation(Redraw rule) : _rule(rule) {}

  /// Draws every slot, repeats and all. Candidates that are too few to shuffle are taken as they
  /// are, each once, and the other slots stay empty.
  void Fill(const ActivationList& candidates, Draw draw);

  /// Draws one slot again, picked at random. With too few candidates it takes them as `Fill` does.
  void RedrawOne(const ActivationList& candidates, Draw draw);

  const Slots& Records() const { return _slots; }

  /// Whether it holds no record that has a name.
  bool IsEmpty() const;

  /// The names in capitals, each followed by a line break.
  std::string Listing() const;

  /// The records that have a name, with their voice-overs, each for a whole number of seconds from
  /// `shortest` to `longest`.
  PlaylistPtr ToPlaylist(int shortest, int longest) const;

 private:
  bool CanShuffle(const ActivationList& candidates) const;

  Redraw _rule;
  Slots _slots;
};

}  // namespace aurelith
