#pragma once

#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/gl/GlHandle.h"

namespace engine {

/// A vertex and a fragment shader, linked.
class Program {
 public:
  /// From two files in the assets' `shaders` folder. They hold neither a version line nor a default
  /// precision, and may use `#include "file"`. Each word of `variant` is defined in both. Throws
  /// when a file is missing or does not compile.
  Program(std::string_view vertexFile, std::string_view fragmentFile,
          std::string_view variant = {});

  void Use() const;

  // For the program in use. A uniform that it does not have is passed over.
  void Set(const char* uniform, int value) const;
  void Set(const char* uniform, float value) const;
  void Set(const char* uniform, Vec2 value) const;
  void Set(const char* uniform, Vec3 value) const;
  void Set(const char* uniform, Vec4 value) const;
  void Set(const char* uniform, Color value) const;
  void Set(const char* uniform, const glm::mat3& value) const;
  void Set(const char* uniform, const Mat4& value) const;

 private:
  int Find(const char* uniform) const;

  GlHandle _program{GlHandle::Kind::Program};
};

}  // namespace engine
