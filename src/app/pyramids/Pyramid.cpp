/*
 * Takes one pyramid through rest, active and closing, held in two flags: _activated covers both
 * active and closing, and _deActivated marks the closing part. Opening goes through ActivateGo,
 * which starts SpinAndLevitate; that one routine lifts the halves, spins them until _deActivated
 * is set, lowers them and returns to rest. The beam runs as a second routine, so it can move while
 * the halves do. DeActivateInstant cuts both short. Assemble has to come before any movement,
 * since it records the positions between which the halves travel.
 */
#include "app/pyramids/Pyramid.h"

#include "app/catalogue/IntentionManager.h"
#include "app/globe/CameraControl.h"
#include "app/playback/StarSinging.h"
#include "app/pyramids/GotoLocationButton.h"
#include "app/pyramids/PyramidAudioPlayer.h"
#include "app/pyramids/PyramidData.h"
#include "app/pyramids/PyramidGeneration.h"
#include "app/pyramids/Pyramids.h"
#include "engine/core/Outside.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "platform/Culture.h"

namespace aurelith {

namespace {

constexpr float kSpinSpeed = 400;  // Degrees per second.
constexpr float kLevitationTime = 1;
constexpr float kBeamRiseTime = 1;
constexpr float kBeamRetractTime = 1.5f;
/// The camera stops this many degrees south, so as not to look straight down the beam.
constexpr float kViewOffset = 0.1f;

/// The sound player is never hidden, so a routine that runs there always gets to give up its sound.
RoutineHandle RunToItsEnd(Routine routine) {
  return PyramidAudioPlayer::Instance().StartRoutine(std::move(routine));
}

}  // namespace

void Pyramid::InitializeFromData(const PyramidData& data) {
  _lat = data.latitude;
  _lon = data.longitude;
  _group = data.group;
  _level = data.level;
  Owner().SetName(data.label);
}

int Pyramid::CompareTo(const Pyramid& other) const {
  return Outside::Culture().Compare(Owner().Name(), other.Owner().Name());
}

// One that was placed while the set was hidden can be activated ahead of its first frame.
void Pyramid::Assemble() {
  // The exchange sets the flag and yields its old value, so the edge lines are added once, whether
  // OnStart or ActivateGo gets here first.
  if (std::exchange(_assembled, true)) return;
  _bottomMesh->mesh = PyramidGeneration::ConstructBottomPyramid();
  _topMesh->mesh = PyramidGeneration::ConstructTopPyramid();
  PyramidGeneration::ConstructBottomPyramidLines(*_bottomPyramid);
  PyramidGeneration::ConstructTopPyramidLines(*_topPyramid);
  _topPyramid_start = _topPyramid->LocalPosition();
  _bottomPyramid_start = _bottomPyramid->LocalPosition();
  // Each half covers half the offset, so that together they part by all of it: for 4, the top
  // rises 2 and the bottom sinks 2.
  _topPyramid_end = _topPyramid_start + kUp * (pyramidOffset / 2);
  _bottomPyramid_end = _bottomPyramid_start - kUp * (pyramidOffset / 2);
  _beam_lr = _beam->Need<LineRenderer>();
}

// ---- Switching

void Pyramid::Activate(bool fromList) {
  if (IsActive()) {
    StarSinging::PlayRandomCloseButton();
    Pyramids::RemoveFromActivePyramids(*this);
    // This is only a request: SpinAndLevitate notices it in its loop, so a pyramid that is still
    // rising finishes its rise before it closes.
    _deActivated = true;
  } else if (IsAtRest() && IntentionManager::IsIntentionSet()) {
    ActivateGoAndGotoLoc();
  } else if (IsAtRest()) {
    IntentionManager::SetAnIntention(
        IntentionManager::IntentionType::AQUA_PLASMA_PYRAMIDS,
        Bind(*this, fromList ? &Pyramid::ActivateGoAndGotoLoc : &Pyramid::ActivateGo));
  }
  RefreshRow();
}

void Pyramid::ActivateGo() {
  // A closing pyramid is not at rest either, which keeps a second routine from moving the same
  // halves.
  if (!IsAtRest()) return;
  Assemble();
  StarSinging::PlayRandomOpenButton();
  _activated = true;
  Pyramids::AddToActivePyramids(*this);
  _spinRoutine = RunToItsEnd(SpinAndLevitate());
  RefreshRow();
}

void Pyramid::ActivateGoAndGotoLoc() {
  ActivateGo();
  GotoLocation();
}

bool Pyramid::ActivateIfInactive() {
  // Has to be read first, because ActivateGo sets _activated.
  const bool wasAtRest = IsAtRest();
  ActivateGo();
  return wasAtRest;
}

void Pyramid::GotoLocation() const {
  // Ends the slow spin, which would carry the place off again.
  CameraControl::LookAtTransform(Owner());
  CameraControl::LookAtLatLong(_lat - kViewOffset, _lon);
}

void Pyramid::DeActivateInstant() {
  // Before Assemble, ComeToRest would move the halves to start positions that were never recorded.
  if (!_assembled) return;
  _spinRoutine.Stop();
  _beamRoutine.Stop();
  ComeToRest();
  _beam->Hide();
  RefreshRow();
}

void Pyramid::RefreshRow() const {
  if (_buttonRef) _buttonRef->UpdateUI();
}

// ---- Moving

Routine Pyramid::SpinAndLevitate() {
  co_await EachFrameFor(kLevitationTime, [&](float t) { Levitate(t); });
  // The earlier beam may still be on its way in, and would hide this one on arrival.
  _beamRoutine.Stop();
  _beamRoutine = RunToItsEnd(ActivateBeam());

  while (!_deActivated) {
    Spin();
    co_await NextFrame{};
  }

  // Running the share from 1 down to 0 plays the opening backwards, so the spin slows as the
  // halves meet.
  co_await EachFrameFor(kLevitationTime, [&](float t) { Levitate(1 - t); });
  _beamRoutine.Stop();
  // The beam takes 1.5 seconds to retract, but this routine waits a single frame for it. The
  // pyramid can therefore be activated again while its old beam is still shrinking.
  _beamRoutine = RunToItsEnd(DeactivateBeam());
  co_await NextFrame{};
  ComeToRest();
  PyramidAudioPlayer::StopPlaying();
}

Routine Pyramid::ActivateBeam() {
  _beam->Show();
  PyramidAudioPlayer::PlayPyramidSound();
  co_await EachFrameFor(kBeamRiseTime, [&](float t) { ExtendBeam(t); });
}

Routine Pyramid::DeactivateBeam() {
  co_await EachFrameFor(kBeamRetractTime, [&](float t) { ExtendBeam(1 - t); });
  _beam->Hide();
}

void Pyramid::Levitate(float share) {
  _spinFactor = share;
  Spin();
  SetLift(Clamp01(_levitationCurve.Evaluate(share)));
}

void Pyramid::Spin() {
  // Scaling by the frame time keeps the speed independent of the frame rate: at full factor, a
  // frame of 0.02 seconds turns each half by 400 * 0.02 = 8 degrees, in opposite directions.
  const float degrees = _spinFactor * kSpinSpeed * Time::Delta();
  _topPyramid->Rotate(kUp, degrees);
  _bottomPyramid->Rotate(-kUp, degrees);
}

void Pyramid::SetLift(float lift) {
  _lift = lift;
  _topPyramid->SetLocalPosition(Lerp(_topPyramid_start, _topPyramid_end, lift));
  _bottomPyramid->SetLocalPosition(Lerp(_bottomPyramid_start, _bottomPyramid_end, lift));
}

void Pyramid::ExtendBeam(float share) {
  const float reach = Clamp01(_beamActivationCurve.Evaluate(share));
  // At reach 0 both ends lie in the pyramid and the line has no length; at 0.5 they are at z =
  // 1000 and z = -42.85.
  _beam_lr->positions = {Lerp(_beamCenter, _beamGalaxy, reach),
                         Lerp(_beamCenter, _beamCore, reach)};
}

void Pyramid::ComeToRest() {
  // Clearing both flags together ends the cycle, and ActivateGo accepts the pyramid again.
  _activated = _deActivated = false;
  _topPyramid->SetLocalRotation({});
  _bottomPyramid->SetLocalRotation({});
  SetLift(0);
}

}  // namespace aurelith
