#pragma once

#include "engine/core/Field.h"
#include "engine/core/Object.h"

namespace engine {
class LineRenderer;
class MeshRenderer;
class Spline;
}  // namespace engine

namespace aurelith {

/// Outlines and fills the four quadrants of the band between two closed splines. Points are the
/// splines' places in the world less their objects' positions. An operation whose resolution is too
/// low logs that and builds nothing.
class MedicineWheel final : public engine::Component {
 public:
  engine::Ref<engine::Spline> _innerCircleSpline, _outerCircleSpline;
  /// Points on an arc or a circle; at least 2.
  int _innerResolution = 24;
  int _outerResolution = 32;
  /// Half the number of segments in a quadrant's mesh; at least 1.
  int _doubleMeshResolution = 8;
  engine::Ref<engine::LineRenderer> _nQuadrant, _eQuadrant, _sQuadrant, _wQuadrant;
  engine::Ref<engine::MeshRenderer> _nQuadrantMesh, _eQuadrantMesh, _sQuadrantMesh, _wQuadrantMesh;
  engine::Ref<engine::LineRenderer> _innerCircle, _outerCircle;
  /// Asks for the quadrants to be built in the next frame.
  bool _generateMedicineWheel = false;

  static constexpr auto Fields() {
    using engine::Field;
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
  void GenerateQuadrantLineRenderer(engine::LineRenderer& line, float from, float to);
  void GenerateQuadrantMesh(engine::MeshRenderer& holder, float from, float to);

  void GenerateInnerCircle();
  void GenerateOuterCircle();

 private:
  void OnUpdate() override;

  void RefreshSplines() const;
  bool IsFineEnough(int resolution, int least) const;
  void GenerateCircle(engine::LineRenderer& line, engine::Spline& spline, int resolution) const;
};

}  // namespace aurelith
