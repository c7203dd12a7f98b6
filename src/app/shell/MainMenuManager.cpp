/*
 * Moves the menu between three anchored positions with tweens and swaps its show and hide buttons
 * to match. _isOpen records whether the menu is expanded and decides where Open takes it, while
 * _animating blocks expanding and collapsing during a slide. Open and Close cut in on a running
 * slide and release that block themselves.
 */
#include "app/shell/MainMenuManager.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Rect.h"

namespace aurelith {
namespace {

constexpr float kExpandTime = 0.444f;
constexpr float kOpenCloseTime = 0.333f;

}  // namespace

void MainMenuManager::OnCreate() {
  Owner().Show();
  ShowControlFor(false);
  // The object is shown but its container waits at the closed place, where Open starts from.
  _slideContainer->SetAnchoredPosition(_closeV3);
}

void MainMenuManager::SlideTo(bool expanded) {
  if (_animating) return;
  _animating = true;
  // Set at the start of the slide, so an Open that interrupts it already heads for the new
  // position.
  _isOpen = expanded;
  Tween::AnchoredPosition(*_slideContainer, expanded ? _inV3 : _outV3,
                          {.duration = kExpandTime,
                           .ease = Ease::InOutStrong,
                           .onStart = Bind(*this, expanded ? &MainMenuManager::SlidingIn
                                                           : &MainMenuManager::SlidingOut),
                           .onComplete = Bind(*this, &MainMenuManager::DoneAnimating)});
}

// Opening and closing replace any slide that is running, so they do what its end would have done.

void MainMenuManager::Open() {
  DoneAnimating();
  ShowControlFor(_isOpen);
  _slideContainer->SetAnchoredPosition(_closeV3);
  Owner().Show();
  // After a finished Close the menu comes back collapsed, because SetClose has reset _isOpen.
  Tween::AnchoredPosition(*_slideContainer, _isOpen ? _inV3 : _outV3,
                          {.duration = kOpenCloseTime, .ease = Ease::OutStrong});
}

void MainMenuManager::Close() {
  if (!_isOpen) return;
  DoneAnimating();
  Tween::AnchoredPosition(*_slideContainer, _closeV3,
                          {.duration = kOpenCloseTime,
                           .ease = Ease::InOutStrong,
                           .onStart = Bind(*this, &MainMenuManager::SlidingOut),
                           .onComplete = Bind(*this, &MainMenuManager::SetClose)});
}

void MainMenuManager::SetClose() {
  Owner().Hide();
  // Reset only when the closing has finished. An Open that interrupts the closing still finds it
  // true and brings the menu back expanded.
  _isOpen = false;
  ShowControlFor(false);
}

void MainMenuManager::ShowControlFor(bool expanded) {
  _showButton->SetShown(!expanded);
  _hideButton->SetShown(expanded);
}

}  // namespace aurelith
