#pragma once

#include <functional>

#include "engine/core/Callback.h"
#include "engine/ui/Element.h"

namespace engine {

/// Lets the back key close what its object shows, such as a popup or a sheet. Each press goes to
/// the topmost of these that is open, in the order of drawing, and to nothing else: for the rest of
/// that frame `Input::KeyDown(Key::Back)` reads false. A press that none of them takes is left to
/// the app.
class BackKeyCloser final : public Element {
 public:
  /// `isOpen` tells when what it closes is away though its object is shown, as a card that waits
  /// off the screen is; without it, being shown is enough.
  explicit BackKeyCloser(Action close, std::function<bool()> isOpen = {})
      : _close(std::move(close)), _isOpen(std::move(isOpen)) {}

  bool IsOpen() const { return !_isOpen || _isOpen(); }
  void Close() const { _close(); }

 private:
  Action _close;
  std::function<bool()> _isOpen;
};

}  // namespace engine
