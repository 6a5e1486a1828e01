#pragma once

#include <string>

// Pictures tested as pictures: an SVG rendered to PNG by rsvg-convert, compared with the expected PNG within a
// tolerance, and the actual picture and the difference written out when they differ.
//
//   MorvaTest::RenderSvg(svg, folder.Path("route.png"), 600);
//   EXPECT_EQ(MorvaTest::ComparePictures(folder.Path("route.png"), expected, failures), "");
namespace MorvaTest
{
// A pixel differs when one of its channels differs by more than channel; the pictures when more than share of their
// pixels do.
struct PictureTolerance
{
    int channel = 32;
    double share = 0.003;
};

// Renders the SVG document into a PNG file width pixels wide with rsvg-convert; std::runtime_error when the tool is
// missing or fails.
void RenderSvg(const std::string& svg, const std::string& png, int width);

// Empty when the PNG file actual matches the PNG file expected; else what differs, and actual.png and diff.png
// (differing pixels red over a pale copy of the expected picture) are written into the folder failures. A missing
// expected picture differs.
std::string ComparePictures(const std::string& actual, const std::string& expected, const std::string& failures,
                            PictureTolerance tolerance = {});
}  // namespace MorvaTest
