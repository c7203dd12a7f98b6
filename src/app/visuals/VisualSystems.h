#pragma once

#include "app/Engine.h"

namespace aurelith {

/// Sits on the root of a large visual of the main scene, so that activation scenes can switch it.
template <class T>
class VisualSystem : public Single<T> {
 public:
  static void Activate() { T::Instance().Owner().Show(); }
  static void DeActivate() { T::Instance().Owner().Hide(); }
};

class DolphinSystem : public VisualSystem<DolphinSystem> {};
class EarthSystem : public VisualSystem<EarthSystem> {};
class ZovezuvStarSystem : public VisualSystem<ZovezuvStarSystem> {};

}  // namespace aurelith
