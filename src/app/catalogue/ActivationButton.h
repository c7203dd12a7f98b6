#pragma once

#include <memory>
#include <string>

#include "app/Engine.h"
#include "app/catalogue/ActivationSO.h"

namespace engine {
class Rect;
class Text;
}  // namespace engine

namespace aurelith {

/// One row of an activation panel. Its object carries a `LayoutElement`.
class ActivationButton : public Component {
 public:
  static constexpr const char* kTemplate = "Activations/Activation Button";
  /// Interface units for each level of indentation.
  static constexpr float kIndent = 24;

  Ref<Text> _mainText;
  std::shared_ptr<ActivationSO> _currentActivation;
  Ref<Rect> _background;   ///< The area of the main tap.
  Ref<Rect> _popupButton;  ///< Optional.

  /// Fills a new row, and names its object after the record.
  void Setup(ActivationPtr activation, int indentation);

  void PlayActivation();
  /// Offers the choice between the next two.
  void AuxButtonPressed();
  void ShowPlaylists();
  void ShowPopup();

  /// The description without a click.
  void ToggleFlyout();
  void LinkToPlaylistPopup();

 private:
  void Indent();
  void AddSubtext();

  std::string _titleText;
  std::string _descriptionText;
  int _indentation = 0;
  ActivationPtr _activation;
};

}  // namespace aurelith
