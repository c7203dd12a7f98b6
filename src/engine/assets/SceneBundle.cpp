/*
 * Reads scenes out of a zip archive and turns their mistakes into log entries. Unpack fetches the
 * text of an entry and Load has SceneBuilder parse it. Instantiate then builds the objects, where
 * the remaining mistakes come to light, so both catch SceneError.
 */
#include "engine/assets/SceneBundle.h"

#include <zip.h>

#include "engine/assets/SceneBuilder.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// In bytes once unpacked; exactly 1,048,576 still passes.
constexpr zip_uint64_t kLargestScene = 1 << 20;

std::string Describe(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  std::string text = zip_error_strerror(&error);
  // The text belongs to the error object, so it is copied before that is released.
  zip_error_fini(&error);
  return text;
}

}  // namespace

SceneBundle::SceneBundle(const std::filesystem::path& file,
                         std::shared_ptr<const ComponentRegistry> registry)
    : _name(file.filename().string()),
      _registry(std::move(registry)),
      _archive(nullptr, zip_discard) {
  int code = 0;
  _archive.reset(zip_open(file.c_str(), ZIP_RDONLY, &code));
  if (!_archive) Log::Error("The bundle {} cannot be opened: {}", _name, Describe(code));
}

Template SceneBundle::Load(const std::string& scene) const {
  try {
    return SceneBuilder::Read(scene, Unpack(scene + ".json"), _registry);
  } catch (const SceneError& mistake) {
    Report(scene, mistake);
    return {};
  }
}

Object* SceneBundle::Instantiate(const std::string& scene) const {
  const Template recipe = Load(scene);
  try {
    // An empty recipe means that Load has already logged the reason.
    return recipe ? &recipe.Instantiate() : nullptr;
  } catch (const SceneError& mistake) {
    Report(scene, mistake);
    return nullptr;
  }
}

std::string SceneBundle::Unpack(const std::string& entry) const {
  if (!_archive) throw SceneError("the bundle is not open");
  zip_stat_t status;
  if (zip_stat(_archive.get(), entry.c_str(), 0, &status) != 0) {
    throw SceneError("there is no such scene");
  }
  // Tested before the buffer is allocated, so the size an entry claims cannot demand more memory
  // than this.
  if (status.size > kLargestScene) throw SceneError("the file is too large");

  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(
      zip_fopen_index(_archive.get(), status.index, 0), zip_fclose);
  // Asking for a byte more reaches the end of the entry, where its checksum is tested.
  std::string text(status.size + 1, '\0');
  const zip_int64_t length = file ? zip_fread(file.get(), text.data(), text.size()) : -1;
  // An entry that failed to open has length -1, which never matches, so the second read only runs
  // on an open file. For 500 bytes the buffer holds 501; the first read must give 500 and the
  // second 0, not an error.
  if (length != static_cast<zip_int64_t>(status.size) ||
      zip_fread(file.get(), &text.back(), 1) != 0) {
    throw SceneError("the file is damaged");
  }
  text.pop_back();
  return text;
}

void SceneBundle::Report(const std::string& scene, const std::exception& mistake) const {
  Log::Error("Scene \"{}\" of {}: {}", scene, _name, mistake.what());
}

}  // namespace engine
