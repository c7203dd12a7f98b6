#pragma once

#include <memory>
#include <vector>

#include "app/catalogue/TableColumn.h"

namespace aurelith {

/// One row of the activation catalogue: what the menu, the media player, the playlists and the
/// scanners pass around. The fields' names are the catalogue's column names, and their order is
/// part of the playlist file's format.
struct ActivationData {
  OptionalText Name;       ///< The title, the key for look-ups and the stem of the voice-over clip.
  OptionalText Subtext;    ///< The second line of the menu row; empty for none.
  OptionalText MainGroup;  ///< The top group, which also picks the sky.
  OptionalText SubGroup;   ///< "None" means directly in the top group.
  OptionalText Tags;       ///< "WaitToPlayFrequency", "ShowPopup" and "Scanner" are acted on.
  OptionalText Type;       ///< "frequency" or "lightpacket", in any case.
  OptionalText Audio;      ///< The stem of the looping frequency clip.
  OptionalText Voice;      ///< What the voice-over says; "Null" or empty for none.
  OptionalText Scene;      ///< The name of a template in the scene bundle.
  OptionalText Text;       ///< The body of the popup that goes with the scene.
  OptionalText Description;      ///< The body of the menu row's popup.
  OptionalText frequencyDone;    ///< Exactly "x" lists the row in the menu.
  OptionalText quenorBuildOnly;  ///< Exactly "x" lists it only in builds with `quenorVersion`.
  OptionalText Volume;           ///< As written in the file; empty means full volume.
  float VolumeAdjustment = 0;    ///< The frequency's volume, 0 to 1.
  OptionalText DezevozScanner;   ///< "x" in any case: a candidate of the full-screen scanner.
  OptionalText LocationScanner;  ///< "x" in any case: a candidate of the location scanner.

  /// Fills `VolumeAdjustment` from `Volume`: 1 when that is empty and 0 when it is unset. The
  /// number is read with a decimal point first, then in the device's culture. Throws when it is
  /// neither.
  void GenerateData();

  bool operator==(const ActivationData&) const = default;
};

/// The text fields, in order.
inline constexpr TableColumn<ActivationData> kActivationColumns[] = {
    {"Name", &ActivationData::Name},
    {"Subtext", &ActivationData::Subtext},
    {"MainGroup", &ActivationData::MainGroup},
    {"SubGroup", &ActivationData::SubGroup},
    {"Tags", &ActivationData::Tags},
    {"Type", &ActivationData::Type},
    {"Audio", &ActivationData::Audio},
    {"Voice", &ActivationData::Voice},
    {"Scene", &ActivationData::Scene},
    {"Text", &ActivationData::Text},
    {"Description", &ActivationData::Description},
    {"frequencyDone", &ActivationData::frequencyDone},
    {"quenorBuildOnly", &ActivationData::quenorBuildOnly},
    {"Volume", &ActivationData::Volume},
    {"DezevozScanner", &ActivationData::DezevozScanner},
    {"LocationScanner", &ActivationData::LocationScanner},
};

/// Records are shared: one may stand in several lists and playlists at once.
using ActivationPtr = std::shared_ptr<ActivationData>;
using ActivationList = std::vector<ActivationPtr>;

}  // namespace aurelith
