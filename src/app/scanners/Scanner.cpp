/*
 * Starts and stops the spreading rings of the scan figure, and switches the Earth and pyramids
 * together. When asked to, it also builds the standing rings and starts their colour pulses.
 */
#include "app/scanners/Scanner.h"

#include "app/scanners/ColorPulse.h"
#include "app/scanners/RadialCreator.h"
#include "app/scanners/RingPulser.h"
#include "app/shell/MainLogic.h"

namespace aurelith {

void Scanner::OnStart() {
  if (!_createScannerOnStart) return;
  _radialCreator->CreateSlices();
  // Searched only after the slices are created, so that pulses that come with them are found.
  const auto pulses = Owner().GetAllBelow<ColorPulse>();
  Log::Info("creating scanner with pulses:{}", pulses.size());
  for (ColorPulse* pulse : pulses) pulse->StartColorPulseWithDelay();
}

void Scanner::StartPulse() { _ringPulser->StartPulse(); }

void Scanner::EndPulse() { _ringPulser->EndPulse(); }

void Scanner::DisableEarth() {
  MainLogic::DisableEarth();
  MainLogic::HidePyramids();
}

void Scanner::EnableEarth() {
  MainLogic::ActivateEarth();
  MainLogic::ShowPyramids();
}

}  // namespace aurelith
