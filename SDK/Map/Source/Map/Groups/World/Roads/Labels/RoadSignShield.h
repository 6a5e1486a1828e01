#pragma once

#include "Map/Source/Map/Views/Canvas/CCanvasView.h"

#include "MapReader/Source/MapReader/RoadSignSettings/RoadSignShape.h"

#include "Library/Source/Math/Point2.h"
#include "Library/Source/Screen/CSize.h"
#include "Root/Source/String/CStringHashKey.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class CRoadSignRule;

namespace Map
{
// Where a shield stands in a frame: the screen point it is drawn at and whether its rectangle was taken in the
// region, at which candidate position (without a place, the candidate to try first next time).
struct ShieldPlace
{
    bool placed = false;
    Library::Point2 point = Library::Point2::Invalid;
    size_t index = 0;
};

// Tries up to three candidate positions from start on (wrapping after the last): the first whose rectangle of half
// the text plus the padding each way fits in the region is taken. project gives a candidate's screen point, false
// when it does not project. Without a place the point is the last one that projected (invalid when none did: a
// failed projection is no point to draw at), and the next try starts after the candidates tried.
ShieldPlace PlaceShield(CCollectionRegion& region, size_t candidates, size_t start,
                        const std::function<bool(size_t, Library::Point2&)>& project, const Library::CSize& text,
                        const Library::CSize& padding);

// One glyph of a shield: its text, its top-left corner from the shield's point (so that it stands centred there),
// its colour (alpha in the top byte), its scale and its draw order; the shield text or a layer glyph.
struct ShieldGlyph
{
    Root::CStringHashKey text;
    Library::Point2 offset;
    uint32_t colour = 0;
    Library::Point2 scale{1.0f, 1.0f};
    int32_t order = 0;
    bool isText = false;
};

// The layers of the rule's shapes in order, then its text. colourOf gives a sign colour's red, green and blue, none
// for a colour without a resource: such a shape is left out and counts for nothing. While the shield fades, earlier
// layers are fainter; "RECT" layers grow with the layers drawn over them, and every layer is stretched to the text
// width plus a margin. glyphSize gives the size of a layer glyph.
std::vector<ShieldGlyph> ShieldGlyphs(const CRoadSignRule& rule, const Root::CStringHashKey& text,
                                      const Library::CSize& textSize, uint8_t alpha, float targetWidth,
                                      const Root::CStringHashKey& rectGlyph,
                                      const std::function<std::optional<uint32_t>(ESignColor)>& colourOf,
                                      const std::function<Library::CSize(const Root::CStringHashKey&)>& glyphSize);
}  // namespace Map
