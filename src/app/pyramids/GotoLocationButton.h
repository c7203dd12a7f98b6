#pragma once

#include "app/Engine.h"

namespace engine {
class Button;
class Graphic;
class Text;
}  // namespace engine

namespace aurelith {

class Pyramid;

/// A row of the location list. It toggles its pyramid and shows whether that is active.
class GotoLocationButton : public Component {
 public:
  Ref<Button> _button;
  Ref<Text> nameLabel;
  Ref<Graphic> _buttonImage;      ///< The icon.
  Ref<Graphic> _buttonHighlight;  ///< The background.

  void Setup(Pyramid& pyramid);
  void HandleClick();
  /// Closes the media player first.
  void TogglePyramid();
  void UpdateUI();

 private:
  Color _bgColorSelected;
  Color _bgColorDeselected;
  Ref<Pyramid> _pyramid;
};

}  // namespace aurelith
