// librsvg runs each filter over the whole picture, and a gown has a dozen blurred groups for its soft shading. A blur
// has no fine detail, so painting it small beforehand looks the same and takes a fraction of the time.
#pragma once

#include "bitmap.h"
#include "xml.h"

// Replaces each plainly blurred group under the layer by a picture of it, good within `area` of the page.
void PaintBlursAhead(xmlNode* layer, const Box& page, const Box& area);
