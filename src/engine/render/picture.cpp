#include "engine/render/picture.h"

#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <memory>

#include "engine/core/log.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

void PrepareCodec() { [[maybe_unused]] static const int ready = IMG_Init(IMG_INIT_PNG); }

}  // namespace

std::optional<Picture> Picture::Load(const std::filesystem::path& file) {
  PrepareCodec();
  // Converted even when it is in the right format already, so that only SDL reads the surface's format record: SDL
  // shares that between threads under a lock of its own, which the thread sanitizer cannot see. The copy is cheap
  // beside the decoding.
  Surface decoded(IMG_Load(file.c_str()), SDL_FreeSurface);
  const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                     SDL_FreeSurface);
  decoded.reset();
  if (!rgba) {
    Log::Error("The picture {} cannot be read: {}", file.string(), SDL_GetError());
    return std::nullopt;
  }
  Picture picture(rgba->w, rgba->h);
  for (int y = 0; y < picture.height; ++y) {
    const char* row = static_cast<const char*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
    std::memcpy(static_cast<void*>(&picture.At(0, y)), row, picture.width * sizeof(Color32));
  }
  return picture;
}

std::string Picture::EncodePng() const {
  PrepareCodec();
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(pixels.data()), width, height, 32,
                                                           width * 4, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  // Room for the worst case, in which nothing compresses.
  std::string bytes(pixels.size() * 5 + height + 4096, '\0');
  SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  bytes.resize(surface && IMG_SavePNG_RW(surface.get(), stream, 0) == 0 ? SDL_RWtell(stream) : 0);
  SDL_RWclose(stream);
  return bytes;
}

bool Picture::SavePng(const std::filesystem::path& file) const {
  const std::string bytes = EncodePng();
  std::ofstream out(file, std::ios::binary);
  return !bytes.empty() && out << bytes << std::flush;
}
