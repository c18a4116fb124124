#include "engine/render/picture.h"

#include <SDL_image.h>

#include <fstream>
#include <memory>

#include "engine/core/log.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

void PrepareCodec() { [[maybe_unused]] static const int ready = IMG_Init(IMG_INIT_PNG); }

}  // namespace

std::optional<Picture> Picture::Load(const std::filesystem::path& file) {
  PrepareCodec();
  const Surface decoded(IMG_Load(file.c_str()), SDL_FreeSurface);
  if (!decoded) {
    Log::Error("The picture {} cannot be read: {}", file.string(), SDL_GetError());
    return std::nullopt;
  }
  // SDL copies the pixels over, converting as it goes, so that only SDL reads the surface's format record: it shares
  // that between threads under a lock of its own, which the thread sanitizer cannot see.
  Picture picture(decoded->w, decoded->h);
  const Surface into(SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.width, picture.height, 32,
                                                        picture.width * 4, SDL_PIXELFORMAT_RGBA32),
                     SDL_FreeSurface);
  if (!into || SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE) != 0 ||
      SDL_BlitSurface(decoded.get(), nullptr, into.get(), nullptr) != 0) {
    Log::Error("The picture {} cannot be converted: {}", file.string(), SDL_GetError());
    return std::nullopt;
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
