/*
 * Counts the pixels in which two pictures visibly differ, setting aside those that look like
 * smoothed edges. PixelMatch walks both pictures with one shared byte offset, measures unequal
 * pairs with ColourDelta and asks AntiAliased about those over the limit, once from the side of
 * each picture. MatchesRender loads the expected picture, checks the equal sizes that the shared
 * offset relies on, and turns the count into a test result.
 */
#include "Support/Pictures/PixelMatch.h"

#include "Support/Environment/BuildPaths.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

namespace MorvaTest
{
namespace
{
struct TView
{
    const uint8_t* pixels;
    int width;
    int height;

    // Packs the four channels into one value for equality tests, so the byte order of the machine
    // does not matter. memcpy avoids an unaligned read through a cast pointer.
    uint32_t Word(int x, int y) const
    {
        uint32_t word = 0;
        std::memcpy(&word, pixels + (static_cast<size_t>(y) * width + x) * 4, 4);
        return word;
    }
};

// The squared YIQ distance of two pixels (byte offsets k and m), negative when the first is brighter; with
// brightnessOnly the signed brightness difference alone.
double ColourDelta(const uint8_t* first, const uint8_t* second, size_t k, size_t m, bool brightnessOnly)
{
    const double r1 = first[k], g1 = first[k + 1], b1 = first[k + 2], a1 = first[k + 3];
    const double r2 = second[m], g2 = second[m + 1], b2 = second[m + 2], a2 = second[m + 3];
    double dr = r1 - r2;
    double dg = g1 - g2;
    double db = b1 - b2;
    const double da = a1 - a2;
    if (dr == 0 && dg == 0 && db == 0 && da == 0)
        return 0;
    if (a1 < 255 || a2 < 255)
    {
        // The background is derived from k alone, so both pixels are blended over the same colour.
        const double rb = 48 + 159 * static_cast<double>(k % 2);
        const double gb = 48 + 159 * static_cast<double>(static_cast<int64_t>(static_cast<double>(k) / 1.618033988749895) % 2);
        const double bb = 48 + 159 * static_cast<double>(static_cast<int64_t>(static_cast<double>(k) / 2.618033988749895) % 2);
        // The difference of two blends, (r1 * a1 + rb * (255 - a1)) / 255 less the same for the
        // second pixel, with the background terms gathered into rb * da. Two fully transparent
        // pixels thus give 0 whatever their colours.
        dr = (r1 * a1 - r2 * a2 - rb * da) / 255;
        dg = (g1 * a1 - g2 * a2 - gb * da) / 255;
        db = (b1 * a1 - b2 * a2 - bb * da) / 255;
    }
    const double y = dr * 0.29889531 + dg * 0.58662247 + db * 0.11448223;
    if (brightnessOnly)
        return y;
    const double i = dr * 0.59597799 - dg * 0.27417610 - db * 0.32180189;
    const double q = dr * 0.21147017 - dg * 0.52261711 + db * 0.31114694;
    const double delta = 0.5053 * y * y + 0.299 * i * i + 0.1957 * q * q;
    // The sign only carries which pixel is brighter; callers interested in the size take the
    // absolute value.
    return y > 0 ? -delta : delta;
}

// True when at least three neighbours have exactly the pixel's value, the mark of a flat area. A
// pixel on the border starts with one match in place of the neighbours it lacks, so two real
// matches are enough there.
bool HasManySiblings(const TView& view, int x1, int y1)
{
    const int x0 = std::max(x1 - 1, 0), y0 = std::max(y1 - 1, 0);
    const int x2 = std::min(x1 + 1, view.width - 1), y2 = std::min(y1 + 1, view.height - 1);
    const uint32_t value = view.Word(x1, y1);
    int zeroes = x1 == x0 || x1 == x2 || y1 == y0 || y1 == y2 ? 1 : 0;
    for (int x = x0; x <= x2; ++x)
        for (int y = y0; y <= y2; ++y)
        {
            if (x == x1 && y == y1)
                continue;
            zeroes += value == view.Word(x, y) ? 1 : 0;
            if (zeroes > 2)
                return true;
        }
    return false;
}

// A smoothed pixel lies between a darker and a brighter neighbour and has few neighbours of its
// own brightness. In addition its brightest or its darkest neighbour must belong to a flat area in
// both pictures, as the two sides of an edge do.
bool AntiAliased(const TView& image, int x1, int y1, const TView& a, const TView& b)
{
    const int x0 = std::max(x1 - 1, 0), y0 = std::max(y1 - 1, 0);
    const int x2 = std::min(x1 + 1, image.width - 1), y2 = std::min(y1 + 1, image.height - 1);
    const size_t position = (static_cast<size_t>(y1) * image.width + x1) * 4;
    int zeroes = x1 == x0 || x1 == x2 || y1 == y0 || y1 == y2 ? 1 : 0;
    double min = 0, max = 0;
    int minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (int x = x0; x <= x2; ++x)
        for (int y = y0; y <= y2; ++y)
        {
            if (x == x1 && y == y1)
                continue;
            // Centre less neighbour: a negative delta means a brighter neighbour, so min ends at
            // the brightest one and max at the darkest.
            const double delta = ColourDelta(image.pixels, image.pixels, position,
                                             (static_cast<size_t>(y) * image.width + x) * 4, true);
            if (delta == 0)
            {
                if (++zeroes > 2)
                    return false;
            }
            else if (delta < min)
            {
                min = delta;
                minX = x;
                minY = y;
            }
            else if (delta > max)
            {
                max = delta;
                maxX = x;
                maxY = y;
            }
        }
    // Without both a brighter and a darker neighbour the pixel is no step between two areas.
    if (min == 0 || max == 0)
        return false;
    return (HasManySiblings(a, minX, minY) && HasManySiblings(b, minX, minY)) ||
           (HasManySiblings(a, maxX, maxY) && HasManySiblings(b, maxX, maxY));
}

void Paint(CPicture* diff, size_t position, uint8_t r, uint8_t g, uint8_t b)
{
    uint8_t* pixel = diff->m_vecPixels.data() + position;
    pixel[0] = r;
    pixel[1] = g;
    pixel[2] = b;
    pixel[3] = 255;
}
}  // namespace

TPixelMatch PixelMatch(const CPicture& actual, const CPicture& expected, double threshold, CPicture* diff)
{
    TPixelMatch result;
    const TView a{actual.m_vecPixels.data(), actual.m_nWidth, actual.m_nHeight};
    const TView b{expected.m_vecPixels.data(), expected.m_nWidth, expected.m_nHeight};
    if (diff != nullptr)
        *diff = actual;
    // Squared because ColourDelta returns a squared distance. A threshold of 0.1285 gives about
    // 581.5, so between opaque greys a step of 33 (0.5053 * 33 * 33 = 550) passes and one of 34
    // (584) does not.
    const double maxDelta = 35215 * threshold * threshold;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
        {
            const size_t position = (static_cast<size_t>(y) * a.width + x) * 4;
            const double delta =
                a.Word(x, y) == b.Word(x, y) ? 0 : ColourDelta(a.pixels, b.pixels, position, position, false);
            if (std::fabs(delta) > maxDelta)
            {
                // The smoothing may be present in just one of the pictures, so each is examined in
                // turn as the one holding the edge.
                if (AntiAliased(a, x, y, a, b) || AntiAliased(b, x, y, b, a))
                {
                    ++result.nAntiAliased;
                    if (diff != nullptr)
                        Paint(diff, position, 255, 255, 0);
                }
                else
                {
                    ++result.nDiffering;
                    // A negative delta means the actual pixel is the brighter one, which adds blue
                    // to the red.
                    if (diff != nullptr)
                        Paint(diff, position, 255, 0, delta < 0 ? 128 : 0);
                }
            }
            else if (diff != nullptr)
            {
                const uint8_t* pixel = a.pixels + position;
                // Keeps a tenth of the distance from white, scaled by alpha: opaque black gives
                // 229.5, stored as 229, while white or a fully transparent pixel gives 255.
                const double grey =
                    255 + (pixel[0] * 0.29889531 + pixel[1] * 0.58662247 + pixel[2] * 0.11448223 - 255) * 0.1 *
                              pixel[3] / 255;
                const auto value = static_cast<uint8_t>(grey);
                Paint(diff, position, value, value, value);
            }
        }
    return result;
}

testing::AssertionResult MatchesRender(const CPicture& actual, const std::filesystem::path& expected,
                                       const std::string& name, double threshold, double allowedShare)
{
    CPicture wanted;
    // Holds a result when the expected file was written or could not be read; otherwise wanted is
    // filled and the comparison goes on.
    if (std::optional<testing::AssertionResult> settled = UpdateOrReadExpected(actual, expected, wanted))
        return *settled;
    const std::filesystem::path folder = PictureFailuresFolder() / name;
    if (wanted.m_nWidth != actual.m_nWidth || wanted.m_nHeight != actual.m_nHeight)
    {
        WritePng(folder / "actual.png", actual);
        return testing::AssertionFailure() << "the picture is " << actual.m_nWidth << "x" << actual.m_nHeight
                                           << ", expected " << wanted.m_nWidth << "x" << wanted.m_nHeight
                                           << "; see " << folder;
    }
    CPicture diff;
    const TPixelMatch match = PixelMatch(actual, wanted, threshold, &diff);
    const double pixels = static_cast<double>(actual.m_nWidth) * actual.m_nHeight;
    // For 512x512 pixels a share of 0.00015 allows 39.3, so 39 differing pixels pass and 40 fail.
    if (match.nDiffering <= allowedShare * pixels)
        return testing::AssertionSuccess();
    WritePng(folder / "actual.png", actual);
    WritePng(folder / "diff.png", diff);
    return testing::AssertionFailure() << match.nDiffering << " of " << pixels << " pixels differ ("
                                       << match.nAntiAliased << " anti-aliased not counted); see " << folder;
}
}  // namespace MorvaTest
