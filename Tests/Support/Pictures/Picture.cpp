/*
 * Reads, writes and compares RGBA pictures of four bytes a pixel, with rows packed without
 * padding. A comparison first fetches the expected picture, or replaces it when
 * MORVA_UPDATE_PICTURES is "1"; then it counts the pixels that differ and, on a failure, writes
 * pictures to disk for a person to look at.
 */
#include "Support/Pictures/Picture.h"

#include "Support/Environment/BuildPaths.h"

#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace MorvaTest
{
// pitchBytes is the distance between source rows, which may be longer than width * 4; the result
// drops the padding.
CPicture CPicture::FromPremultiplied(const uint8_t* rows, int width, int height, int pitchBytes)
{
    CPicture picture{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            const uint8_t* in = rows + static_cast<size_t>(y) * pitchBytes + static_cast<size_t>(x) * 4;
            uint8_t* out = &picture.m_vecPixels[(static_cast<size_t>(y) * width + x) * 4];
            // The colour is divided by alpha, rounding to nearest: 64 at alpha 128 gives (16320 +
            // 64) / 128 = 128. Alpha 0 would divide by zero, and a channel above its alpha is
            // capped at 255.
            const int alpha = in[3];
            for (int c = 0; c < 3; ++c)
                out[c] = static_cast<uint8_t>(alpha == 0 ? 0 : std::min(255, (in[c] * 255 + alpha / 2) / alpha));
            out[3] = static_cast<uint8_t>(alpha);
        }
    }
    return picture;
}

bool ReadPng(const std::filesystem::path& file, CPicture& picture)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str()))
        return false;
    // Has to be set before the size is taken, as PNG_IMAGE_SIZE depends on it, and it makes libpng
    // convert other pixel formats. From here on a failed read leaves the picture changed.
    image.format = PNG_FORMAT_RGBA;
    picture.m_nWidth = static_cast<int>(image.width);
    picture.m_nHeight = static_cast<int>(image.height);
    picture.m_vecPixels.assign(PNG_IMAGE_SIZE(image), 0);
    const bool read = png_image_finish_read(&image, nullptr, picture.m_vecPixels.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return read;
}

bool WritePng(const std::filesystem::path& file, const CPicture& picture)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.m_nWidth);
    image.height = static_cast<png_uint_32>(picture.m_nHeight);
    image.format = PNG_FORMAT_RGBA;
    std::filesystem::create_directories(file.parent_path());
    return png_image_write_to_file(&image, file.c_str(), 0, picture.m_vecPixels.data(), 0, nullptr) != 0;
}

// An empty result means that wanted is filled and the comparison must go on; any other result
// settles the match without comparing.
std::optional<testing::AssertionResult> UpdateOrReadExpected(const CPicture& actual,
                                                             const std::filesystem::path& expected, CPicture& wanted)
{
    const char* update = std::getenv("MORVA_UPDATE_PICTURES");
    if (update != nullptr && std::strcmp(update, "1") == 0)
    {
        return WritePng(expected, actual) ? testing::AssertionSuccess()
                                          : testing::AssertionFailure() << "cannot write " << expected;
    }
    if (!ReadPng(expected, wanted))
        return testing::AssertionFailure() << "no expected picture " << expected;
    return std::nullopt;
}

testing::AssertionResult MatchesPicture(const CPicture& actual, const std::filesystem::path& expected,
                                        const std::string& name, int channelTolerance, double maxShare)
{
    CPicture wanted;
    if (std::optional<testing::AssertionResult> settled = UpdateOrReadExpected(actual, expected, wanted))
        return *settled;

    CPicture diff{actual.m_nWidth, actual.m_nHeight, actual.m_vecPixels};
    size_t differing = 0;
    const bool sameSize = wanted.m_nWidth == actual.m_nWidth && wanted.m_nHeight == actual.m_nHeight;
    // A different size skips the loop, since the same index would name another pixel, or none, in
    // wanted.
    for (size_t pixel = 0; sameSize && pixel * 4 < actual.m_vecPixels.size(); ++pixel)
    {
        int worst = 0;
        for (size_t c = 0; c < 4; ++c)
            worst = std::max(worst, std::abs(actual.m_vecPixels[pixel * 4 + c] - wanted.m_vecPixels[pixel * 4 + c]));
        uint8_t* shown = &diff.m_vecPixels[pixel * 4];
        // Computed while shown still holds the actual colour. The grey runs from 128 for black to
        // 255 for white, so the red of differing pixels stands out.
        const uint8_t grey = static_cast<uint8_t>((shown[0] + shown[1] + shown[2]) / 6 + 128);
        const bool differs = worst > channelTolerance;
        differing += differs ? 1 : 0;
        shown[0] = differs ? 255 : grey;
        shown[1] = shown[2] = differs ? 0 : grey;
        shown[3] = 255;
    }
    const size_t pixels = actual.m_vecPixels.size() / 4;
    // With maxShare 0.01 and 4096 pixels the limit is 40.96, so 40 differing pixels pass and 41
    // fail.
    if (sameSize && static_cast<double>(differing) <= maxShare * static_cast<double>(pixels))
        return testing::AssertionSuccess();

    const std::filesystem::path folder = PictureFailuresFolder() / name;
    WritePng(folder / "actual.png", actual);
    if (sameSize)
        WritePng(folder / "diff.png", diff);
    testing::AssertionResult failure = testing::AssertionFailure();
    if (!sameSize)
        failure << "the picture is " << actual.m_nWidth << "x" << actual.m_nHeight << ", expected "
                << wanted.m_nWidth << "x" << wanted.m_nHeight;
    else
        failure << differing << " of " << pixels << " pixels differ";
    return failure << "; see " << folder;
}

// Here colour has red in bits 16 to 23 and blue lowest, unlike the colours of NinePatchPicture;
// alpha is ignored.
size_t PixelsNear(const CPicture& picture, uint32_t colour)
{
    size_t count = 0;
    for (size_t p = 0; p + 3 < picture.m_vecPixels.size(); p += 4)
    {
        const int dr = static_cast<int>(picture.m_vecPixels[p]) - static_cast<int>(colour >> 16 & 0xFF);
        const int dg = static_cast<int>(picture.m_vecPixels[p + 1]) - static_cast<int>(colour >> 8 & 0xFF);
        const int db = static_cast<int>(picture.m_vecPixels[p + 2]) - static_cast<int>(colour & 0xFF);
        // Squared distances need no root: differences of 8, 8 and 4 add up to 144 and count, while
        // 8, 8 and 5 make 153 and do not.
        count += dr * dr + dg * dg + db * db <= 12 * 12 ? 1 : 0;
    }
    return count;
}
}  // namespace MorvaTest
