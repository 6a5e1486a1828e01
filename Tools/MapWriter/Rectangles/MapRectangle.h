#pragma once

#include "MapWriter/Rectangles/RectangleHeader.h"

#include <optional>
#include <string>
#include <vector>

// One rectangle of a road-level or area file as the file holds it: its "TCER" header, right behind it its
// element table, then the data of its elements in table order. Where the header lies is what the rectangle
// trees and the area cell table point at; the table's begin and end positions are what a rectangle record's
// element slots carry.
namespace MapWriter
{
struct RectangleElement
{
    uint8_t id = 0;
    Bytes data;
    // Written instead of the true positions (a slot whose end lies before its begin, or past the file).
    std::optional<uint32_t> begin;
    std::optional<uint32_t> end;
};

struct MapRectangle
{
    std::vector<RectangleElement> elements;
    std::string tag = kRectangleTag;
    // Written instead of the number of elements (a count over the table's room).
    std::optional<uint8_t> count;
};

struct PlacedRectangle
{
    uint32_t headerPosition = 0;
    std::vector<ElementSlot> slots;  // as the table holds them
};

// Appends the rectangle to the file's content and tells where it lies.
PlacedRectangle AppendRectangle(Bytes& file, const MapRectangle& rectangle);
}  // namespace MapWriter
