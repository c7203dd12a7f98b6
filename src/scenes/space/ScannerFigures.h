#pragma once

#include "app/Engine.h"

/// The scanners' figures of light. Rings lie in the x-y plane of their object.
namespace aurelith {

class RingPulser;
class Scanner;

/// The dial of the full-screen scanner on `object`, 2.5 in radius.
Scanner& BuildScannerDial(Object& object);

/// The turning star tetrahedron in its middle, in interface units.
void BuildScannerStar(Object& object);

/// The rings of the location scanner on `object`, 2.4 in radius and open around the pyramid.
RingPulser& BuildLocationRings(Object& object);

/// A faint disc of light for them to stand on.
void BuildLocationGrounding(Object& object);

}  // namespace aurelith
