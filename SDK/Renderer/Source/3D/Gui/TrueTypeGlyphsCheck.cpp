#include "Renderer/Source/3D/Gui/TrueTypeGlyphsCheck.h"

#include <algorithm>
#include <optional>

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

// The points of a simple glyph, past its header: each contour ends after the one before, the instructions, the
// flags and the coordinates they size lie within the glyph, and the points within its box. None where they do not.
std::optional<uint32_t> SimpleGlyphPoints(Bytes glyph, uint32_t contours)
{
    if (contours == 0)
        return 0;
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
    return points;
}

// The components of a composite glyph, each placed by an offset (the rasteriser places none by matching points),
// within the glyph; their glyph numbers into components.
bool CompositeGlyphWhole(Bytes glyph, std::vector<uint32_t>& components)
{
    for (uint64_t at = kGlyphHeader;;)
    {
        if (!Within(glyph, at, 4))
            return false;
        const uint32_t flags = U16(glyph, at);
        components.push_back(U16(glyph, at + 2));
        if (!(flags & 0x0002))  // placed by matching points
            return false;
        const uint32_t scale = (flags & 0x0008) ? 2 : (flags & 0x0040) ? 4 : (flags & 0x0080) ? 8 : 0;
        at += 4 + ((flags & 0x0001) ? 4 : 2) + scale;
        if (!(flags & 0x0020))  // no more components
            return at <= glyph.size();
    }
}

// The rasteriser draws a composite by drawing each component again, by recursion: a cycle would never end, a deep
// nesting would spend its stack, and components shared down a nesting would multiply its work. Real fonts nest two or
// three deep and draw a few thousand points a glyph.
constexpr uint32_t kMostNesting = 16;
constexpr uint64_t kMostDrawnPoints = uint64_t{1} << 20;

struct GlyphOutline
{
    uint32_t points = 0;               // of a simple glyph
    std::vector<uint32_t> components;  // of a composite one
};

struct Drawing
{
    uint32_t nesting = 0;  // 0 while not known
    uint64_t points = 0;
};

// How the glyph is drawn: how deep its components nest and how many points it draws; none beyond the limits or in a
// cycle.
std::optional<Drawing> DrawingOf(uint32_t glyph, const std::vector<GlyphOutline>& outlines,
                                 std::vector<std::optional<Drawing>>& drawings, uint32_t level = 0)
{
    if (glyph >= outlines.size())
        return Drawing{1, 0};  // the rasteriser draws a glyph the font lacks as none
    if (drawings[glyph])
        return drawings[glyph]->nesting == 0 ? std::nullopt : drawings[glyph];
    if (level > kMostNesting)
        return std::nullopt;
    drawings[glyph] = Drawing{};  // being drawn
    Drawing drawing{1, outlines[glyph].points};
    for (const uint32_t component : outlines[glyph].components)
    {
        const std::optional<Drawing> below = DrawingOf(component, outlines, drawings, level + 1);
        if (!below)
            return std::nullopt;
        drawing.nesting = std::max(drawing.nesting, below->nesting + 1);
        drawing.points += below->points;
        if (drawing.nesting > kMostNesting || drawing.points > kMostDrawnPoints)
            return std::nullopt;
    }
    return drawings[glyph] = drawing;
}

// The rasteriser sizes a glyph's bitmap from its box, in the scale that makes the line (ascent less descent) the
// pixel height asked: a reversed box makes a bitmap of negative size, a box many lines high one that fills memory.
constexpr int kMostLinesAGlyph = 16;
bool BoxFits(Bytes glyph, int lineHeight)
{
    const int width = Signed16(glyph, 6) - Signed16(glyph, 2), height = Signed16(glyph, 8) - Signed16(glyph, 4);
    return width >= 0 && height >= 0 && width <= kMostLinesAGlyph * lineHeight &&
           height <= kMostLinesAGlyph * lineHeight;
}
}  // namespace

// Each glyph's header, box (sized as above) and outline within the glyph, its components nested and drawn within the
// limits above.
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
        if (!BoxFits(glyph, lineHeight))
            return "the box of the glyph " + std::to_string(i) + " is reversed or many lines high";
        bool whole = true;
        if (Signed16(glyph, 0) >= 0)
        {
            const std::optional<uint32_t> points = SimpleGlyphPoints(glyph, U16(glyph, 0));
            whole = points.has_value();
            outlines[i].points = points.value_or(0);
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
    return {};
}
}  // namespace Renderer::TrueType
