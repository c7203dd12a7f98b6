/*
 * Stores templates by full path and finds them again by that same path.
 */
#include "engine/assets/Templates.h"

namespace engine {

void Templates::Register(const std::string& path, std::function<void(Object&)> build) {
  // Without a slash, `npos` + 1 wraps to 0 and the whole path becomes the name.
  Current()._templates[path] = {path.substr(path.rfind('/') + 1), std::move(build)};
}

const Template& Templates::Load(const std::string& path) {
  const auto& templates = Current()._templates;
  const auto found = templates.find(path);
  if (found == templates.end()) throw std::runtime_error("no template at \"" + path + '"');
  return found->second;
}

}  // namespace engine
