/*
 * Sizes a label's bubble and looks for a free spot for it on the screen. SmartLabelFlips supplies
 * the mirrorings that PlaceSmartLabel steps through, and SmartLabelFits is a ready test for its
 * accept rule. The flip state lives with the caller and carries the current mirroring from one
 * frame to the next.
 */
#include "Map/Source/Map/Groups/World/SmartLabels/SmartLabelPlacement.h"

#include "Map/Source/Map/Objects/NinePatch/NinePatchObject.h"

#include <algorithm>

namespace Map
{
std::vector<Library::Point2> SmartLabelFlips(bool horizontal, bool vertical)
{
    std::vector<Library::Point2> flips{{1.0f, 1.0f}};
    if (horizontal)
        flips.push_back({-1.0f, 1.0f});
    if (vertical)
    {
        flips.push_back({1.0f, -1.0f});
        if (horizontal)
            flips.push_back({-1.0f, -1.0f});
    }
    return flips;
}

SmartLabelBubbleSize SmartLabelBubble(const NinePatchConfig& config, const Library::CSize& texture,
                                      const Library::CSize& content, const Library::CSize& requested,
                                      const Library::CSize& maximum, const Library::CSize& offset)
{
    // Each stretching range counts with at least two pixels: 40 fixed pixels and two ranges make a
    // least width of 44.
    const int32_t minWidth =
        static_cast<int32_t>(config.GetFixedWidth()) + 2 * static_cast<int32_t>(config.m_vecFixedColumns.size());
    const int32_t minHeight =
        static_cast<int32_t>(config.GetFixedHeight()) + 2 * static_cast<int32_t>(config.m_vecFixedRows.size());
    const bool hasMaximum = maximum.cx > 0 && maximum.cy > 0;
    if (requested.cx > 0 && requested.cy > 0 && hasMaximum)
    {
        // With least 44 and most 300, a request of 10 gives 44 and one of 500 gives 300.
        const auto side = [](int32_t wanted, int32_t least, int32_t most)
        { return wanted < least ? least : std::min(wanted, most); };
        return {{side(requested.cx, minWidth, maximum.cx), side(requested.cy, minHeight, maximum.cy)}, offset};
    }
    // Adds the image's margins on both sides to the content: a 64 pixel texture with content
    // columns 20 to 43 and content 100 wide gives (64 - 43) + 1 + 20 + 100 = 142.
    const int32_t naturalWidth =
        (texture.cx - config.m_ContentColumns.cy) + 1 + config.m_ContentColumns.cx + content.cx;
    const int32_t naturalHeight = (texture.cy - config.m_ContentRows.cy) + 1 + config.m_ContentRows.cx + content.cy;
    // If the least width were 150 for a natural width of 142, the bubble would be 150 wide with an
    // offset of 8. The cap below changes the size but not this offset.
    SmartLabelBubbleSize bubble{{std::max(naturalWidth, minWidth), std::max(naturalHeight, minHeight)},
                                {std::max(minWidth - naturalWidth, 0), std::max(minHeight - naturalHeight, 0)}};
    if (hasMaximum)
        bubble.size = {std::min(bubble.size.cx, maximum.cx), std::min(bubble.size.cy, maximum.cy)};
    return bubble;
}

bool SmartLabelFits(const Renderer::TCollectionRegion<Library::TRect<float>>& region, const Library::TRect<float>& rect)
{
    if (!region.m_bCollisionsEnabled)
        return true;
    const Library::TRect<float>& bounds = region.m_Bounds;
    // Strict comparisons, so a rectangle that shares an edge with the bounds is refused.
    if (!(rect.left > bounds.left && rect.right < bounds.right && rect.top > bounds.top && rect.bottom < bounds.bottom))
        return false;
    return std::none_of(region.m_vecRects.begin(), region.m_vecRects.end(),
                        [&rect](const Library::TRect<float>& taken) { return taken.Overlaps(rect); });
}

Library::TRect<float> PlaceSmartLabel(NinePatchObject& bubble, IRoutePosition& anchor,
                                      const Library::Point2& imageAnchor, SmartLabelFlipState& state, uint32_t attempts,
                                      const SmartLabelPlacementRules& rules, const Library::LONGRECT& visibleArea,
                                      Renderer::TCollectionRegion<Library::TRect<float>>& region)
{
    Library::TRect<float> rect{0.0f, 0.0f, 0.0f, 0.0f};
    // Reset first, so every early return leaves the label unplaced.
    state.placed = false;
    // Also guards the modulo operations below against division by zero.
    if (state.flips.empty())
        return rect;
    for (uint32_t attempt = 0; attempt < attempts; ++attempt)
    {
        // Projected anew in each attempt, because Recompute may have moved the anchor after the
        // last rejection.
        const std::optional<Library::Point2> screen = rules.project(anchor.GetPosition());
        if (!screen)
            return rect;
        // The index outlives the frame, so it is brought back into range in case the list of
        // mirrorings has become shorter.
        state.current %= static_cast<uint32_t>(state.flips.size());
        const Library::Point2& flip = state.flips[state.current];
        rect = bubble.GetCoverRect(*screen, flip, imageAnchor);
        if (rules.accepts(rect))
        {
            state.placed = true;
            bubble.SetTransform(Library::Point2(rect.left, rect.top), flip);
            region.m_vecRects.push_back(rect);
            return rect;
        }
        // Advances after the last failure too, so the next frame goes on from there: with four
        // mirrorings, index 3 wraps to 0.
        state.current = (state.current + 1) % static_cast<uint32_t>(state.flips.size());
        anchor.Recompute(visibleArea);
    }
    return rect;
}
}  // namespace Map
