#pragma once

#include <map>
#include <string_view>
#include <tuple>

#include "engine/render/gl/Program.h"

namespace engine {

/// Compiles each program when it is first asked for, which keeps the start short.
class ProgramCache {
 public:
  /// Puts the program in use. The arguments are those of `Program`, and must be literals.
  const Program& Use(std::string_view vertexFile, std::string_view fragmentFile,
                     std::string_view variant = {}) {
    const Program& program =
        _programs
            .try_emplace({vertexFile, fragmentFile, variant}, vertexFile, fragmentFile, variant)
            .first->second;
    program.Use();
    return program;
  }

 private:
  std::map<std::tuple<std::string_view, std::string_view, std::string_view>, Program> _programs;
};

}  // namespace engine
