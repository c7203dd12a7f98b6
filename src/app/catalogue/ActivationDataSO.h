#pragma once

#include "app/catalogue/ActivationData.h"

namespace aurelith {

/// An activation that is packaged with the app, for the built-in playlists. It has the fields of
/// `ActivationData` less `Description` and `DezevozScanner`.
struct ActivationDataSO {
  OptionalText Name;
  OptionalText Subtext;
  OptionalText MainGroup;
  OptionalText SubGroup;
  OptionalText Tags;
  OptionalText Type;
  OptionalText Audio;
  OptionalText Voice;
  OptionalText Scene;
  OptionalText Text;
  OptionalText frequencyDone;
  OptionalText quenorBuildOnly;
  OptionalText Volume;
  float VolumeAdjustment = 0;  ///< Taken as it stands, never derived from `Volume`.
  OptionalText LocationScanner;

  void GenerateDataFromActivationData(const ActivationData& record);

  /// A new record at every call.
  ActivationPtr GetActivationData() const;
};

}  // namespace aurelith
