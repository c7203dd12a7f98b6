#pragma once

#include <string>
#include <vector>

#include "app/catalogue/ActivationData.h"
#include "app/widgets/GenericUIGroup.h"
#include "engine/ui/ImageStyle.h"

namespace engine {
class Image;
}

namespace aurelith {

class ActivationButton;

/// A group of the activation menu. It makes its rows when it is first shown.
class ActivationGroup : public GenericUIGroup {
 public:
  enum class ImageColor { BLUE = 0, RED = 1, AMETHYST = 2, GREEN = 3 };

  static constexpr const char* kTemplate = "Activations/Activation Group";

  std::string _activationGroupName;
  ActivationList _activationData;  ///< Their rows come before the sub-groups.
  std::vector<Ref<ActivationGroup>> _subActivationGroups;
  int _indentation = 0;
  Ref<Image> _image;  ///< In the header.
  ImageColor _imageColor = ImageColor::BLUE;
  ImageStyle _blueSprite;
  ImageStyle _redSprite;
  ImageStyle _greenSprite;
  ImageStyle _amethystSprite;

  /// Shows the sprite of `_imageColor`.
  void SetButtonImage();

 private:
  void OnCreate() override;
  void OnUpdate() override { FitMaskToBody(); }

  std::vector<Ref<ActivationButton>> _activationButtons;
};

}  // namespace aurelith
