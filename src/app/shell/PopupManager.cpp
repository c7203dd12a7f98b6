/*
 * Fills and shows one shared popup. Each show call starts with Begin, which resets the popup and
 * writes the title and body texts, goes on to the input fields and buttons, and ends in Present,
 * which picks the layout and starts the slide in. A press comes back through Press, which starts
 * closing and then raises the callbacks stored for that button. Because the state is shared, a new
 * popup replaces the previous one together with its callbacks.
 */
#include "app/shell/PopupManager.h"

#include "engine/core/Outside.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "platform/Culture.h"
#include "platform/Text.h"

namespace aurelith {
namespace {

// The component's object must have a parent. Both are switched, so that a row goes away with its
// content and comes back with it.
void SetShownWithRow(Component& component, bool shown) {
  component.Owner().Parent()->SetShown(shown);
  component.Owner().SetShown(shown);
}

}  // namespace

void PopupManager::ShowPopup(const std::string& title, const std::string& body, bool ShowBack) {
  PopupManager& popup = Begin(title, {body});
  popup.FillButton(0, "OK", {});
  popup.Present(ButtonLayout::Horizontal, ShowBack);
}

void PopupManager::ShowPopupNoClose(const std::string& title, const std::string& body) {
  ShowPopup(title, body, false);
  // ShowPopup has just made this button visible, so it can be hidden only afterwards. With the
  // back button off as well, AwaitsAnswer stays true while the popup is up.
  Instance()._buttons.at(0)->Owner().Hide();
}

void PopupManager::ShowPopupWithCallback(const std::string& title, const std::string& body,
                                         const std::string& buttonText, Action action,
                                         ButtonLayout layout, bool ShowBack) {
  ShowPopupWithCallback(title, body, Texts{buttonText}, std::vector{std::move(action)}, layout,
                        ShowBack);
}

void PopupManager::ShowPopupWithCallback(const std::string& title, const std::string& body,
                                         const Texts& buttonTexts,
                                         const std::vector<Action>& actions, ButtonLayout layout,
                                         bool ShowBack) {
  PopupManager& popup = Begin(title, {body});
  popup.FillButtons(buttonTexts, actions);
  popup.Present(layout, ShowBack);
}

void PopupManager::ShowPopupWithInputFieldsAndCallback(
    const std::string& title, const Texts& bodyTexts, const Texts& placeholders,
    const Texts& buttonTexts, const std::vector<Action>& actions, bool ShowBack) {
  PopupManager& popup = Begin(title, bodyTexts);
  popup.FillInputFields(placeholders);
  popup.FillButtons(buttonTexts, actions);
  popup.Present(ButtonLayout::Horizontal, ShowBack);
}

std::string PopupManager::GetInputFieldText(std::size_t index) {
  return Instance()._inputFields.at(index)->GetText();
}

// Without a back button the user has to choose an answer. Input fields are filled from index 0, so
// the first one is shown whenever the popup is a form.
bool PopupManager::AwaitsAnswer() {
  const PopupManager& popup = Instance();
  return popup.IsUp() &&
         (!popup._backButton->IsShown() || popup._inputFields.at(0)->Owner().IsShown());
}

// Closing comes before the action, because the action may show the next popup, and hiding
// afterwards would close that one instead.
void PopupManager::Press(std::size_t button) {
  HidePopup();
  _buttonCallbacks.at(button).Raise();
}

void PopupManager::Disable() {
  SlidingPopup::Disable();
  _title->Owner().Hide();
  for (const auto& button : _buttons) button->Owner().Hide();
  for (const auto& field : _inputFields) {
    SetShownWithRow(*field, false);
    field->SetText("");
  }
  for (const auto& text : _bodyTexts) text->Owner().Hide();
  // FillButton adds to these events rather than replacing their content, so a callback left here
  // would run again with the next popup's button.
  for (ButtonCallback& callback : _buttonCallbacks) callback.RemoveAll();
}

PopupManager& PopupManager::Begin(const std::string& title, const Texts& bodyTexts) {
  PopupManager& popup = Instance();
  popup.Disable();
  popup._title->SetText(Outside::Culture().ToUpper(title));
  popup._title->Owner().SetShown(!title.empty());
  // There may be no more body texts than text slots, as at() throws beyond them.
  for (std::size_t i = 0; i < bodyTexts.size(); ++i) {
    Text& text = *popup._bodyTexts.at(i);
    // Turns a backslash followed by the letter n, as two typed characters, into a real line break.
    text.SetText(platform::ReplaceAll(bodyTexts[i], "\\n", "\n"));
    TextStyle style = text.Style();
    // A form's labels line up with its fields; a lone text stands in the middle.
    style.align = bodyTexts.size() > 1 ? Anchor::kTopLeft : Anchor::kTop;
    text.SetStyle(style);
    SetShownWithRow(text, true);
  }
  return popup;
}

void PopupManager::FillInputFields(const Texts& placeholders) {
  for (std::size_t i = 0; i < placeholders.size(); ++i) {
    InputField& field = *_inputFields.at(i);
    field.SetPlaceholder(placeholders[i]);
    SetShownWithRow(field, true);
    field.Activate();
  }
}

void PopupManager::FillButton(std::size_t index, const std::string& text, const Action& action) {
  _buttonsText.at(index)->SetText(Outside::Culture().ToUpper(text));
  _buttons.at(index)->Owner().Show();
  _buttonCallbacks.at(index).Add(action);
}

// Needs at least one text and an action for each text, or at() throws. Surplus actions are
// ignored: two texts with three actions fill buttons 0 and 1.
void PopupManager::FillButtons(const Texts& texts, const std::vector<Action>& actions) {
  Log::Info("{}", texts.at(0));
  Log::Info("{}", actions.size());
  for (std::size_t i = 0; i < texts.size(); ++i) FillButton(i, texts[i], actions.at(i));
}

void PopupManager::Present(ButtonLayout layout, bool showBack) {
  _backButton->SetShown(showBack);

  const bool horizontal = layout == ButtonLayout::Horizontal;
  _horizontalLayout->SetShown(horizontal);
  _verticalLayout->SetShown(!horizontal);
  Object& container = horizontal ? *_horizontalLayout : *_verticalLayout;
  // One set of buttons serves both layouts, so all of them, hidden ones included, move to the
  // container in use.
  for (const auto& button : _buttons) button->Owner().SetParent(&container, Space::Local);

  Enable();
  AnimateIn(*_popupHolder);
}

}  // namespace aurelith
