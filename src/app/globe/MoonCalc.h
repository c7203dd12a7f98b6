#pragma once

#include "app/Engine.h"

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

 private:
  void OnEnable() override;
  void SetImage(double lunation);
};

}  // namespace aurelith
