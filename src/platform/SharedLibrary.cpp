#include "platform/SharedLibrary.h"

#include <stdexcept>

#include <dlfcn.h>

namespace platform {

// A library is never unmapped, since threads that it started may still be running its code.
SharedLibrary::SharedLibrary(const std::filesystem::path& folder, const std::string& name)
    : _handle(dlopen((folder / ("lib" + name + ".so")).c_str(), RTLD_NOW | RTLD_NODELETE),
              dlclose) {
  if (!_handle) throw std::runtime_error(dlerror());
}

void* SharedLibrary::FindSymbol(const char* name) const { return dlsym(_handle.get(), name); }

}  // namespace platform
