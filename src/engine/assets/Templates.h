#pragma once

#include <map>
#include <string>

#include "engine/core/Service.h"
#include "engine/core/Template.h"

namespace engine {

/// The templates that are loaded by path. A scene registers those it brings while it is built.
class Templates : public Service<Templates> {
 public:
  /// Replaces an earlier one. Its objects are named after the last part of the path.
  static void Register(const std::string& path, std::function<void(Object&)> build);

  /// Throws when there is none.
  static const Template& Load(const std::string& path);

 private:
  std::map<std::string, Template> _templates;
};

}  // namespace engine
