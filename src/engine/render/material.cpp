/*
 * Creating a material announces its shader, so that it can be built early.
 */
#include "engine/render/material.h"

#include "engine/render/shaders.h"

Material::Material(std::string name, const char* shader) : name(std::move(name)), shader_(shader) {
  Shaders::Announce(shader);
}
