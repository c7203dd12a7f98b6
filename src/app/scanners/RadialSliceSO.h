#pragma once

#include "app/scanners/RadialComponentSO.h"
#include "engine/render/MeshRenderer.h"

namespace aurelith {

/// The depth pulse of a ring; see `Pulse`.
struct RadialSlicePulseSO {
  float _duration = 1;  ///< Seconds.
  Curve _animationCurve;
  bool _looping = false;
  float _depth = 0;

  static constexpr auto Fields() {
    return std::tuple{Field{"_duration", &RadialSlicePulseSO::_duration},
                      Field{"_animationCurve", &RadialSlicePulseSO::_animationCurve},
                      Field{"_looping", &RadialSlicePulseSO::_looping},
                      Field{"_depth", &RadialSlicePulseSO::_depth}};
  }
};

/// A ring of flat slices, one in each of `_numSlices` equal sections.
class RadialSliceSO : public RadialComponentSO {
 public:
  enum class SliceType { FLARE_WIDTH, SET_WIDTH };
  enum class RadiusType { FROM_CENTER, MIN_MAX };

  int _numSlices = 0;
  float _rotationOffset = 0;  ///< In sections.
  float _zDepth = 0;          ///< The slices lie at z = -`_zDepth` / 2.
  SliceType sliceType = SliceType::FLARE_WIDTH;
  float _pctSpace = 0;  ///< `FLARE_WIDTH`: the share of each section that stays empty.
  float _width = 0;     ///< `SET_WIDTH`: a slice is this over 2 pi wide, at both of its edges.
  RadiusType _radiusType = RadiusType::FROM_CENTER;
  float _radiusMin = 0;  ///< `MIN_MAX`; a `FROM_CENTER` build writes these two.
  float _radiusMax = 0;
  float _radius = 1;  ///< `FROM_CENTER`: the middle of the band.
  float _thickness = 0;
  int _resolution = 8;        ///< Vertices along each edge of a slice; 2 or more.
  bool _buttonPulse = false;  ///< Whether the ring has a depth pulse.
  RadialSlicePulseSO _radialSlicePulse;
  float _bp_delay = 0;  ///< Seconds before that.
  bool _doubleSided = false;
  std::shared_ptr<Material> _material;

  static constexpr auto Fields() {
    return std::tuple{Field{"_numSlices", &RadialSliceSO::_numSlices},
                      Field{"_rotationOffset", &RadialSliceSO::_rotationOffset},
                      Field{"_zDepth", &RadialSliceSO::_zDepth},
                      Field{"sliceType", &RadialSliceSO::sliceType},
                      Field{"_pctSpace", &RadialSliceSO::_pctSpace},
                      Field{"_width", &RadialSliceSO::_width},
                      Field{"_radiusType", &RadialSliceSO::_radiusType},
                      Field{"_radiusMin", &RadialSliceSO::_radiusMin},
                      Field{"_radiusMax", &RadialSliceSO::_radiusMax},
                      Field{"_radius", &RadialSliceSO::_radius},
                      Field{"_thickness", &RadialSliceSO::_thickness},
                      Field{"_resolution", &RadialSliceSO::_resolution},
                      Field{"_buttonPulse", &RadialSliceSO::_buttonPulse},
                      Field{"_radialSlicePulse", &RadialSliceSO::_radialSlicePulse},
                      Field{"_bp_delay", &RadialSliceSO::_bp_delay},
                      Field{"_doubleSided", &RadialSliceSO::_doubleSided},
                      Field{"_material", &RadialSliceSO::_material}};
  }

  bool FlareWidth() const { return sliceType == SliceType::FLARE_WIDTH; }
  bool SetWidth() const { return sliceType == SliceType::SET_WIDTH; }
  bool MinMax() const { return _radiusType == RadiusType::MIN_MAX; }
  bool FromCenter() const { return _radiusType == RadiusType::FROM_CENTER; }

  /// With too low a resolution it logs that and builds nothing.
  void CreateRadialComponent(Object& parent, const RadialOptions& options) override;

  /// Does nothing: meshes are built at run time and never kept as files.
  void SaveMeshes(const std::vector<std::shared_ptr<Mesh>>& /*meshes*/) const {}

 private:
  /// Radians.
  struct Angles {
    float section = 0;
    float inner = 0;
    float outer = 0;
  };

  Angles MeasureAndLog() const;
  std::shared_ptr<Mesh> SliceMesh(int slice, const Angles& angles,
                                  const RadialOptions& options) const;
  void AddPiece(Object& group, const std::string& pieceName, std::shared_ptr<Mesh> mesh) const;
};

}  // namespace aurelith
