// A picture that can be drawn. Nothing reaches OpenGL before it is first drawn, so textures can be made on any thread,
// and with no window at all.
//
// Each halving of the picture is a texture of its own, and the draw list picks one for a whole quad. On a software
// renderer that is much cheaper than choosing a mip level for every pixel, and only the sizes in use are uploaded.
#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include "engine/render/picture.h"

struct TextureShape;

class Texture {
 public:
  using Source = std::function<std::optional<Picture>()>;

  // The source is asked once, by Prepare or by the first use. When it gives nothing, nothing is drawn.
  explicit Texture(Source source) : source_(std::move(source)) {}
  static std::shared_ptr<Texture> From(Picture picture);
  // Transparent, of one size only, to be filled by Write or by a camera.
  static std::shared_ptr<Texture> Blank(int width, int height);
  // One white pixel, for plain colours.
  static const std::shared_ptr<Texture>& White();
  ~Texture();

  // Decodes and halves. Any thread may call it ahead of time; false when there is no picture.
  bool Prepare();

  Vec2 PixelSize();
  // Coarse, for hit tests; (0, 0) is the top left and (1, 1) the bottom right.
  float AlphaAt(Vec2 uv);

  // Replaces a block of a blank texture.
  void Write(int x, int y, const Picture& block);

  // The OpenGL texture to use where that many texels fall on one pixel; 0 when there is no picture.
  unsigned Name(float texelsPerPixel);
  // Of that same texture; null for a blank one, which may change.
  const TextureShape* Shape(float texelsPerPixel);

 private:
  struct Level {
    Picture premultiplied;
    std::shared_ptr<const TextureShape> shape;
    unsigned name = 0;
  };

  Level& LevelFor(float texelsPerPixel);
  void Upload(Level& level);

  Source source_;
  std::once_flag prepared_;
  std::vector<Level> levels_;
  Picture coarse_;
  bool blank_ = false;
  int changedFrom_ = 0, changedTo_ = 0;
};

using TexturePtr = std::shared_ptr<Texture>;
