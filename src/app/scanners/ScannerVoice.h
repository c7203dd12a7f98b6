#pragma once

#include <span>

/// What the scanners' guide says. Clips are named without their extension.
namespace aurelith::ScannerVoice {

/// One of several ways to say a thing. It is chosen when a draw from 0 to 1 is less than `below`
/// and no take before it was chosen.
struct Take {
  const char* clip;
  float below = 1;
};

inline constexpr const char* kScanning = "Scanner/Tovan_Scanning_Sequence";
inline constexpr Take kComplete[] = {{"Scanner/Tovan_ScanningComplete_Sequence_01", 0.4f},
                                     {"Scanner/Tovan_ScanningComplete_Sequence_02", 0.5f},
                                     {"Scanner/Tovan_ScanningComplete_Sequence_03", 0.8f},
                                     {"Scanner/Tovan_ScanningComplete_Sequence_04"}};
inline constexpr const char* kRecommended = "Scanner/Tovan_ScanningCompleteRecommendedFrequencies";

inline constexpr const char* kPodScanning = "Scanner/Tovan_PodScanning";
inline constexpr const char* kPodComplete = "Scanner/Tovan_PodScanningComplete";

inline constexpr Take kLocationScanning[] = {{"Scanner/Tovan_ScanningLocation01", 0.5f},
                                             {"Scanner/Tovan_ScanningLocation02"}};
inline constexpr Take kLocationComplete[] = {{"Scanner/Tovan_LocationScanComplete01", 0.333f},
                                             {"Scanner/Tovan_LocationScanComplete02", 0.666f},
                                             {"Scanner/Tovan_LocationScanComplete03"}};

// Each cuts off whatever the voice is saying.
void Say(const char* clip);
void SayOneOf(std::span<const Take> takes);

}  // namespace aurelith::ScannerVoice
