// Small conveniences over libxml2.
#pragma once

#include <libxml/tree.h>

#include <memory>
#include <string>
#include <vector>

using XmlDocument = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

const xmlChar* Xml(const char* text);

// Empty when it is absent.
std::string Attribute(const xmlNode* node, const char* name);
std::vector<xmlNode*> Children(xmlNode* parent);
bool Is(const xmlNode* node, const char* name);

std::string Text(xmlDoc* document);
