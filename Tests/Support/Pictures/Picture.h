#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace MorvaTest
{
// An RGBA picture, 8 bits a channel in this byte order, alpha not premultiplied, top row first.
struct CPicture
{
    int m_nWidth = 0;
    int m_nHeight = 0;
    std::vector<uint8_t> m_vecPixels;  // width x height x 4 bytes

    // From rows of premultiplied pixels of pitchBytes bytes each.
    static CPicture FromPremultiplied(const uint8_t* rows, int width, int height, int pitchBytes);
};

// The pixels within 12 of the colour (0xRRGGBB, as a distance in RGB), whatever the shading of edges and corners.
size_t PixelsNear(const CPicture& picture, uint32_t colour);

// False when the file cannot be read or written as a PNG.
bool ReadPng(const std::filesystem::path& file, CPicture& picture);
bool WritePng(const std::filesystem::path& file, const CPicture& picture);

// The start of every comparison with an expected PNG: with MORVA_UPDATE_PICTURES=1 in the environment it writes the
// actual picture as the expected file and returns the outcome; else it reads the expected file into wanted and
// returns nothing when that worked, so that the comparison goes on.
std::optional<testing::AssertionResult> UpdateOrReadExpected(const CPicture& actual,
                                                             const std::filesystem::path& expected, CPicture& wanted);

// Compares a picture with an expected PNG of the source tree: of the same size, and no more than a share of the
// pixels (maxShare) differ in a channel by more than channelTolerance. On a difference it writes actual.png and
// diff.png (the differing pixels red over a grey copy) into picture-failures/<name>/ of the build folder, and says
// where. With MORVA_UPDATE_PICTURES=1 in the environment it writes the expected file instead.
testing::AssertionResult MatchesPicture(const CPicture& actual, const std::filesystem::path& expected,
                                        const std::string& name, int channelTolerance = 24, double maxShare = 0.005);
}  // namespace MorvaTest
