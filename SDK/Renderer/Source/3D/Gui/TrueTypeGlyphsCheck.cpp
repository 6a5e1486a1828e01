#include "Renderer/Source/3D/Gui/TrueTypeGlyphsCheck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>

namespace Renderer::TrueType
{
namespace
{
constexpr size_t kGlyphHeader = 10;  // contours, then the box: x and y least, x and y most

int Signed16(Bytes bytes, size_t at)
{
    return static_cast<int16_t>(U16(bytes, at));
}

// The coordinates of one axis of a simple glyph, from at (moved past them): each a byte when short (its sign in the
// same flag), else none when the same as before, else a word; each within least and most, the glyph's box, since
// the rasteriser draws into a bitmap of the box's size and stops at an edge outside it.
bool AxisWithinBox(Bytes glyph, const std::vector<unsigned char>& flags, unsigned char shortFlag,
                   unsigned char sameFlag, int least, int most, uint64_t& at)
{
    int coordinate = 0;
    for (const unsigned char flag : flags)
    {
        const uint64_t bytes = (flag & shortFlag) ? 1 : (flag & sameFlag) ? 0 : 2;
        if (!Within(glyph, at, bytes))
            return false;
        if (bytes == 1)
            coordinate += (flag & sameFlag) ? glyph[at] : -int{glyph[at]};
        else if (bytes == 2)
            coordinate += Signed16(glyph, at);
        at += bytes;
        if (coordinate < least || coordinate > most)
            return false;
    }
    return true;
}

// The flags of a simple glyph's points, past its header: each contour ends after the one before, the instructions,
// the flags and the coordinates they size lie within the glyph, and the points within its box. None where they do
// not.
std::optional<std::vector<unsigned char>> SimpleGlyphFlags(Bytes glyph, uint32_t contours)
{
    if (contours == 0)
        return std::vector<unsigned char>();
    uint64_t at = kGlyphHeader + uint64_t{contours} * 2;
    if (!Within(glyph, kGlyphHeader, uint64_t{contours} * 2 + 2))
        return std::nullopt;
    for (uint32_t c = 1; c < contours; ++c)
        if (U16(glyph, kGlyphHeader + c * 2) <= U16(glyph, kGlyphHeader + (c - 1) * 2))
            return std::nullopt;
    const uint32_t points = U16(glyph, at - 2) + 1;
    at += 2 + U16(glyph, at);
    std::vector<unsigned char> flags;
    flags.reserve(points);
    while (flags.size() < points)
    {
        if (at >= glyph.size())
            return std::nullopt;
        const unsigned char flag = glyph[at++];
        size_t times = 1;
        if (flag & 0x08)  // repeated
        {
            if (at >= glyph.size())
                return std::nullopt;
            times += glyph[at++];
        }
        flags.insert(flags.end(), std::min<size_t>(times, points - flags.size()), flag);
    }
    if (!AxisWithinBox(glyph, flags, 0x02, 0x10, Signed16(glyph, 2), Signed16(glyph, 6), at) ||
        !AxisWithinBox(glyph, flags, 0x04, 0x20, Signed16(glyph, 4), Signed16(glyph, 8), at))
        return std::nullopt;
    return flags;
}

// The rasteriser starts a contour whose first point is off the curve from the point after it: the last contour of one
// such point sends it past the glyph's points, into memory it does not own.
bool EndsOnALonePointOffTheCurve(Bytes glyph, uint32_t contours, const std::vector<unsigned char>& flags)
{
    const uint32_t lastStart = contours < 2 ? 0 : U16(glyph, kGlyphHeader + (contours - 2) * 2) + 1;
    return !flags.empty() && lastStart + 1 == flags.size() && !(flags.back() & 0x01);
}

// A component as the rasteriser places it: a point (x, y) of its glyph at (m (a x + c y + e), n (b x + d y + f)), m
// and n the lengths of the matrix's columns (a, b) and (c, d), in floats cut to whole units.
struct Component
{
    uint32_t glyph = 0;
    std::array<float, 6> matrix = {1, 0, 0, 1, 0, 0};  // a, b, c, d, e, f
};

float F2Dot14(Bytes bytes, size_t at)
{
    return static_cast<float>(Signed16(bytes, at)) / 16384.0f;
}

// The components of a composite glyph, each placed by an offset (the rasteriser places none by matching points),
// within the glyph.
bool CompositeGlyphWhole(Bytes glyph, std::vector<Component>& components)
{
    for (uint64_t at = kGlyphHeader;;)
    {
        if (!Within(glyph, at, 4))
            return false;
        const uint32_t flags = U16(glyph, at);
        if (!(flags & 0x0002))  // placed by matching points
            return false;
        const uint64_t offsets = (flags & 0x0001) ? 4 : 2;  // words, else bytes
        const uint32_t scale = (flags & 0x0008) ? 2 : (flags & 0x0040) ? 4 : (flags & 0x0080) ? 8 : 0;
        if (!Within(glyph, at, 4 + offsets + scale))
            return false;
        Component& component = components.emplace_back(Component{U16(glyph, at + 2)});
        auto& [a, b, c, d, e, f] = component.matrix;
        at += 4;
        e = static_cast<float>(offsets == 4 ? Signed16(glyph, at) : static_cast<int8_t>(glyph[at]));
        f = static_cast<float>(offsets == 4 ? Signed16(glyph, at + 2) : static_cast<int8_t>(glyph[at + 1]));
        at += offsets;
        if (scale == 2)
            a = d = F2Dot14(glyph, at);
        else if (scale == 4)
            std::tie(a, d) = std::pair(F2Dot14(glyph, at), F2Dot14(glyph, at + 2));
        else if (scale == 8)
            std::tie(a, b, c, d) = std::tuple(F2Dot14(glyph, at), F2Dot14(glyph, at + 2), F2Dot14(glyph, at + 4),
                                              F2Dot14(glyph, at + 6));
        at += scale;
        if (!(flags & 0x0020))  // no more components
            return true;
    }
}

// The rasteriser draws a composite by drawing each component again, by recursion: a cycle would never end, a deep
// nesting would spend its stack, and components shared down a nesting would multiply its work. Real fonts nest two or
// three deep and draw a few thousand points a glyph.
constexpr uint32_t kMostNesting = 16;
constexpr uint64_t kMostDrawnPoints = uint64_t{1} << 20;

struct Box
{
    int xLeast = 0, yLeast = 0, xMost = 0, yMost = 0;
};

struct GlyphOutline
{
    Box box;
    uint32_t points = 0;                // of a simple glyph
    std::vector<Component> components;  // of a composite one
};

// Where the points a glyph draws lie, in whole units.
struct Extent
{
    float xLeast = std::numeric_limits<float>::infinity(), yLeast = xLeast;
    float xMost = -std::numeric_limits<float>::infinity(), yMost = xMost;

    void Include(float x, float y)
    {
        xLeast = std::min(xLeast, x), yLeast = std::min(yLeast, y);
        xMost = std::max(xMost, x), yMost = std::max(yMost, y);
    }
    void Include(const Extent& other)
    {
        Include(other.xLeast, other.yLeast);
        Include(other.xMost, other.yMost);
    }
};

// The extent of a component's points as the rasteriser places them, each cut to whole units: bounded by the corners
// of the extent of its glyph's points, so placed.
Extent Placed(const Component& component, const Extent& part)
{
    const auto& [a, b, c, d, e, f] = component.matrix;
    const float m = std::sqrt(a * a + b * b), n = std::sqrt(c * c + d * d);
    Extent placed;
    for (const float x : {part.xLeast, part.xMost})
        for (const float y : {part.yLeast, part.yMost})
            placed.Include(std::trunc(m * (a * x + c * y + e)), std::trunc(n * (b * x + d * y + f)));
    return placed;
}

struct Drawing
{
    uint32_t nesting = 0;  // 0 while not known
    uint64_t points = 0;
    Extent extent;  // of the points, when there are any
};

// How the glyph is drawn: how deep its components nest, how many points it draws and where; none beyond the limits or
// in a cycle.
std::optional<Drawing> DrawingOf(uint32_t glyph, const std::vector<GlyphOutline>& outlines,
                                 std::vector<std::optional<Drawing>>& drawings, uint32_t level = 0)
{
    if (glyph >= outlines.size())
        return Drawing{1, 0, {}};  // the rasteriser draws a glyph the font lacks as none
    if (drawings[glyph])
        return drawings[glyph]->nesting == 0 ? std::nullopt : drawings[glyph];
    if (level > kMostNesting)
        return std::nullopt;
    drawings[glyph] = Drawing{};  // being drawn
    const GlyphOutline& outline = outlines[glyph];
    Drawing drawing{1, outline.points, {}};
    if (outline.points > 0)  // a simple glyph's, each within its box
    {
        drawing.extent.Include(static_cast<float>(outline.box.xLeast), static_cast<float>(outline.box.yLeast));
        drawing.extent.Include(static_cast<float>(outline.box.xMost), static_cast<float>(outline.box.yMost));
    }
    for (const Component& component : outline.components)
    {
        const std::optional<Drawing> below = DrawingOf(component.glyph, outlines, drawings, level + 1);
        if (!below)
            return std::nullopt;
        drawing.nesting = std::max(drawing.nesting, below->nesting + 1);
        drawing.points += below->points;
        if (drawing.nesting > kMostNesting || drawing.points > kMostDrawnPoints)
            return std::nullopt;
        if (below->points > 0)
            drawing.extent.Include(Placed(component, below->extent));
    }
    return drawings[glyph] = drawing;
}

// The rasteriser draws a glyph into the bitmap of its box and clips the points outside it (the bitmap's first row
// takes the edges above), but for a bitmap whose top is the baseline, where an edge above fails an assertion: a glyph
// whose box's top is at or below the baseline draws nothing above its box. Elsewhere real fonts place components a
// little outside their box (DejaVu Sans Mono Bold's by 27 units). It keeps each placed point in 16 bits.
bool DrawnWithin(const Extent& drawn, const Box& box)
{
    constexpr float kLeast = std::numeric_limits<int16_t>::min(), kMost = std::numeric_limits<int16_t>::max();
    return drawn.xLeast >= kLeast && drawn.yLeast >= kLeast && drawn.xMost <= kMost && drawn.yMost <= kMost &&
           (box.yMost > 0 || drawn.yMost <= static_cast<float>(box.yMost));
}

// The rasteriser sizes a glyph's bitmap from its box, in the scale that makes the line (ascent less descent) the
// pixel height asked: a reversed box makes a bitmap of negative size, a box many lines high one that fills memory.
constexpr int kMostLinesAGlyph = 16;
bool BoxFits(const Box& box, int lineHeight)
{
    const int width = box.xMost - box.xLeast, height = box.yMost - box.yLeast;
    return width >= 0 && height >= 0 && width <= kMostLinesAGlyph * lineHeight &&
           height <= kMostLinesAGlyph * lineHeight;
}
}  // namespace

// Each glyph's header, box (sized as above) and outline within the glyph, its components nested and drawn within the
// limits above and placed as the rasteriser can draw them.
std::string GlyphsFault(Bytes glyf, const std::vector<uint64_t>& offsets, int lineHeight)
{
    std::vector<GlyphOutline> outlines(offsets.size() - 1);
    for (uint32_t i = 0; i < outlines.size(); ++i)
    {
        if (offsets[i] == offsets[i + 1])
            continue;  // no outline
        const Bytes glyph = glyf.subspan(offsets[i], offsets[i + 1] - offsets[i]);
        if (glyph.size() < kGlyphHeader)
            return "the glyph " + std::to_string(i) + " is too short for its header";
        outlines[i].box = {Signed16(glyph, 2), Signed16(glyph, 4), Signed16(glyph, 6), Signed16(glyph, 8)};
        if (!BoxFits(outlines[i].box, lineHeight))
            return "the box of the glyph " + std::to_string(i) + " is reversed or many lines high";
        bool whole = true;
        if (Signed16(glyph, 0) >= 0)
        {
            const std::optional<std::vector<unsigned char>> flags = SimpleGlyphFlags(glyph, U16(glyph, 0));
            whole = flags.has_value();
            outlines[i].points = flags ? static_cast<uint32_t>(flags->size()) : 0;
            if (flags && EndsOnALonePointOffTheCurve(glyph, U16(glyph, 0), *flags))
                return "the outline of the glyph " + std::to_string(i) + " ends on a lone point off the curve";
        }
        else
            whole = CompositeGlyphWhole(glyph, outlines[i].components);
        if (!whole)
            return "the outline of the glyph " + std::to_string(i) + " lies outside it or its box";
    }
    std::vector<std::optional<Drawing>> drawings(outlines.size());
    for (uint32_t i = 0; i < outlines.size(); ++i)
        if (!DrawingOf(i, outlines, drawings))
            return "the components of the glyph " + std::to_string(i) + " nest too deep, too many or in a cycle";
    for (uint32_t i = 0; i < outlines.size(); ++i)
        if (drawings[i]->points > 0 && !DrawnWithin(drawings[i]->extent, outlines[i].box))
            return "the components of the glyph " + std::to_string(i) + " lie above its box or past 16 bits";
    return {};
}
}  // namespace Renderer::TrueType
