/*
 * Checks the parts of a traffic element that need no file: the conversion of a packed 32-bit
 * location id into its fields and text and back, and the test whether a rectangle is the exact
 * bounds of the element's points.
 */
#include "MapReader/Source/MapReader/Road/TrafficElement.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using MapReader::CTrafficElement;

// The examples of the packed location id and its text form.
TEST(TrafficElementTest, PackedIdsDecodeIntoTheirFieldsAndText)
{
    struct Case
    {
        uint32_t id;
        uint8_t direction, country, table;
        uint16_t location;
        const char* text;
    };
    // Bit 28 is the direction, bits 24-27 the country, 16-23 the table and the low 16 the
    // location: 0x1D013039 gives 1, 0xD = 13, 1 and 0x3039 = 12345. In the text the country is a
    // hex digit and the direction the sign.
    const Case cases[] = {
        {0x1D013039, 1, 13, 1, 12345, "D01+12345"},    {0x05280007, 0, 5, 40, 7, "540-00007"},
        {0xFFFFFFFF, 1, 15, 255, 65535, "F255+65535"}, {0x00000000, 0, 0, 0, 0, "000-00000"},
        {0x1A193039, 1, 10, 25, 12345, "A25+12345"},   {0x0A193039, 0, 10, 25, 12345, "A25-12345"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        // No case expects these starting values, so a field that is not written fails.
        uint8_t direction = 9, country = 99, table = 99;
        uint16_t location = 9;
        CTrafficElement::DecodeId(c.id, direction, country, table, location);
        EXPECT_EQ(direction, c.direction);
        EXPECT_EQ(country, c.country);
        EXPECT_EQ(table, c.table);
        EXPECT_EQ(location, c.location);
        EXPECT_EQ(std::string(CTrafficElement::DecodeId(c.id).GetBuffer()), c.text);
        // Decoding drops bits 29-31, so 0xFFFFFFFF cannot be built again from its fields.
        if ((c.id >> 29) == 0)
        {
            EXPECT_EQ(CTrafficElement::EncodeId(c.direction, c.country, c.table, c.location), c.id);
        }
    }
    // The fields are not masked.
    EXPECT_EQ(CTrafficElement::EncodeId(0, 16, 0, 0), 0x10000000u);
}

TEST(TrafficElementTest, BoundariesMustBeThoseOfThePoints)
{
    struct Case
    {
        const char* name;
        Library::LONGRECT bounds;
        std::vector<Library::LONGPOSITION> points;
        bool matches;
    };
    // The rectangle's order is left, top, right, bottom, with the larger y as top: x runs from -3
    // to 4 and y from 1 to 9.
    const Case cases[] = {
        {"no points, the invalid rectangle", Library::LONGRECT::Invalid, {}, true},
        {"no points, a rectangle", Library::LONGRECT(0, 0, 0, 0), {}, false},
        {"one point", Library::LONGRECT(5, 7, 5, 7), {{5, 7}}, true},
        {"the corners of three", Library::LONGRECT(-3, 9, 4, 1), {{0, 1}, {-3, 5}, {4, 9}}, true},
        {"too wide", Library::LONGRECT(-4, 9, 4, 1), {{0, 1}, {-3, 5}, {4, 9}}, false},
        {"upside down", Library::LONGRECT(-3, 1, 4, 9), {{0, 1}, {-3, 5}, {4, 9}}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CTrafficElement element;
        element.SetDetail(c.bounds, {}, {}, c.points);
        EXPECT_EQ(element.TestBoundaries(), c.matches);
    }
}
}  // namespace
