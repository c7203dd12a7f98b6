#pragma once

#include "app/Engine.h"
#include "platform/DateTime.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace aurelith {

class MoonPictures;

/// Fills the moon panel with the present phase and age, each time it is enabled.
class MoonCalc : public Component {
 public:
  Ref<Image> _moonImage;
  Ref<MoonPictures> _moonImages;
  Ref<Text> _textMesh;

  /// Logs it too.
  static double ToJulianDate(platform::DateTime moment);
  /// Shows the picture for a share of the lunation, from 0 to 1.
  void SetImage(double lunation);

 private:
  void OnEnable() override;
};

}  // namespace aurelith
