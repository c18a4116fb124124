/*
 * Wraps libxml2's C calls so that callers get standard strings and vectors and have no library
 * memory to free.
 */
#include "xml.h"

const xmlChar* Xml(const char* text) { return reinterpret_cast<const xmlChar*>(text); }

std::string Attribute(const xmlNode* node, const char* name) {
  xmlChar* value = xmlGetProp(node, Xml(name));
  std::string text = value != nullptr ? reinterpret_cast<const char*>(value) : "";
  xmlFree(value);
  return text;
}

// Elements only, without text or comments. The list is a snapshot, so a caller may move nodes
// while walking it.
std::vector<xmlNode*> Children(xmlNode* parent) {
  std::vector<xmlNode*> children;
  for (xmlNode* node = xmlFirstElementChild(parent); node; node = xmlNextElementSibling(node)) children.push_back(node);
  return children;
}

bool Is(const xmlNode* node, const char* name) { return xmlStrEqual(node->name, Xml(name)) != 0; }

std::string Text(xmlDoc* document) {
  xmlChar* bytes = nullptr;
  int size = 0;
  xmlDocDumpMemory(document, &bytes, &size);
  // The size is passed on, so the text needs no search for its end.
  std::string text(reinterpret_cast<const char*>(bytes), size);
  xmlFree(bytes);
  return text;
}

