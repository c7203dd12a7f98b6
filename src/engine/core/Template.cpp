/*
 * Fills a new object inside one `Build`, and takes the half-made tree down before passing on what
 * the recipe threw.
 */
#include "engine/core/Template.h"

#include <stdexcept>

namespace engine {

Object& Template::Instantiate(Object* parent) const {
  if (!build) throw std::logic_error("the template \"" + name + "\" is empty");
  Object& object = parent ? parent->AddChild(name) : Object::Create(name);
  try {
    Build([&] { build(object); });
  } catch (...) {
    object.DestroyImmediately();
    throw;
  }
  return object;
}

}  // namespace engine
