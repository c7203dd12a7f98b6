#pragma once

#include "app/Engine.h"

namespace engine {
class Graphic;
class Text;
}  // namespace engine

namespace aurelith {

class CubeIntroAnimation;

/// Shows the product's name while the Earth loads, waits for a tap, plays the cube sequence and
/// hands over to the main view.
class IntroManager : public Component {
 public:
  Ref<Text> _halvrenMark;
  Ref<Graphic> _aurelithImage;
  Ref<Text> _tapToActivate;
  Ref<CubeIntroAnimation> _cube;
  Ref<Object> _ui;
  std::string _TevixClip = "Tevix";
  /// For developers: hands over as soon as the Earth has loaded, and starts no feed.
  bool _skipIntro = false;
  /// Set by `MainLogic`.
  bool _earthLoaded = false;

  /// The tap. Ignored until the prompt is fully shown, and after the first.
  void StepIntroForward();

  static Routine cFadeImage(Graphic& image, float startAlpha, float endAlpha);
  static Routine cFadeText(Text& text, float startAlpha, float endAlpha);

 private:
  void OnStart() override;

  Routine cIntro();
  Routine cSkipIntro();
  Routine cFadeOut();
  static void StartFeeds();

  bool _loading = true;
};

}  // namespace aurelith
