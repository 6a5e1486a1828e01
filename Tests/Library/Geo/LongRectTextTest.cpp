/*
 * Checks the text a LONGRECT writes to a standard stream and to Root::CString, and that writing it
 * leaves the stream's own number format untouched.
 */
#include "Library/Source/Geo/LongRect.h"

#include "Root/Source/String/CString.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using Library::LONGRECT;

TEST(LONGRECTText, WritesDegreesWithFiveDecimalsOrInvalid)
{
    // -1 must keep its sign although its whole degrees are 0. A right edge below the left, or a
    // top below the bottom, prints as invalid, while zero width or height still prints the
    // numbers.
    struct Case
    {
        LONGRECT rect;
        const char* text;
    } const cases[] = {
        {{1710000, 4950000, 1720000, 4940000}, "[left=17.10000, top=49.50000, right=17.20000, bottom=49.40000]"},
        {{-1, 1, 0, -1}, "[left=-0.00001, top=0.00001, right=0.00000, bottom=-0.00001]"},
        {LONGRECT::World, "[left=-180.00000, top=90.00000, right=180.00000, bottom=-90.00000]"},
        {{5, 0, 5, 0}, "[left=0.00005, top=0.00000, right=0.00005, bottom=0.00000]"},
        {LONGRECT::Invalid, "[invalid]"},
        {{2, 10, 1, 0}, "[invalid]"},
        {{0, 0, 1, 10}, "[invalid]"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        std::ostringstream text;
        text << c.rect;
        EXPECT_EQ(c.text, text.str());
    }
}

TEST(LONGRECTText, LeavesTheStreamFormatAsItWas)
{
    std::ostringstream text;
    // The same number before and after shows that the five decimals do not leak: both print as
    // 1.2.
    text.precision(2);
    text << 1.23456 << ' ' << LONGRECT(0, 100, 100, 0) << ' ' << 1.23456;
    EXPECT_EQ("1.2 [left=0.00000, top=0.00100, right=0.00100, bottom=0.00000] 1.2", text.str());

    Root::CString message;
    message << LONGRECT::Invalid;
    EXPECT_EQ(std::string("[invalid]"), message.GetBuffer());
}
