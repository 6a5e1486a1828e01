/*
 * Finds a free spot on screen for a road-number shield and breaks the shield into the glyphs to
 * draw there. PlaceShield returns the centre point and the candidate to use or resume from;
 * ShieldGlyphs gives offsets relative to such a point. Neither keeps state, so the caller carries
 * the index from frame to frame.
 */
#include "Map/Source/Map/Groups/World/Roads/Labels/RoadSignShield.h"

#include "MapReader/Source/MapReader/RoadSignSettings/RoadSignRule.h"

#include "Library/Source/Screen/TRect.h"

#include <algorithm>

namespace Map
{
namespace
{
// Rect layers under others come out larger by this much for each layer above them.
constexpr float kRectGrowth = 0.13f;

// Integer halves keep the offset on whole pixels: a width of 25 gives -12.
Library::Point2 HalfBack(const Library::CSize& size)
{
    return Library::Point2(static_cast<float>(-(size.cx / 2)), static_cast<float>(-(size.cy / 2)));
}
}  // namespace

ShieldPlace PlaceShield(CCollectionRegion& region, size_t candidates, size_t start,
                        const std::function<bool(size_t, Library::Point2&)>& project, const Library::CSize& text,
                        const Library::CSize& padding)
{
    ShieldPlace place;
    // With fewer than three candidates none is tried twice.
    const size_t tries = std::min<size_t>(3, candidates);
    if (tries == 0)
        return place;
    // Half the text but the full padding on each side: text 40 wide with padding 4 reaches 24 from
    // the centre, 48 in all.
    const float hx = static_cast<float>(text.cx / 2 + padding.cx);
    const float hy = static_cast<float>(text.cy / 2 + padding.cy);
    for (size_t t = 0; t < tries; ++t)
    {
        // With five candidates and start 4 this tries 4, 0 and 1; if all fail, the next start is
        // 2.
        const size_t index = (start + t) % candidates;
        Library::Point2 projected;
        if (!project(index, projected))
            continue;
        // Kept even if the region then refuses the rectangle, so an unplaced shield still has a
        // point.
        place.point = projected;
        const Library::TRect<float> rect{place.point.x - hx, place.point.y - hy, place.point.x + hx,
                                         place.point.y + hy};
        if (region.TryPlace(rect))
        {
            place.placed = true;
            place.index = index;
            return place;
        }
    }
    // The next frame goes on with the candidates after these, so that a shield whose first candidates lie off
    // screen still finds its road on screen.
    place.index = candidates == 0 ? 0 : (start + tries) % candidates;
    return place;
}

std::vector<ShieldGlyph> ShieldGlyphs(const CRoadSignRule& rule, const Root::CStringHashKey& text,
                                      const Library::CSize& textSize, uint8_t alpha, float targetWidth,
                                      const Root::CStringHashKey& rectGlyph,
                                      const std::function<std::optional<uint32_t>(ESignColor)>& colourOf,
                                      const std::function<Library::CSize(const Root::CStringHashKey&)>& glyphSize)
{
    std::vector<ShieldGlyph> glyphs;
    const int n = static_cast<int>(rule.m_shapes.size());
    int32_t drawn = 0;
    for (const CRoadSignShape& shape : rule.m_shapes)
    {
        const std::optional<uint32_t> rgb = colourOf(shape.GetIconColor());
        if (!rgb)
            continue;
        const int below = n - drawn;
        // With three coloured layers below runs 3, 2, 1, so alpha 128 becomes 18, 25 and 42. A
        // full 255 is not divided.
        const uint32_t layerAlpha = alpha == 255 ? alpha : alpha / (2 * below + 1);
        const Root::CStringHashKey glyph = shape.IsRect() ? rectGlyph : Root::CStringHashKey(shape.GetIcon());
        const Library::CSize size = glyphSize(glyph);
        // Only ever widens: for a target of 50 a glyph 20 wide gets 2.5, one 80 wide stays at 1,
        // and a zero width avoids the division.
        Library::Point2 scale(size.cx > 0 ? std::max(1.0f, targetWidth / static_cast<float>(size.cx)) : 1.0f, 1.0f);
        if (shape.IsRect())
            scale = scale + Library::Point2(1.0f, 1.0f) * (static_cast<float>(below - 1) * kRectGrowth);
        glyphs.push_back(
            ShieldGlyph{glyph, HalfBack(size), (layerAlpha << 24) | (*rgb & 0xFFFFFFu), scale, drawn, false});
        ++drawn;
    }
    // The text keeps the undivided alpha and takes the order after the last layer, so it lies on
    // top.
    if (const std::optional<uint32_t> rgb = colourOf(rule.m_eTextColor))
        glyphs.push_back(ShieldGlyph{
            text, HalfBack(textSize), (uint32_t{alpha} << 24) | (*rgb & 0xFFFFFFu), {1.0f, 1.0f}, drawn, true});
    return glyphs;
}
}  // namespace Map
