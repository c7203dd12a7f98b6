/*
 * Loads the library once and hands out its entry points by name. Results are kept in a map, null
 * ones too, so a missing name costs one lookup and one warning.
 */
#include "app/playback/SpeechPlugin.h"

#include <stdexcept>

#include "app/Engine.h"

namespace aurelith {

SpeechPlugin::SpeechPlugin(const std::filesystem::path& folder) {
  try {
    _library.emplace(folder, "WindowsVoice");
  } catch (const std::runtime_error& error) {
    Log::Warning("The speech plug-in is not available: {}", error.what());
  }
}

SpeechPlugin::AnyFunction SpeechPlugin::Find(const std::string& entryPoint) {
  if (!_library) return nullptr;
  // A fresh entry starts as null, and isNew limits the lookup to that first time.
  const auto [entry, isNew] = _entryPoints.try_emplace(entryPoint);
  if (isNew) {
    entry->second = _library->Find<void()>(entryPoint.c_str());
    if (!entry->second) Log::Warning("The speech plug-in lacks {}", entryPoint);
  }
  return entry->second;
}

}  // namespace aurelith
