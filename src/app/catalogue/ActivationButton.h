#pragma once

#include <memory>
#include <string>

#include "app/catalogue/ActivationSO.h"
#include "app/widgets/TitledRow.h"

namespace aurelith {

/// One row of an activation panel.
class ActivationButton : public TitledRow {
 public:
  static constexpr const char* kTemplate = "Activations/Activation Button";

  std::shared_ptr<ActivationSO> _currentActivation;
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
  std::string _descriptionText;
  ActivationPtr _activation;
};

}  // namespace aurelith
