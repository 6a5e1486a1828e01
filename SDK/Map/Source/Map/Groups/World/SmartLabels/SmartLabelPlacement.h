#pragma once

#include "Map/Source/Map/Objects/NinePatch/NinePatchConfig.h"
#include "Map/Source/Map/Views/Canvas/TCollectionRegion.h"

#include "Library/Source/Math/Point2.h"
#include "Library/Source/Screen/CSize.h"
#include "Library/Source/Screen/TRect.h"

#include <vector>

namespace Map
{
// The mirrorings a smart label tries, in order: first the bubble as drawn, then mirrored left-right when allowed,
// then upside down when allowed, and both ways when both are. Each component is +1 or -1.
std::vector<Library::Point2> SmartLabelFlips(bool horizontal, bool vertical);

// A bubble's size in pixels and the room added to its natural size to reach the smallest the image allows.
struct SmartLabelBubbleSize
{
    Library::CSize size;
    Library::CSize contentOffset;
};

// The size of a bubble of the config whose texture is `texture` around content of `content` pixels. A requested
// size with both sides and a maximum with both sides positive wins, kept between the smallest bubble (fixed pixels
// and two of each stretching range) and the maximum; the offset then stays `offset`. Otherwise the natural size
// around the content, at least the smallest, capped by a maximum with both sides positive.
SmartLabelBubbleSize SmartLabelBubble(const NinePatchConfig& config, const Library::CSize& texture,
                                      const Library::CSize& content, const Library::CSize& requested,
                                      const Library::CSize& maximum, const Library::CSize& offset);

// Whether a smart label's rectangle may go into the region: always with collisions off, else only strictly inside
// its bounds (a bubble never touches the screen's edges) and over none of its rectangles.
bool SmartLabelFits(const Renderer::TCollectionRegion<Library::TRect<float>>& region,
                    const Library::TRect<float>& rect);
}  // namespace Map
