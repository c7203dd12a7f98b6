#pragma once

#include <string>

#include "app/Engine.h"
#include "app/playback/WindowsVoice.h"

namespace aurelith {

/// A small front for the speech plug-in, which announces itself with a sample text.
class TextToSpeechManager : public Single<TextToSpeechManager> {
 public:
  void SaySomething(const std::string& text) { WindowsVoice::addToSpeechQueue(text); }

 private:
  void OnStart() override { SaySomething("Hello, this is some sample text to speech"); }
};

}  // namespace aurelith
