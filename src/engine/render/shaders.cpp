/*
 * Builds a program from a fixed vertex shader, a common fragment part and the text that defines
 * Shade, and caches it. Programs exist with and without round corners. Announce queues shaders,
 * and TakeAnnounced hands them out one by one for building ahead of use.
 */
#include "engine/render/shaders.h"

#include <GLES3/gl3.h>

#include "engine/core/log.h"

namespace Shaders {

const char* const kTextured = "vec4 Shade() { return Sample(vUv); }";
const char* const kUntextured = "vec4 Shade() { return vec4(1.0); }";

namespace {

std::vector<const char*> announced{kTextured, kUntextured};
// Entries before this index have been handed out; the list itself stays, so a shader is not queued
// twice.
size_t taken = 0;

constexpr const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aLocal;
layout(location = 3) in vec4 aColor;
uniform vec4 uToClip, uToWorld;
out vec2 vUv, vLocal, vWorld, vPixel;
flat out vec4 vColor;
void main() {
  vUv = aUv;
  vLocal = aLocal;
  vWorld = aPosition * uToWorld.xy + uToWorld.zw;
  vPixel = aPosition;
  vColor = aColor;
  gl_Position = vec4(aPosition * uToClip.xy + uToClip.zw, 0.0, 1.0);
})";

constexpr const char* kFragment = R"(
precision highp float;
uniform sampler2D uTexture;
uniform vec4 uRoundCore;
uniform float uRoundRadius;
in vec2 vUv, vLocal, vWorld, vPixel;
flat in vec4 vColor;
out vec4 fragment;
mat2 uvPerWorld;
vec4 Sample(vec2 uv) { return texture(uTexture, uv); }
vec4 SampleWorld(vec2 world) {
  vec2 uv = vUv + uvPerWorld * (world - vWorld);
  return uv == clamp(uv, 0.0, 1.0) ? Sample(uv) : vec4(0.0);
}
vec4 Shade();
void main() {
  uvPerWorld = mat2(dFdx(vUv) / dFdx(vWorld.x), dFdy(vUv) / dFdy(vWorld.y));
  fragment = Shade() * vColor;
#ifdef ROUND
  fragment *= clamp(uRoundRadius + 0.5 - distance(vPixel, clamp(vPixel, uRoundCore.xy, uRoundCore.zw)), 0.0, 1.0);
#endif
}
)";

bool Attach(GLuint program, GLenum kind, const std::string& body) {
  const GLuint shader = glCreateShader(kind);
  // The version must be the very first line, so it goes ahead of whatever the body begins with.
  const char* texts[] = {"#version 300 es\n", body.c_str()};
  glShaderSource(shader, 2, texts, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    char message[2048];
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    Log::Error("A shader does not compile: {}", message);
  }
  glAttachShader(program, shader);
  // This only marks the shader; it lives on while it is attached to the program.
  glDeleteShader(shader);
  return compiled;
}

Program Build(const char* shader, bool roundCorners) {
  const GLuint name = glCreateProgram();
  Attach(name, GL_VERTEX_SHADER, kVertex);
  // The define needs no line break of its own, because kFragment begins with one. Shade is
  // declared there and defined by the text at the end.
  const std::string fragment = std::string(roundCorners ? "#define ROUND" : "") + kFragment + shader;
  // A shader that does not compile falls back to plain texturing. The check against kTextured
  // prevents endless recursion if that one fails too.
  if (!Attach(name, GL_FRAGMENT_SHADER, fragment) && shader != kTextured) return For(kTextured, roundCorners);
  glLinkProgram(name);
  const auto uniform = [name](const char* variable) { return glGetUniformLocation(name, variable); };
  // Uniforms missing from a variant, such as the round ones without ROUND, get -1, and setting
  // them does nothing.
  return {name, uniform("uToClip"), uniform("uToWorld"), uniform("uRoundCore"), uniform("uRoundRadius")};
}

}  // namespace

const Program& For(const char* shader, bool roundCorners) {
  // The key is the text's address, not its content, so the pointer must stay valid. The fallback
  // is cached under the failed shader's key as well, so its error is not logged at every draw.
  static std::map<std::pair<const char*, bool>, Program> programs;
  const std::pair key(shader, roundCorners);
  const auto found = programs.find(key);
  return found != programs.end() ? found->second : programs[key] = Build(key.first, roundCorners);
}

void Announce(const char* shader) {
  if (std::ranges::find(announced, shader) == announced.end()) announced.push_back(shader);
}

// Null once all are taken; a shader announced later still gets its turn.
const char* TakeAnnounced() { return taken < announced.size() ? announced[taken++] : nullptr; }

}  // namespace Shaders
