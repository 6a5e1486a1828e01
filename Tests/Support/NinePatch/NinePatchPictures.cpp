/*
 * Draws test pictures of nine-patch bubbles pixel by pixel and turns pictures into renderer images
 * by way of a PNG file. The box is painted first and the four mark lines then overwrite what lies
 * under them, so the order matters. A painter remembers the alpha it gave each pixel, which is how
 * two lines that contradict each other at a crossing show up as a test failure.
 */
#include "Support/NinePatch/NinePatchPictures.h"

#include "Renderer/Source/3D/Resources/CImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace MorvaTest
{
namespace
{
// Both ends count, so {3, 3} covers index 3 alone. An empty list covers nothing, which makes a
// line without fixed ranges opaque from end to end.
bool InRanges(const std::vector<PixelRange>& ranges, int index)
{
    return std::any_of(ranges.begin(), ranges.end(),
                       [index](const PixelRange& range) { return index >= range.first && index <= range.last; });
}

// The box's colour at (x, y): transparent outside its rounded corners, the outline near its edge.
uint32_t BoxColour(int x, int y, int width, int height, uint32_t fill, uint32_t outline, int radius)
{
    // The box spans 1 to width - 2, and these bounds are the centres of its corner arcs: width 20
    // and radius 4 give left 5 and right 14.
    const int left = 1 + radius;
    const int top = 1 + radius;
    const int right = width - 2 - radius;
    const int bottom = height - 2 - radius;
    const float dx = static_cast<float>(x < left ? left - x : (x > right ? x - right : 0));
    const float dy = static_cast<float>(y < top ? top - y : (y > bottom ? y - bottom : 0));
    const float fromEdge = static_cast<float>(radius) - std::hypot(dx, dy);
    const int straight = std::min({x - 1, y - 1, width - 2 - x, height - 2 - y});
    // The arc decides only where both distances are positive; elsewhere the nearest straight edge
    // does. With radius 4, pixel (1, 1) has dx = dy = 4 and lies about 1.7 outside the arc, so it
    // is transparent.
    const float inside = (dx > 0.0f && dy > 0.0f) ? fromEdge : static_cast<float>(straight);
    if (inside < 0.0f)
        return 0;
    return inside < 2.0f ? outline : fill;
}

class BorderPainter
{
public:
    BorderPainter(CPicture& picture) : m_Picture(picture), m_Marked(picture.m_vecPixels.size() / 4) {}

    void SetAlpha(int x, int y, uint8_t alpha)
    {
        const size_t pixel = static_cast<size_t>(y) * static_cast<size_t>(m_Picture.m_nWidth) + static_cast<size_t>(x);
        // Only marks of this painter are compared, not the box colour beneath; on a disagreement
        // the later mark still wins.
        if (m_Marked[pixel] && *m_Marked[pixel] != alpha)
            ADD_FAILURE() << "The marks of two lines disagree at pixel (" << x << ", " << y << ")";
        m_Marked[pixel] = alpha;
        uint8_t* bytes = &m_Picture.m_vecPixels[pixel * 4];
        std::fill_n(bytes, 3, uint8_t{0});
        bytes[3] = alpha;
    }

private:
    CPicture& m_Picture;
    std::vector<std::optional<uint8_t>> m_Marked;
};
}  // namespace

CPicture NinePatchPicture(int width, int height, const NinePatchMarks& marks, uint32_t fill, uint32_t outline,
                          int radius)
{
    CPicture picture{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * static_cast<size_t>(height) * 4)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const uint32_t colour = BoxColour(x, y, width, height, fill, outline, radius);
            for (int channel = 0; channel < 4; ++channel)
                picture.m_vecPixels[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4 +
                                    static_cast<size_t>(channel)] = static_cast<uint8_t>(colour >> (8 * channel));
        }
    BorderPainter border(picture);
    const int top = marks.inset;
    const int left = marks.inset;
    const int bottom = height - 1 - marks.inset;
    const int right = width - 1 - marks.inset;
    for (int x = 0; x < width; ++x)
        border.SetAlpha(x, top, InRanges(marks.fixedColumns, x) ? 0 : 255);
    for (int y = 0; y < height; ++y)
        border.SetAlpha(left, y, InRanges(marks.fixedRows, y) ? 0 : 255);
    for (int x = 0; x < width; ++x)
        border.SetAlpha(x, bottom, InRanges(marks.contentColumns, x) ? 255 : 0);
    for (int y = 0; y < height; ++y)
        border.SetAlpha(right, y, InRanges(marks.contentRows, y) ? 255 : 0);
    // The border gets a painter with no memory of the inset lines, since those run out to the
    // picture's edge and may differ from the border there.
    if (marks.inset > 0)
    {
        // The border itself: everything stretches, nothing is content.
        BorderPainter plain(picture);
        for (int x = 0; x < width; ++x)
            plain.SetAlpha(x, 0, 255);
        for (int y = 0; y < height; ++y)
            plain.SetAlpha(0, y, 255);
        // Starts at 1 because the left line has already marked (0, height - 1) with 255, and a 0
        // there would count as a disagreement.
        for (int x = 1; x < width; ++x)
            plain.SetAlpha(x, height - 1, 0);
        for (int y = 1; y < height; ++y)
            plain.SetAlpha(width - 1, y, 0);
    }
    return picture;
}

std::shared_ptr<Library::CImage> ImageFromPng(const std::filesystem::path& file, const CPicture& picture)
{
    CPicture read;
    if (!WritePng(file, picture) || !ReadPng(file, read))
    {
        ADD_FAILURE() << "Cannot write and read " << file;
        return nullptr;
    }
    auto image = std::make_shared<Library::CImage>();
    if (!image->Create(Library::C3DTypes::PfRGBA8888, read.m_nWidth, read.m_nHeight, read.m_vecPixels.data(), 1,
                       /*allocate=*/true))
    {
        ADD_FAILURE() << "Cannot make an image of " << file;
        return nullptr;
    }
    return image;
}
}  // namespace MorvaTest
