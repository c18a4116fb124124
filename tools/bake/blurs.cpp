#include "blurs.h"

#include <fmt/core.h>

#include "svg.h"

namespace {

constexpr double kMinDeviationUnits = 2;
constexpr double kDeviationPixels = 1.6;

// Of each filter that is one wide, even blur and nothing else, by the text that refers to it.
using Deviations = std::map<std::string, double>;

void FindBlurs(xmlNode* node, Deviations& deviations) {
  const std::vector<xmlNode*> children = Children(node);
  if (Is(node, "filter") && children.size() == 1 && Is(children[0], "feGaussianBlur") &&
      Attribute(node, "primitiveUnits").empty()) {
    const std::string text = Attribute(children[0], "stdDeviation");
    char* end = nullptr;
    const double deviation = std::strtod(text.c_str(), &end);
    if (*end == '\0' && deviation >= kMinDeviationUnits) deviations["url(#" + Attribute(node, "id") + ")"] = deviation;
  }
  for (xmlNode* child : children) FindBlurs(child, deviations);
}

// Turns all that a node holds into definitions, which are not drawn but can still be used.
void HideChildren(xmlNode* node) {
  const std::vector<xmlNode*> children = Children(node);
  xmlNode* hidden = xmlNewChild(node, node->ns, Xml("defs"), nullptr);
  for (xmlNode* child : children) {
    xmlUnlinkNode(child);
    xmlAddChild(hidden, child);
  }
}

// The document with only this group showing: with the paint that it inherits, but neither clipped nor faded.
std::string Alone(xmlNode* group) {
  const XmlDocument copy(xmlCopyDoc(group->doc, 1), xmlFreeDoc);
  xmlNode* root = xmlDocGetRootElement(copy.get());
  HideChildren(root);
  xmlNode* shown = nullptr;
  for (xmlNode* node = group; Is(node, "g"); node = node->parent) {
    constexpr int kWithChildren = 1, kAttributesOnly = 2;
    xmlNode* outer = xmlDocCopyNode(node, copy.get(), node == group ? kWithChildren : kAttributesOnly);
    for (const char* name : {"id", "clip-path", "mask", "opacity"}) xmlUnsetProp(outer, Xml(name));
    if (shown != nullptr) {
      xmlUnsetProp(outer, Xml("filter"));
      xmlAddChild(outer, shown);
    }
    shown = outer;
  }
  xmlAddChild(root, shown);
  return Text(copy.get());
}

void ReplaceByPicture(xmlNode* group, double deviation, const Box& page, const Box& wanted) {
  const Box area = wanted.Grown(2 * deviation);
  const Bitmap bitmap = Painter(Alone(group), page).Paint(area, kDeviationPixels / deviation);
  HideChildren(group);
  xmlUnsetProp(group, Xml("filter"));
  const std::optional<Box> ink = bitmap.Ink();
  if (!ink) return;

  const Box pixels = ink->Grown(1);
  const std::string png = bitmap.Cropped(pixels).Png();
  g_autofree char* encoded = g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size());
  xmlNode* image = xmlNewChild(group, group->ns, Xml("image"), nullptr);
  auto set = [&](const char* name, const std::string& value) { xmlSetProp(image, Xml(name), Xml(value.c_str())); };
  set("href", std::string("data:image/png;base64,") + encoded);
  set("width", fmt::format("{}", pixels.width));
  set("height", fmt::format("{}", pixels.height));
  set("transform", fmt::format("translate({} {}) scale({} {}) translate({} {})", area.x, area.y,
                               area.width / bitmap.Width(), area.height / bitmap.Height(), pixels.x, pixels.y));
}

void Visit(xmlNode* node, const Deviations& deviations, const Box& page, const Box& area) {
  // A transformed or styled group is left to the renderer, as its place on the page is not plain.
  if (!Is(node, "g") || !Attribute(node, "transform").empty() || !Attribute(node, "style").empty()) return;
  if (auto blur = deviations.find(Attribute(node, "filter")); blur != deviations.end()) {
    ReplaceByPicture(node, blur->second, page, area);
    return;
  }
  for (xmlNode* child : Children(node)) Visit(child, deviations, page, area);
}

}  // namespace

void PaintBlursAhead(xmlNode* layer, const Box& page, const Box& area) {
  Deviations deviations;
  FindBlurs(xmlDocGetRootElement(layer->doc), deviations);
  Visit(layer, deviations, page, area);
}
