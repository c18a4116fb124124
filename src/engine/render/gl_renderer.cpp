/*
 * Draw binds the target, sets the blending and clears, then puts the vertices of all batches into
 * one buffer and issues one draw call for each batch, in their order. The framebuffer, the buffer
 * and its vertex layout are made on first use and kept in function statics, so everything here
 * needs the same current OpenGL context. Programs come from Shaders, which may build one at its
 * first use. Read binds its target again by itself.
 */
#include "engine/render/gl_renderer.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <utility>

#include "engine/render/shaders.h"
#include "engine/render/texture.h"

namespace GlRenderer {
namespace {

using Vertex = DrawList::Vertex;

// One framebuffer object serves every texture target and is attached anew on each call.
void BindTarget(const RenderTarget& target) {
  static GLuint framebuffer = 0;
  if (!target.texture) return glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!framebuffer) glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture, 0);
}

// The batches lie end to end in the order given, and Draw relies on that to find each by a running
// offset.
void UploadVertices(const std::vector<DrawList::Batch>& batches) {
  static GLuint buffer = 0;
  // Attribute pointers refer to the buffer that was bound when they were set. Both stay as they
  // are afterwards, so code that binds another array buffer would send later uploads to the wrong
  // place.
  if (!buffer) {
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const auto attribute = [](GLuint index, GLint count, GLenum type, size_t offset) {
      glEnableVertexAttribArray(index);
      // Bytes are normalized, so a colour value of 255 reaches the shader as 1.0. The indices
      // match the layout locations in the vertex shader.
      glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    attribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
    attribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    attribute(2, 2, GL_FLOAT, offsetof(Vertex, local));
    attribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  }
  // Static, so that its memory is reused from one call to the next.
  static std::vector<Vertex> all;
  all.clear();
  for (const DrawList::Batch& batch : batches) all.insert(all.end(), batch.vertices.begin(), batch.vertices.end());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(all.size() * sizeof(Vertex)), all.data(), GL_STREAM_DRAW);
}

void Scissor(const Rect& rect, const RenderTarget& target) {
  const auto whole = [](float v) { return static_cast<GLint>(std::lround(v)); };
  // OpenGL counts scissor rows from the bottom, but a texture is drawn upside down. In one 100
  // pixels high, a rectangle whose top is at 90 starts at row 10.
  const float bottom = target.texture ? target.pixelSize.y - rect.max.y : rect.min.y;
  glScissor(whole(rect.min.x), whole(bottom), whole(rect.Width()), whole(rect.Height()));
}

void SetParameters(const Shaders::Program& program, const DrawList::Batch& batch, const Affine& pixelsToWorld) {
  if (batch.clip.radius > 0) {
    // On whole pixels, so that its straight sides match those of the pieces that need no rounding.
    const auto whole = [](Vec2 v) { return Vec2{std::round(v.x), std::round(v.y)}; };
    // The shader measures each pixel's distance from this core: a rectangle from 0 to 100 with
    // radius 10 has a core from 10 to 90.
    const Rect core = Rect{whole(batch.clip.roundRect.min), whole(batch.clip.roundRect.max)}.Grown(-batch.clip.radius);
    glUniform4f(program.roundCore, core.min.x, core.min.y, core.max.x, core.max.y);
    glUniform1f(program.roundRadius, batch.clip.radius);
  }
  if (!batch.material) return;
  // Only scale and offset are passed on, so a rotation in `pixelsToWorld` would be lost.
  glUniform4f(program.toWorld, pixelsToWorld.xAxis.x, pixelsToWorld.yAxis.y, pixelsToWorld.origin.x,
              pixelsToWorld.origin.y);
  for (const auto& [name, value] : batch.material->Floats()) {
    // A parameter that the shader does not declare has location -1, which OpenGL silently ignores.
    glUniform1f(glGetUniformLocation(program.name, name.c_str()), value);
  }
  for (const auto& [name, value] : batch.material->Vectors()) {
    glUniform4fv(glGetUniformLocation(program.name, name.c_str()), 1, value.data());
  }
}

// A driver finishes a program only when something is drawn with it, so this draws one pixel, before the clear.
void CompileAhead(const char* shader) {
  const GLuint texture = Texture::White()->Name(1);
  // With the uToClip below, these corners land on (-1, -1), (1, -1) and (-1, 1), so the triangle
  // covers the one pixel that the scissor leaves.
  UploadVertices({{.vertices = {{{0, 0}}, {{2, 0}}, {{0, 2}}}}});
  glBindTexture(GL_TEXTURE_2D, texture);
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 1, 1);
  // The two variants are separate programs, and each would otherwise be built when first needed.
  for (const bool roundCorners : {false, true}) {
    const Shaders::Program& program = Shaders::For(shader, roundCorners);
    glUseProgram(program.name);
    glUniform4f(program.toClip, 1, 1, -1, -1);
    glDrawArrays(GL_TRIANGLES, 0, 3);
  }
}

const char* ShaderOf(const DrawList::Batch& batch) {
  if (batch.material) return batch.material->Shader();
  return batch.texture ? Shaders::kTextured : Shaders::kUntextured;
}

}  // namespace

void Draw(const DrawList& list, const RenderTarget& target, Color clearColor, const Affine& pixelsToWorld) {
  BindTarget(target);
  glViewport(0, 0, static_cast<GLsizei>(target.pixelSize.x), static_cast<GLsizei>(target.pixelSize.y));
  glDisable(GL_DITHER);
  glEnable(GL_BLEND);
  // Colours are premultiplied: the source is added as it is, and what lies beneath is scaled by 1
  // - alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // At most one shader is taken per call, which spreads the building over several frames.
  if (const char* shader = target.texture ? nullptr : Shaders::TakeAnnounced()) CompileAhead(shader);
  // glClear obeys the scissor, so one left over from earlier drawing would keep part of the target
  // from being cleared.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(clearColor.r * clearColor.a, clearColor.g * clearColor.a, clearColor.b * clearColor.a, clearColor.a);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  const std::vector<DrawList::Batch> batches = list.Batches();
  UploadVertices(batches);

  // For a height of 100, y = 100 goes to 1 in the window but to -1 in a texture, which puts the
  // top row first in memory.
  const float up = target.texture ? -1 : 1;
  const Shaders::Program* current = nullptr;
  GLint first = 0;
  for (const DrawList::Batch& batch : batches) {
    const Shaders::Program& program = Shaders::For(ShaderOf(batch), batch.clip.radius > 0);
    // Comparing addresses works because Shaders::For returns references into a map, whose entries
    // do not move.
    if (std::exchange(current, &program) != &program) {
      glUseProgram(program.name);
      glUniform4f(program.toClip, 2 / target.pixelSize.x, 2 * up / target.pixelSize.y, -1, -up);
    }
    SetParameters(program, batch, pixelsToWorld);
    Scissor(batch.clip.rect, target);
    if (batch.texture) glBindTexture(GL_TEXTURE_2D, batch.texture);
    const auto count = static_cast<GLsizei>(batch.vertices.size());
    glDrawArrays(GL_TRIANGLES, first, count);
    first += count;
  }
}

void Finish() { glFinish(); }

// `pixels` needs room for width times height entries. Row 0 of a texture target is the top of the
// picture, because Draw turned it over.
void Read(const RenderTarget& target, Color32* pixels) {
  BindTarget(target);
  glReadPixels(0, 0, static_cast<GLsizei>(target.pixelSize.x), static_cast<GLsizei>(target.pixelSize.y), GL_RGBA,
               GL_UNSIGNED_BYTE, pixels);
}

}  // namespace GlRenderer
