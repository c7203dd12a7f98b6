/*
 * Decides which input field has the keyboard, and passes it the keystrokes of the frame. `Update`
 * first drops a holder that can no longer be seen, then grants a request and only then hands out
 * strokes, so a new holder gets what was typed in that frame. Each change of holder goes through
 * `Give`, which keeps `Input`, the device and both fields in step.
 */
#include "engine/ui/Focus.h"

#include <algorithm>

#include "engine/core/Outside.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "platform/Device.h"

namespace engine {
namespace {

// A disabled canvas hides what is below it though the field may still be live, so each object up
// to the root is checked.
bool CanBeSeen(const InputField& field) {
  for (const Object* object = &field.Owner(); object; object = object->Parent()) {
    const auto* canvas = object->Get<Canvas>();
    if (canvas && !canvas->IsEnabled()) return false;
  }
  return field.IsLive();
}

void Reveal(InputField& field) {
  if (auto* list = field.Owner().GetAbove<ScrollView>()) list->ScrollIntoView(field.Area());
}

}  // namespace

void Focus::Give(InputField* field) {
  if (field == Holder()) return;
  // The new holder is in place before either field is told, so their reactions already see it.
  const Ref<InputField> before = std::exchange(_holder, field);
  Input::SetTyping(field != nullptr);
  Outside::Device().SetTextInput(field && !field->readOnly);
  if (before) before->NoteFocus(false);
  // Losing focus may have made the old field give it elsewhere; then this one is not told that it
  // has it.
  if (field && field == Holder()) field->NoteFocus(true);
}

void Focus::Request(InputField& field) { _requests.emplace_back(field); }

void Focus::GrantRequest() {
  // The first request whose field can be seen wins and the others are dropped. Taking the list out
  // first leaves requests made meanwhile for the next call.
  for (const Ref<InputField>& field : std::exchange(_requests, {})) {
    if (!field || !CanBeSeen(*field)) continue;
    Give(field.Get());
    return;
  }
}

void Focus::Update() {
  if (_holder && !CanBeSeen(*_holder)) Give(nullptr);
  GrantRequest();
  // In the order typed: with "a", Tab, "b", the second letter goes to the next field.
  for (const Input::Keystroke& stroke : Input::Keystrokes()) {
    if (const auto* key = std::get_if<platform::KeyEvent>(&stroke)) {
      Handle(*key);
    } else if (_holder) {
      _holder->Type(std::get<platform::TextEvent>(stroke).text);
      Reveal(*_holder);
    }
  }
}

void Focus::Handle(const platform::KeyEvent& event) {
  // Modifiers are followed before the early return, so they are right even if pressed while no
  // field had focus.
  if (event.key == Key::Shift) _shift = event.down;
  if (event.key == Key::LeftControl) _leftControl = event.down;
  if (event.key == Key::RightControl) _rightControl = event.down;
  // Enter counts once however long it is held, while other keys repeat.
  if (!event.down || !_holder || (event.key == Key::Enter && event.repeat)) return;

  if (event.key == Key::Tab) {
    GiveToNeighbour(_shift);
  } else {
    _holder->Press(event.key, _shift, _leftControl || _rightControl);
  }
}

void Focus::GiveToNeighbour(bool backwards) {
  // Only within the holder's canvas, so that Tab does not leave a popup for what it covers.
  const auto* canvas = _holder->Owner().GetAbove<Canvas>();
  if (!canvas) return;
  std::vector<InputField*> fields = canvas->Owner().GetAllBelow<InputField>();
  std::erase_if(fields, [](const InputField* field) { return !CanBeSeen(*field); });
  // Reversing lets one step forward serve both ways. From A among A, B, C, going backwards
  // searches C, B, A, finds A last and wraps to C.
  if (backwards) std::reverse(fields.begin(), fields.end());
  const auto holder = std::find(fields.begin(), fields.end(), Holder());
  if (holder == fields.end()) return;

  InputField& next = holder + 1 == fields.end() ? *fields.front() : **(holder + 1);
  next.SelectAll();
  Reveal(next);
  Give(&next);
}

}  // namespace engine
