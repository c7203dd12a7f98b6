#pragma once

#include <string>

#include "app/Engine.h"
#include "engine/tween/Curve.h"

namespace engine {
class LineRenderer;
class MeshRenderer;
}  // namespace engine

namespace aurelith {

class GotoLocationButton;
struct PyramidData;

/// The marker of one location: two halves that spin apart around a beam of light while it is
/// active. Its +z points away from the globe. What it has begun goes on while it is hidden.
class Pyramid : public Component {
 public:
  Ref<MeshRenderer> _bottomMesh;
  Ref<MeshRenderer> _topMesh;
  Ref<Object> _bottomPyramid;
  Ref<Object> _topPyramid;
  Curve _levitationCurve;
  Curve _beamActivationCurve;
  float pyramidOffset = 0;  ///< How far the halves part, in the units of their parent.
  Ref<Object> _beam;        ///< Hidden; carries a line of two points in its own space.

  float _lat = 0;  ///< Degrees.
  float _lon = 0;
  std::string _group;
  int _level = 0;                      ///< The colour number.
  Ref<GotoLocationButton> _buttonRef;  ///< Its row, if it is listed.

  void InitializeFromData(const PyramidData& data);
  /// By name, in the device's language.
  int CompareTo(const Pyramid& other) const;

  /// Active, and not closing.
  bool IsActive() const { return _activated && !_deActivated; }
  bool IsAtRest() const { return !_activated; }
  /// How far the halves have parted, from 0 to 1.
  float Lift() const { return _lift; }

  /// The toggle. A resting pyramid first asks for an intention when there is none; a closing one
  /// ignores it.
  void Activate(bool fromList);
  void ActivateGo();
  void ActivateGoAndGotoLoc();
  /// True when it was at rest.
  bool ActivateIfInactive();
  void GotoLocation() const;
  /// Leaves its sound to the caller.
  void DeActivateInstant();

 private:
  void OnStart() override { Assemble(); }

  void Assemble();
  void RefreshRow() const;
  void Levitate(float share);
  void Spin();
  void SetLift(float lift);
  void ExtendBeam(float share);
  void ComeToRest();

  Routine SpinAndLevitate();
  Routine ActivateBeam();
  Routine DeactivateBeam();

  // The beam grows from the pyramid both ways: far into the sky, and through the globe.
  static constexpr Vec3 _beamCenter{0, 0, 0};
  static constexpr Vec3 _beamGalaxy{0, 0, 2000};
  static constexpr Vec3 _beamCore{0, 0, -85.7f};

  Ref<LineRenderer> _beam_lr;
  Vec3 _topPyramid_start;
  Vec3 _topPyramid_end;
  Vec3 _bottomPyramid_start;
  Vec3 _bottomPyramid_end;
  float _spinFactor = 0;
  float _lift = 0;
  bool _assembled = false;
  bool _activated = false;
  bool _deActivated = false;  ///< Closing.
  RoutineHandle _spinRoutine;
  RoutineHandle _beamRoutine;
};

}  // namespace aurelith
