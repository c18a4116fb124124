// The look that the two banners above the cities share.
#pragma once

#include <string>

#include "engine/core/color.h"

class Button;
class Node;

// Makes `holder` a tappable card of that colour, with the portrait in its middle and the title along its bottom. Its
// top corners stay free for tags.
Button* MakeHomeBanner(Node* holder, Color color, const std::string& portraitPath, std::string titleTerm);
