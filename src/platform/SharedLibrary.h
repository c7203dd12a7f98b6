#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace platform {

/// A native library, loaded at run time. What it gives out stays valid to the end of the process.
class SharedLibrary {
 public:
  /// Loads the library called `name`, without prefix or extension, from `folder`. Throws
  /// `std::runtime_error` when it cannot.
  SharedLibrary(const std::filesystem::path& folder, const std::string& name);

  /// The entry point called `name`, which has the type `Function`; null when there is none.
  template <class Function>
  Function* Find(const char* name) const {
    return reinterpret_cast<Function*>(FindSymbol(name));
  }

 private:
  void* FindSymbol(const char* name) const;

  std::unique_ptr<void, int (*)(void*)> _handle;
};

}  // namespace platform
