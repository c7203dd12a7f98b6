/*
 * Keeps a device copy of each texture and sends it only the rows marked stale. `Bind` brings a
 * texture up to date at once, but refuses one that is still streaming; `Update` feeds those in
 * slices, at most one a call, and `FinishLoading` waits for them all. The range of stale rows
 * lives in the texture itself and shrinks with each upload. Once it is empty, mipmaps follow and a
 * streaming texture becomes ready to bind.
 */
#include "engine/render/gl/TextureCache.h"

#include <algorithm>
#include <bit>

#include <GLES3/gl3.h>

#include "engine/render/Mipmaps.h"

namespace engine {
namespace {

// A texture 2048 wide gets 524288 / 2048 = 256 rows a call, so one 1024 high takes four.
constexpr int kPixelsPerSlice = 1 << 19;

/// Into the bound texture.
void WriteRows(const Picture& picture, int level, int firstRow, int rows) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, level, 0, firstRow, picture.width, rows,
                  picture.channels == 1 ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                  picture.pixels.data() + picture.Offset(0, firstRow));
}

}  // namespace

bool TextureCache::Bind(Texture* texture, int unit) {
  Entry& entry = EntryFor(texture ? *texture : _white);
  if (entry.texture->_streaming) return false;
  // The unit is chosen first because `Upload` binds to whichever is active. It may also return
  // without binding, hence the bind after it.
  glActiveTexture(GL_TEXTURE0 + unit);
  Upload(entry, entry.texture->Height());
  glBindTexture(GL_TEXTURE_2D, entry.handle.Id());
  return true;
}

bool TextureCache::Update() {
  std::erase_if(_entries, [](const auto& item) { return !item.second.texture; });
  for (auto& [key, entry] : _entries) {
    // A texture still being decoded does not hold up the others.
    if (!entry.texture->_streaming || !entry.texture->IsDecoded()) continue;
    Upload(entry, kPixelsPerSlice / entry.texture->Width());
    return true;
  }
  return false;
}

void TextureCache::FinishLoading() {
  for (auto& [key, entry] : _entries) {
    if (!entry.texture || !entry.texture->_streaming) continue;
    entry.texture->WaitForDecoding();
    Upload(entry, entry.texture->Height());
  }
}

TextureCache::Entry& TextureCache::EntryFor(Texture& texture) {
  Entry& entry = _entries[&texture];
  // True for a new entry, and for an old one whose texture is gone and whose address now belongs
  // to another. The fresh entry has size 0, which makes `Upload` allocate.
  if (!entry.texture) {
    entry = {texture};
    // The texture may count as up to date from an earlier copy, but this one holds nothing yet.
    if (!texture.Pixels().pixels.empty()) texture.MarkStale(0, texture.Height());
  }
  return entry;
}

void TextureCache::Allocate(Entry& entry) {
  const Picture& picture = entry.texture->Pixels();
  const TextureOptions& options = entry.texture->Options();
  entry = {entry.texture, GlHandle(GlHandle::Kind::Texture), picture.width, picture.height,
           picture.channels};
  glBindTexture(GL_TEXTURE_2D, entry.handle.Id());
  // Counts the halvings down to one pixel: 1024 gives 11 levels, 3 gives 2.
  const int levels = options.mipmaps ? static_cast<int>(std::bit_width(static_cast<unsigned>(
                                           std::max(picture.width, picture.height))))
                                     : 1;
  glTexStorage2D(GL_TEXTURE_2D, levels, picture.channels == 1 ? GL_R8 : GL_RGBA8, picture.width,
                 picture.height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  options.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, options.repeatX ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (picture.channels != 1) return;
  // A single channel reads as white with that channel as its alpha.
  for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
    glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
}

void TextureCache::Upload(Entry& entry, int rows) {
  Texture& texture = *entry.texture;
  Picture& picture = texture._picture;
  rows = std::min(rows, texture._staleTo - texture._staleFrom);
  if (rows == 0) return;
  if (entry.width != picture.width || entry.height != picture.height ||
      entry.channels != picture.channels) {
    Allocate(entry);
  }

  glBindTexture(GL_TEXTURE_2D, entry.handle.Id());
  WriteRows(picture, 0, texture._staleFrom, rows);
  texture._staleFrom += rows;
  // Mipmaps need the whole picture, so they wait for the last slice.
  if (texture._staleFrom < texture._staleTo) return;

  // `glGenerateMipmap` has a software driver compile shaders for each format, in every run anew.
  if (texture.Options().mipmaps && texture._mipmaps.empty()) texture._mipmaps = Mipmaps(picture);
  int level = 0;
  for (const Picture& mipmap : std::exchange(texture._mipmaps, {}))
    WriteRows(mipmap, ++level, 0, mipmap.height);
  // The device now has everything. Assigning a new vector gives the memory back, which `clear`
  // would not.
  if (std::exchange(texture._streaming, false)) picture.pixels = std::vector<std::uint8_t>();
}

}  // namespace engine
