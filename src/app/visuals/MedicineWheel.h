#pragma once

#include "app/Engine.h"

namespace engine {
class LineRenderer;
class MeshRenderer;
class Spline;
}  // namespace engine

namespace aurelith {

/// Outlines and fills the four quadrants of the band between two closed splines. Points are the
/// splines' places in the world less their objects' positions. An operation whose resolution is too
/// low logs that and builds nothing.
class MedicineWheel final : public Component {
 public:
  Ref<Spline> _innerCircleSpline, _outerCircleSpline;
  /// Points on an arc or a circle; at least 2.
  int _innerResolution = 24;
  int _outerResolution = 32;
  /// Half the number of segments in a quadrant's mesh; at least 1.
  int _doubleMeshResolution = 8;
  Ref<LineRenderer> _nQuadrant, _eQuadrant, _sQuadrant, _wQuadrant;
  Ref<MeshRenderer> _nQuadrantMesh, _eQuadrantMesh, _sQuadrantMesh, _wQuadrantMesh;
  Ref<LineRenderer> _innerCircle, _outerCircle;
  /// Asks for the quadrants to be built in the next frame.
  bool _generateMedicineWheel = false;

  static constexpr auto Fields() {
    using T = MedicineWheel;
    return std::tuple{Field{"_innerCircleSpline", &T::_innerCircleSpline},
                      Field{"_outerCircleSpline", &T::_outerCircleSpline},
                      Field{"_innerResolution", &T::_innerResolution},
                      Field{"_outerResolution", &T::_outerResolution},
                      Field{"_doubleMeshResolution", &T::_doubleMeshResolution},
                      Field{"_nQuadrant", &T::_nQuadrant},
                      Field{"_eQuadrant", &T::_eQuadrant},
                      Field{"_sQuadrant", &T::_sQuadrant},
                      Field{"_wQuadrant", &T::_wQuadrant},
                      Field{"_nQuadrantMesh", &T::_nQuadrantMesh},
                      Field{"_eQuadrantMesh", &T::_eQuadrantMesh},
                      Field{"_sQuadrantMesh", &T::_sQuadrantMesh},
                      Field{"_wQuadrantMesh", &T::_wQuadrantMesh},
                      Field{"_innerCircle", &T::_innerCircle},
                      Field{"_outerCircle", &T::_outerCircle},
                      Field{"_generateMedicineWheel", &T::_generateMedicineWheel}};
  }

  /// `from` and `to` are fractions of the splines' lengths. The outline runs along the inner arc
  /// and back along the outer one.
  void GenerateQuadrantLineRenderer(LineRenderer& line, float from, float to);
  void GenerateQuadrantMesh(MeshRenderer& holder, float from, float to);

  void GenerateInnerCircle();
  void GenerateOuterCircle();

 private:
  void OnUpdate() override;

  void RefreshSplines() const;
  bool IsFineEnough(int resolution, int least) const;
  void GenerateCircle(LineRenderer& line, Spline& spline, int resolution) const;
};

}  // namespace aurelith
