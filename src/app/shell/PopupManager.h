#pragma once

#include <string>
#include <vector>

#include "app/widgets/SlidingPopup.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

namespace aurelith {

using ButtonCallback = Event<>;
using ConfirmCallback = Event<const std::string&>;

/// The one popup in which every message, question and form is shown. Each show operation resets it
/// and describes all of it, replacing whatever it showed. An empty title shows no title line.
class PopupManager : public Single<PopupManager, SlidingPopup> {
 public:
  enum class ButtonLayout { Vertical, Horizontal };
  using Texts = std::vector<std::string>;

  Ref<Text> _title;
  std::vector<Ref<Text>> _bodyTexts;          ///< Each is the child of a row of its own.
  std::vector<Ref<InputField>> _inputFields;  ///< Likewise.
  std::vector<Ref<Button>> _buttons;
  std::vector<Ref<Text>> _buttonsText;
  std::vector<ButtonCallback> _buttonCallbacks;
  Ref<Object> _backButton;
  Ref<Object> _verticalLayout;
  Ref<Object> _horizontalLayout;

  /// With one button, "OK".
  static void ShowPopup(const std::string& title, const std::string& body, bool ShowBack);
  /// Leaves the user no way to close it.
  static void ShowPopupNoClose(const std::string& title, const std::string& body);
  static void ShowPopupWithCallback(const std::string& title, const std::string& body,
                                    const std::string& buttonText, Action action,
                                    ButtonLayout layout, bool ShowBack);
  static void ShowPopupWithCallback(const std::string& title, const std::string& body,
                                    const Texts& buttonTexts, const std::vector<Action>& actions,
                                    ButtonLayout layout, bool ShowBack);
  /// Body text i stands above input field i.
  static void ShowPopupWithInputFieldsAndCallback(const std::string& title, const Texts& bodyTexts,
                                                  const Texts& placeholders,
                                                  const Texts& buttonTexts,
                                                  const std::vector<Action>& actions,
                                                  bool ShowBack);

  /// Stays readable until the closing slide has ended, so a button's action can read it.
  static std::string GetInputFieldText(std::size_t index);

  /// Whether it shows something that the user may not skip, or is typing into. News that comes at
  /// a time of its own waits for this to pass.
  static bool AwaitsAnswer();

  static void sHidePopup() { Instance().HidePopup(); }

  // Each starts to close the popup and then runs its button's action.
  void Button0Press() { Press(0); }
  void Button1Press() { Press(1); }
  void Button2Press() { Press(2); }

  /// Hides the popup and resets all of it.
  void Disable() override;

 private:
  void Press(std::size_t button);

  static PopupManager& Begin(const std::string& title, const Texts& bodyTexts);
  void FillInputFields(const Texts& placeholders);
  void FillButton(std::size_t index, const std::string& text, const Action& action);
  void FillButtons(const Texts& texts, const std::vector<Action>& actions);
  void Present(ButtonLayout layout, bool showBack);
};

}  // namespace aurelith
