#pragma once

#include "app/visuals/creatures/Sculpture.h"

/// The shapes of the creatures of light. Each lies along z with its head towards +z and its back
/// towards +y, and is about 1 long. A limb has its joint at the origin, and is the right one.
namespace aurelith::Anatomy {

Sculpture Dolphin();

// ---- What the winged figure and the fairy have in common

inline constexpr Vec3 kNeck{0, 0, 0.36f};
inline constexpr Vec3 kShoulder{0.06f, 0, 0.31f};
inline constexpr Vec3 kWingRoot{0.02f, 0.04f, 0.27f};

/// From the neck.
Sculpture Head();
/// From the neck; it streams out behind.
Sculpture Hair();
/// Points along +z.
Sculpture Arm();

// ---- The winged figure

/// Where the pinion joins the inner wing.
inline constexpr Vec3 kWrist{0.27f, 0, 0.13f};

/// From the neck down to a hem of streamers.
Sculpture GownedBody();
/// From the neck.
Sculpture Nimbus();
/// Both reach out along +x.
Sculpture InnerWing();
Sculpture Pinion();

// ---- The fairy

inline constexpr Vec3 kHip{0.028f, 0, 0.06f};

/// From the neck down to a skirt of petals.
Sculpture FairyBody();
/// Points along -z.
Sculpture Leg();
/// A veined fore wing and hind wing that reach out along +x.
Sculpture GossamerWing();

}  // namespace aurelith::Anatomy
