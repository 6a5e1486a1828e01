/*
 * Renders SVG through the rsvg-convert command and compares two PNG files pixel by pixel, decoding
 * them with libpng's simplified API. A comparison reads both files as RGBA, checks that the sizes
 * agree, then counts the differing pixels and builds the difference picture in the same pass. That
 * picture reaches the disk only when the share of differing pixels is too large. A mismatch comes
 * back as text, while a failed rendering or a failed write throws.
 */
#include "Support/Pictures/PictureCompare.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <vector>

namespace MorvaTest
{
namespace
{
struct Rgba
{
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint8_t> pixels;  // four bytes a pixel, row by row
};

std::optional<Rgba> ReadPng(const std::string& file)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str()))
        return std::nullopt;
    image.format = PNG_FORMAT_RGBA;
    // The header has been read by now, so the size is known; the format must be set first because
    // PNG_IMAGE_SIZE depends on it. At four bytes a pixel, 600x400 needs 960000 bytes.
    Rgba rgba{image.width, image.height, std::vector<uint8_t>(PNG_IMAGE_SIZE(image))};
    if (!png_image_finish_read(&image, nullptr, rgba.pixels.data(), 0, nullptr))
    {
        png_image_free(&image);
        return std::nullopt;
    }
    return rgba;
}

void WritePng(const std::string& file, const Rgba& rgba)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = rgba.width;
    image.height = rgba.height;
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, file.c_str(), 0, rgba.pixels.data(), 0, nullptr))
        throw std::runtime_error("the picture " + file + " could not be written");
}
}  // namespace

void RenderSvg(const std::string& svg, const std::string& png, int width)
{
    const std::string source = png + ".svg";
    // The temporary stream is closed at the end of this statement, so the SVG is complete on disk
    // before the command reads it.
    std::ofstream(source, std::ios::binary | std::ios::trunc) << svg;
    const std::string command =
        "rsvg-convert --width=" + std::to_string(width) + " -o '" + png + "' '" + source + "' 2>&1";
    if (std::system(command.c_str()) != 0 || !std::filesystem::exists(png))
        throw std::runtime_error("rsvg-convert could not render " + source + " (scripts/install-deps.sh installs it)");
}

std::string ComparePictures(const std::string& actual, const std::string& expected, const std::string& failures,
                            PictureTolerance tolerance)
{
    const std::optional<Rgba> got = ReadPng(actual);
    if (!got)
        return "the picture " + actual + " cannot be read";
    const std::optional<Rgba> want = ReadPng(expected);
    // Made before the first WritePng, as libpng creates no folders; it therefore exists after a
    // match too.
    std::filesystem::create_directories(failures);
    const std::string actualCopy = (std::filesystem::path(failures) / "actual.png").string();
    if (!want)
    {
        WritePng(actualCopy, *got);
        return "no expected picture " + expected + "; the actual one is " + actualCopy;
    }
    if (got->width != want->width || got->height != want->height)
    {
        WritePng(actualCopy, *got);
        return "the picture is " + std::to_string(got->width) + "x" + std::to_string(got->height) + ", expected " +
               std::to_string(want->width) + "x" + std::to_string(want->height) + "; the actual one is " + actualCopy;
    }
    Rgba diff = *want;
    size_t differing = 0;
    // Equal sizes were established above, so one offset addresses the same pixel in both buffers
    // and in diff.
    for (size_t p = 0; p < got->pixels.size(); p += 4)
    {
        int largest = 0;
        for (size_t c = 0; c < 4; ++c)
            largest = std::max(largest, std::abs(int(got->pixels[p + c]) - int(want->pixels[p + c])));
        // Strictly greater: with a tolerance of 32, a channel that is off by 32 passes and one off
        // by 33 counts. Alpha is compared like the colours.
        const bool off = largest > tolerance.channel;
        differing += off;
        // The pale copy squeezes each channel into 191 to 254 (0 gives 191, 255 gives 191 + 63),
        // so the pure red stands out.
        for (size_t c = 0; c < 3; ++c)
            diff.pixels[p + c] = off ? (c == 0 ? 255 : 0) : uint8_t(191 + want->pixels[p + c] / 4);
        diff.pixels[p + 3] = 255;
    }
    const double share = double(differing) / double(size_t{got->width} * got->height);
    if (share <= tolerance.share)
        return {};
    WritePng(actualCopy, *got);
    const std::string diffFile = (std::filesystem::path(failures) / "diff.png").string();
    WritePng(diffFile, diff);
    char text[96];
    std::snprintf(text, sizeof text, "%.2f%% of the pixels differ (%.2f%% allowed)", share * 100,
                  tolerance.share * 100);
    return std::string(text) + "; the actual picture is " + actualCopy + ", the difference " + diffFile;
}
}  // namespace MorvaTest
