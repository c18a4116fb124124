// A way of shading other than the plain one, with named parameters. Copy a material to give it values of its own.
//
// The shader is GLSL ES 3.00 that declares its parameters as `uniform float` or `uniform vec4` and defines
// `vec4 Shade()`, which returns the premultiplied colour before the graphic's tint. It may use:
//   vec4 Sample(vec2 uv)          the texture, premultiplied; (0, 0) is its top left
//   vec4 SampleWorld(vec2 world)  the texture where it lies at that world point; clear outside the picture
//   vec2 vUv, vLocal, vWorld      this pixel in the texture, in the node's rectangle (0 to 1, y up) and in the world
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

class Material {
 public:
  using Vector = std::array<float, 4>;

  // The shader's text must last for the whole run, as a literal does.
  Material(std::string name, const char* shader);

  std::string name;

  void SetFloat(const std::string& parameter, float value) { floats_[parameter] = value; }
  void SetVector(const std::string& parameter, Vector value) { vectors_[parameter] = value; }
  float GetFloat(const std::string& parameter) const { return floats_.contains(parameter) ? floats_.at(parameter) : 0; }

  const char* Shader() const { return shader_; }
  const std::map<std::string, float>& Floats() const { return floats_; }
  const std::map<std::string, Vector>& Vectors() const { return vectors_; }

 private:
  const char* shader_;
  std::map<std::string, float> floats_;
  std::map<std::string, Vector> vectors_;
};

using MaterialPtr = std::shared_ptr<Material>;
