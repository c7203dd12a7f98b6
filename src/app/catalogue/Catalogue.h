#pragma once

#include <string_view>

#include "app/catalogue/ActivationData.h"

namespace aurelith {

/// The records of the activation catalogue, in the lists that the menu and the scanners draw from.
/// Every list is in file order, and the lists share their records.
struct Catalogue {
  /// Replaces the lists by those of a CSV table. `quenorVersion` also lists the rows marked
  /// `quenorBuildOnly`. Throws at a row that cannot be read: the first three lists then hold the
  /// rows before it, and the scanner lists are as they were.
  void Parse(std::string_view table, bool quenorVersion);

  void CreateDezevozFrequencyList();
  void CreateEarthScannerList();

  /// The first record of exactly that name, or none.
  ActivationPtr GetActivationDataFromName(std::string_view activationName) const;

  /// What the menu shows: the frequencies, then the light packets.
  ActivationList Listed() const;

  ActivationList _activationData;  ///< Every row that has a name, listed or not.
  ActivationList _frequencyActivations;
  ActivationList _lightPacketActivations;
  ActivationList _dezevozScannerActivations;  ///< Candidates of the full-screen scanner.
  ActivationList _earthScannerActivations;    ///< Candidates of the location scanner.
};

}  // namespace aurelith
