#pragma once

#include "Map/Source/Map/Groups/World/SmartLabels/IRoutePosition.h"
#include "Map/Source/Map/Objects/NinePatch/NinePatchConfig.h"
#include "Map/Source/Map/Views/Canvas/TCollectionRegion.h"

#include "Library/Source/Math/Point2.h"
#include "Library/Source/Screen/CSize.h"
#include "Library/Source/Screen/TRect.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Map
{
class NinePatchObject;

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

// Where a smart label stands from frame to frame: its mirrorings, the one it tries first, and whether the last
// placement succeeded. A label keeps the mirroring that fitted last as long as it still fits.
struct SmartLabelFlipState
{
    std::vector<Library::Point2> flips;
    uint32_t current = 0;
    bool placed = false;
};

// What a placement tries its bubble against: the anchor's screen point (none when it is invalid or does not project
// to the screen) and whether a rectangle may be taken (clear of the vehicle, an arrow, the regions tested).
struct SmartLabelPlacementRules
{
    std::function<std::optional<Library::Point2>(const Library::LONGPOSITION&)> project;
    std::function<bool(const Library::TRect<float>&)> accepts;
};

// Up to `attempts` placements of the bubble hanging by its image anchor (fractions of its size) on the anchor's
// screen point, from the state's current mirroring on. A rejected rectangle moves the state to the next mirroring
// and asks the anchor to recompute itself for the visible area; an anchor off the screen ends the attempts
// unplaced. An accepted rectangle places the bubble at its top-left corner and goes into the region. Returns the
// last rectangle computed, (0, 0, 0, 0) when none was.
Library::TRect<float> PlaceSmartLabel(NinePatchObject& bubble, IRoutePosition& anchor,
                                      const Library::Point2& imageAnchor, SmartLabelFlipState& state, uint32_t attempts,
                                      const SmartLabelPlacementRules& rules, const Library::LONGRECT& visibleArea,
                                      Renderer::TCollectionRegion<Library::TRect<float>>& region);
}  // namespace Map
