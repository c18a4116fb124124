/*
 * Parses an SVG with libxml2, answers questions about its attributes and layers, and hands it as
 * text to librsvg for painting. Svg owns the parsed document; Whole and Only write it out again
 * into a Painter, which holds its own librsvg handle. Only works on a copy, so one Svg can give
 * painters for many layers. Bad input ends in a Fault, while an absent attribute comes back as an
 * empty result for the caller to judge.
 */
#include "svg.h"

#include <fmt/core.h>
#include <libxml/parser.h>

#include <algorithm>
#include <sstream>

#include "blurs.h"

namespace {

// Accepts spaces or commas between numbers and one "px" at the very end, so "0,0 10,20" gives
// four. An absent or empty attribute gives none.
std::vector<double> NumbersOf(const xmlNode* node, const char* attribute, size_t count) {
  std::string text = Attribute(node, attribute);
  if (text.empty()) return {};
  if (text.ends_with("px")) text.resize(text.size() - 2);
  std::ranges::replace(text, ',', ' ');
  std::istringstream words(text);
  std::vector<double> numbers;
  for (double number = 0; words >> number;) numbers.push_back(number);
  // Reading stops early at anything that isn't a number, as in "50%", and then the end isn't
  // reached.
  if (!words.eof() || numbers.size() != count) throw Fault(fmt::format("{} must hold {} number(s)", attribute, count));
  return numbers;
}

// A box that comes back has positive sides, so callers may divide by them.
std::optional<Box> BoxOf(const xmlNode* node, const char* attribute) {
  const std::vector<double> n = NumbersOf(node, attribute, 4);
  if (n.empty()) return std::nullopt;
  if (n[2] <= 0 || n[3] <= 0) throw Fault(fmt::format("{} is empty", attribute));
  return Box{n[0], n[1], n[2], n[3]};
}

// Searches only directly under the root, and gives null when no element has the id.
xmlNode* Child(xmlDoc* document, std::string_view id) {
  for (xmlNode* node : Children(xmlDocGetRootElement(document))) {
    if (Attribute(node, "id") == id) return node;
  }
  return nullptr;
}

// Lower case only, because Recolour compares text exactly.
bool IsColour(std::string_view text) {
  return text.size() == 7 && text[0] == '#' && text.find_first_not_of("0123456789abcdef", 1) == std::string::npos;
}

}  // namespace

Painter::Painter(std::string_view svg, const Box& page) : handle_(nullptr, g_object_unref), page_(page) {
  g_autoptr(GError) error = nullptr;
  handle_.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
  if (!handle_) throw Fault(error->message);
}

Bitmap Painter::Paint(const Box& area, double pixelsPerUnit) const {
  Bitmap bitmap(area.width * pixelsPerUnit, area.height * pixelsPerUnit);
  const Bitmap::Canvas canvas = bitmap.Draw();
  // Scales by the bitmap's real size and not by pixelsPerUnit, so the area fills it exactly even
  // if its sides were rounded to whole pixels.
  cairo_scale(canvas.get(), bitmap.Width() / area.width, bitmap.Height() / area.height);
  // Shifts the page so that the area's corner lands on the bitmap's: an area starting at x 30 of a
  // page at 0 puts the page at -30.
  const RsvgRectangle viewport{page_.x - area.x, page_.y - area.y, page_.width, page_.height};
  g_autoptr(GError) error = nullptr;
  if (!rsvg_handle_render_document(handle_.get(), canvas.get(), &viewport, &error)) throw Fault(error->message);
  return bitmap;
}

Svg::Svg(std::string_view text) : document_(nullptr, xmlFreeDoc) {
  // Nothing is fetched from the network, and libxml2 prints nothing itself; the error is picked up
  // below.
  document_.reset(xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
  if (document_) return;
  const xmlError* error = xmlGetLastError();
  if (error == nullptr) throw Fault("the file is empty");
  const std::string message = error->message;
  throw Fault(fmt::format("line {}: {}", error->line, message.substr(0, message.find('\n'))));
}

std::vector<double> Svg::Numbers(const char* attribute, size_t count, std::string_view childId) const {
  // For an unknown child the node is null, in which libxml2 finds no property, so the result is
  // empty as for an absent attribute.
  const xmlNode* node = childId.empty() ? xmlDocGetRootElement(document_.get()) : Child(document_.get(), childId);
  return NumbersOf(node, attribute, count);
}

bool Svg::HasChild(std::string_view id) const { return Child(document_.get(), id) != nullptr; }

std::vector<Svg::Layer> Svg::Layers() const {
  std::vector<Layer> layers;
  for (const xmlNode* node : Children(xmlDocGetRootElement(document_.get()))) {
    if (!Is(node, "g")) continue;
    const std::string id = Attribute(node, "id");
    const std::vector<double> depth = NumbersOf(node, "data-depth", 1);
    if (id.empty() || depth.empty()) throw Fault(fmt::format("line {}: a layer needs id and data-depth", node->line));
    // Only picks a layer by its id alone, so two groups with one id would be painted together.
    if (id.find('/') != std::string::npos || std::ranges::count(layers, id, &Layer::id) > 0) {
      throw Fault(fmt::format("line {}: the layer's id \"{}\" is taken or holds a slash", node->line, id));
    }
    layers.push_back({id, depth[0], BoxOf(node, "data-frame")});
  }
  return layers;
}

Box Svg::Size() const {
  const std::vector<double> width = Numbers("width", 1), height = Numbers("height", 1);
  // If either side is absent, both come from the view box, but the page still starts at 0, 0.
  if (width.empty() || height.empty()) return {0, 0, ViewBox().width, ViewBox().height};
  if (width[0] <= 0 || height[0] <= 0) throw Fault("the picture has no size");
  return {0, 0, width[0], height[0]};
}

Painter Svg::Whole() const { return {Text(document_.get()), Size()}; }

Box Svg::ViewBox() const {
  const std::optional<Box> box = BoxOf(xmlDocGetRootElement(document_.get()), "viewBox");
  if (!box) throw Fault("the drawing has no viewBox");
  return *box;
}

Painter Svg::Only(const Layer& layer, const std::optional<Box>& area) const {
  const XmlDocument copy(xmlCopyDoc(document_.get(), 1), xmlFreeDoc);
  xmlNode* root = xmlDocGetRootElement(copy.get());
  // Without a size of its own the drawing takes that of the viewport, which is the view box given
  // to the Painter.
  xmlUnsetProp(root, Xml("width"));
  xmlUnsetProp(root, Xml("height"));
  // The other layers become definitions, so that this one can still use their shapes.
  const std::vector<xmlNode*> children = Children(root);
  // Made after the children were listed, so it isn't moved into itself. Moving nodes doesn't
  // disturb that list either.
  xmlNode* hidden = xmlNewChild(root, root->ns, Xml("defs"), nullptr);
  for (xmlNode* node : children) {
    // Elements other than groups stay where they are and are painted with the layer.
    if (!Is(node, "g") || Attribute(node, "id") == layer.id) continue;
    xmlUnlinkNode(node);
    xmlAddChild(hidden, node);
  }
  if (area) PaintBlursAhead(Child(copy.get(), layer.id), ViewBox(), *area);
  return {Text(copy.get()), ViewBox()};
}

std::string Recolour(std::string svg, const Json& palette) {
  for (const auto& [from, to] : palette.items()) {
    if (!IsColour(from) || !to.is_string() || !IsColour(to.get<std::string>())) {
      throw Fault(fmt::format("the palette's entry \"{}\": {} is not two lower-case #rrggbb", from, to.dump()));
    }
  }
  // The search goes on one character after the '#', so a new colour is never looked up: with a to
  // b and b to c in the palette, a becomes b and stays so. Both texts have seven characters, so
  // nothing shifts.
  for (size_t at = svg.find('#'); at != std::string::npos; at = svg.find('#', at + 1)) {
    if (auto found = palette.find(svg.substr(at, 7)); found != palette.end()) {
      svg.replace(at, 7, found->get<std::string>());
    }
  }
  return svg;
}
