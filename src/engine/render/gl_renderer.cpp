#include "engine/render/gl_renderer.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <utility>

#include "engine/render/shaders.h"

namespace GlRenderer {
namespace {

using Vertex = DrawList::Vertex;

void BindTarget(const RenderTarget& target) {
  static GLuint framebuffer = 0;
  if (!target.texture) return glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!framebuffer) glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture, 0);
}

void UploadVertices(const DrawList& list) {
  static GLuint buffer = 0;
  if (!buffer) {
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const auto attribute = [](GLuint index, GLint count, GLenum type, size_t offset) {
      glEnableVertexAttribArray(index);
      glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    attribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
    attribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    attribute(2, 2, GL_FLOAT, offsetof(Vertex, local));
    attribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  }
  static std::vector<Vertex> all;
  all.clear();
  for (const DrawList::Batch& batch : list.Batches())
    all.insert(all.end(), batch.vertices.begin(), batch.vertices.end());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(all.size() * sizeof(Vertex)), all.data(), GL_STREAM_DRAW);
}

void Scissor(const Rect& rect, const RenderTarget& target) {
  const auto whole = [](float v) { return static_cast<GLint>(std::lround(v)); };
  const float bottom = target.texture ? target.pixelSize.y - rect.max.y : rect.min.y;
  glScissor(whole(rect.min.x), whole(bottom), whole(rect.Width()), whole(rect.Height()));
}

void SetParameters(const Shaders::Program& program, const DrawList::Batch& batch, const Affine& pixelsToWorld) {
  if (batch.clip.radius > 0) {
    const Rect core = batch.clip.roundRect.Grown(-batch.clip.radius);
    glUniform4f(program.roundCore, core.min.x, core.min.y, core.max.x, core.max.y);
    glUniform1f(program.roundRadius, batch.clip.radius);
  }
  if (!batch.material) return;
  glUniform4f(program.toWorld, pixelsToWorld.xAxis.x, pixelsToWorld.yAxis.y, pixelsToWorld.origin.x,
              pixelsToWorld.origin.y);
  for (const auto& [name, value] : batch.material->Floats()) {
    glUniform1f(glGetUniformLocation(program.name, name.c_str()), value);
  }
  for (const auto& [name, value] : batch.material->Vectors()) {
    glUniform4fv(glGetUniformLocation(program.name, name.c_str()), 1, value.data());
  }
}

}  // namespace

void Draw(const DrawList& list, const RenderTarget& target, Color clearColor, const Affine& pixelsToWorld) {
  BindTarget(target);
  glViewport(0, 0, static_cast<GLsizei>(target.pixelSize.x), static_cast<GLsizei>(target.pixelSize.y));
  glDisable(GL_DITHER);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(clearColor.r * clearColor.a, clearColor.g * clearColor.a, clearColor.b * clearColor.a, clearColor.a);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  UploadVertices(list);

  const float up = target.texture ? -1 : 1;
  const Shaders::Program* current = nullptr;
  GLint first = 0;
  for (const DrawList::Batch& batch : list.Batches()) {
    const Shaders::Program& program = Shaders::For(batch.material, batch.clip.radius > 0);
    if (std::exchange(current, &program) != &program) {
      glUseProgram(program.name);
      glUniform4f(program.toClip, 2 / target.pixelSize.x, 2 * up / target.pixelSize.y, -1, -up);
    }
    SetParameters(program, batch, pixelsToWorld);
    Scissor(batch.clip.rect, target);
    (batch.solid ? glDisable : glEnable)(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, batch.texture);
    const auto count = static_cast<GLsizei>(batch.vertices.size());
    glDrawArrays(GL_TRIANGLES, first, count);
    first += count;
  }
}

void Read(const RenderTarget& target, Color32* pixels) {
  BindTarget(target);
  glReadPixels(0, 0, static_cast<GLsizei>(target.pixelSize.x), static_cast<GLsizei>(target.pixelSize.y), GL_RGBA,
               GL_UNSIGNED_BYTE, pixels);
}

}  // namespace GlRenderer
