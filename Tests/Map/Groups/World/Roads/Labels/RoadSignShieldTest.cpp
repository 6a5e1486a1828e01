// Road-number shields: where a shield stands among its candidate positions and the other labels, and the glyph
// layers and text that draw it.
#include "Map/Source/Map/Groups/World/Roads/Labels/RoadSignShield.h"

#include "MapReader/Source/MapReader/RoadSignSettings/RoadSignRule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace
{
using Library::Point2;
using Rect = Library::TRect<float>;

// Candidate k stands at (100 k + 50, 50); those listed do not project.
struct Candidates
{
    bool operator()(size_t index, Point2& screen)
    {
        tried.push_back(index);
        screen = Point2(100.0f * static_cast<float>(index) + 50.0f, 50.0f);
        return std::find(hidden.begin(), hidden.end(), index) == hidden.end();
    }

    std::vector<size_t> hidden;
    std::vector<size_t> tried;
};

// The shield's rectangle is half its text plus the padding each way (20 by 10 here): it takes the first free one of
// three candidates from the one it stood at, wrapping after the last. Without a place it goes on with the next
// three in the next frame.
TEST(RoadSignShieldTest, AShieldTakesTheFirstFreeOfThreeCandidatesFromItsLastOne)
{
    const struct
    {
        const char* name;
        size_t count;
        size_t start;
        std::vector<Rect> taken;
        std::vector<size_t> hidden;
        bool placed;
        size_t index;
        std::vector<size_t> tried;
        std::optional<size_t> projectedLast;  // none: no candidate projected
    } cases[] = {
        {"its last one free", 5, 1, {}, {}, true, 1, {1}, 1},
        {"its last one covered", 5, 1, {{140, 40, 160, 60}}, {}, true, 2, {1, 2}, 2},
        {"wrapping", 4, 3, {{340, 40, 360, 60}}, {}, true, 0, {3, 0}, 0},
        {"one behind the camera", 5, 0, {}, {0}, true, 1, {0, 1}, 1},
        {"two candidates, both covered", 2, 1, {{40, 40, 60, 60}, {140, 40, 160, 60}}, {}, false, 1, {1, 0}, 0},
        {"three tried at most, the next three next time", 9, 0, {{0, 0, 400, 100}}, {}, false, 3, {0, 1, 2}, 2},
        {"the last tried does not project",
         5,
         2,
         {{240, 40, 260, 60}, {340, 40, 360, 60}},
         {4},
         false,
         0,
         {2, 3, 4},
         3},
        {"none projects", 5, 4, {}, {4, 0, 1}, false, 2, {4, 0, 1}, std::nullopt},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Map::CCollectionRegion region;
        region.m_Bounds = Rect{0, 0, 1000, 100};
        region.m_vecRects = c.taken;
        Candidates candidates{c.hidden, {}};
        const Map::ShieldPlace place = Map::PlaceShield(
            region, c.count, c.start, [&](size_t i, Point2& p) { return candidates(i, p); }, {24, 12}, {8, 4});
        EXPECT_EQ(place.placed, c.placed);
        EXPECT_EQ(place.index, c.index);
        EXPECT_EQ(candidates.tried, c.tried);
        // Placed or not, the point is the last one that projected; none when none did.
        const Point2 point =
            c.projectedLast ? Point2(100.0f * static_cast<float>(*c.projectedLast) + 50.0f, 50.0f) : Point2::Invalid;
        EXPECT_EQ(place.point, point);
        if (c.placed)
        {
            ASSERT_EQ(region.m_vecRects.size(), c.taken.size() + 1);
            EXPECT_EQ(region.m_vecRects.back(), (Rect{place.point.x - 20, 40, place.point.x + 20, 60}));
        }
        else
        {
            EXPECT_EQ(region.m_vecRects.size(), c.taken.size());
        }
    }
}

CRoadSignShape Shape(const char* icon, ESignColor colour)
{
    CRoadSignShape shape;
    shape.m_icon = Root::CString(icon);
    shape.m_eIconColor = colour;
    shape.PostDeserialize();
    return shape;
}

// Layers as text: glyph, alpha, scale x and y, order; the shield text as "text".
std::vector<std::string> Drawn(const std::vector<Map::ShieldGlyph>& glyphs)
{
    std::vector<std::string> drawn;
    for (const Map::ShieldGlyph& glyph : glyphs)
    {
        char line[96];
        std::snprintf(line, sizeof line, "%s a%u %.2fx%.2f #%d %06X",
                      glyph.isText ? "text" : glyph.text.GetText().GetBuffer(), glyph.colour >> 24, glyph.scale.x,
                      glyph.scale.y, glyph.order, glyph.colour & 0xFFFFFFu);
        drawn.push_back(line);
    }
    return drawn;
}

// Colours with a resource: red 0000FF, white FFFFFF, black 000000 (red, green, blue from the low byte up);
// yellow has none. The text "A8" measures 20 by 14, a layer glyph 16 by 16, and the target width is 28.
TEST(RoadSignShieldTest, TheLayersOfAShieldAndItsText)
{
    const std::map<ESignColor, uint32_t> colours{
        {ESignColor::Red, 0x0000FFu}, {ESignColor::White, 0xFFFFFFu}, {ESignColor::Black, 0x000000u}};
    const auto colourOf = [&](ESignColor colour) -> std::optional<uint32_t>
    {
        const auto found = colours.find(colour);
        return found == colours.end() ? std::nullopt : std::optional<uint32_t>(found->second);
    };
    const struct
    {
        const char* name;
        std::vector<CRoadSignShape> shapes;
        ESignColor textColour;
        uint8_t alpha;
        std::vector<std::string> drawn;
    } cases[] = {
        {"no shapes: the text alone", {}, ESignColor::Black, 255, {"text a255 1.00x1.00 #0 000000"}},
        {"two rects, opaque",
         {Shape("RECT", ESignColor::White), Shape("RECT", ESignColor::Red)},
         ESignColor::White,
         255,
         {"\xEF\x83\x88 a255 1.88x1.13 #0 FFFFFF", "\xEF\x83\x88 a255 1.75x1.00 #1 0000FF",
          "text a255 1.00x1.00 #2 FFFFFF"}},
        {"two rects, fading: the first fainter",
         {Shape("RECT", ESignColor::White), Shape("RECT", ESignColor::Red)},
         ESignColor::White,
         100,
         {"\xEF\x83\x88 a20 1.88x1.13 #0 FFFFFF", "\xEF\x83\x88 a33 1.75x1.00 #1 0000FF",
          "text a100 1.00x1.00 #2 FFFFFF"}},
        {"a colour without a resource counts for nothing",
         {Shape("RECT", ESignColor::Yellow), Shape("RECT", ESignColor::Red)},
         ESignColor::Black,
         100,
         {"\xEF\x83\x88 a20 1.88x1.13 #0 0000FF", "text a100 1.00x1.00 #1 000000"}},
        {"an icon layer does not grow",
         {Shape("U+F0C8", ESignColor::Red), Shape("RECT", ESignColor::White)},
         ESignColor::Black,
         255,
         {"U+F0C8 a255 1.75x1.00 #0 0000FF", "\xEF\x83\x88 a255 1.75x1.00 #1 FFFFFF", "text a255 1.00x1.00 #2 000000"}},
        {"a text colour without a resource: no text",
         {Shape("RECT", ESignColor::Red)},
         ESignColor::Yellow,
         255,
         {"\xEF\x83\x88 a255 1.75x1.00 #0 0000FF"}},
    };
    const Root::CStringHashKey rect("\xEF\x83\x88");
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CRoadSignRule rule;
        rule.m_shapes = c.shapes;
        rule.m_eTextColor = c.textColour;
        const std::vector<Map::ShieldGlyph> glyphs =
            Map::ShieldGlyphs(rule, Root::CStringHashKey("A8"), {20, 14}, c.alpha, 28.0f, rect, colourOf,
                              [](const Root::CStringHashKey&) {
                                  return Library::CSize{16, 16};
                              });
        EXPECT_EQ(Drawn(glyphs), c.drawn);
        for (const Map::ShieldGlyph& glyph : glyphs)
            EXPECT_EQ(glyph.offset, glyph.isText ? Point2(-10, -7) : Point2(-8, -8));
    }
}
}  // namespace
