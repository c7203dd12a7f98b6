/*
 * Builds the error for an empty `Ref`, naming the pointer type.
 */
#include "engine/core/Ref.h"

#include <stdexcept>

#include "engine/core/TypeName.h"

namespace engine {

void ThrowEmptyRef(const std::type_info& pointerType) {
  throw std::logic_error("use of an empty reference: " + TypeName(pointerType));
}

}  // namespace engine
