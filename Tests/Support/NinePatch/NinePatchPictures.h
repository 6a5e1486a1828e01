#pragma once

#include "Support/Pictures/Picture.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace Library
{
class CImage;
}  // namespace Library

namespace MorvaTest
{
// Inclusive pixel indices along one border line.
struct PixelRange
{
    int first = 0;
    int last = 0;
};

// What a nine-patch picture's border marks: fixed columns (alpha 0 in row 0, opaque elsewhere on it), fixed rows
// (the same in column 0), and content runs (alpha 255 in the last row and the last column, transparent elsewhere).
// With an inset the marks are drawn that many pixels inside the picture, and the border itself marks nothing.
struct NinePatchMarks
{
    std::vector<PixelRange> fixedColumns;
    std::vector<PixelRange> fixedRows;
    std::vector<PixelRange> contentColumns;
    std::vector<PixelRange> contentRows;
    int inset = 0;
};

// A bubble of width x height with its marks: inside the border a rounded box of corner radius pixels, filled with
// fill and outlined two pixels wide with outline (colours packed red lowest, alpha highest). A corner pixel that
// two lines would mark differently fails the test (the lines share the corners: a top line without a fixed
// last column marks the right line's first row as content).
CPicture NinePatchPicture(int width, int height, const NinePatchMarks& marks, uint32_t fill, uint32_t outline,
                          int radius);
// The picture written as a PNG file and read back into an RGBA8888 image, top row first; null (a failure of the
// test) when the file cannot be written or read.
std::shared_ptr<Library::CImage> ImageFromPng(const std::filesystem::path& file, const CPicture& picture);
}  // namespace MorvaTest
