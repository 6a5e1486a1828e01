/*
 * Checks that codes of US state and Canadian province maps become "usa" and "can", while other
 * codes pass through unchanged, the empty one included.
 */
#include "Library/Source/Codes/StateToCountry.h"

#include <gtest/gtest.h>

using Library::CIso;

TEST(StateToCountry, MapsStateAndProvinceMapsToTheirCountry)
{
    struct Case
    {
        const char* code;
        const char* country;
    };
    // The first letter does not decide: "con" and "ugu" stay as they are, and so does "uca01" with
    // its subdivision.
    const Case cases[] = {
        {"uca", "usa"}, {"upr", "usa"}, {"uvi", "usa"}, {"udc", "usa"}, {"usa", "usa"}, {"uwy", "usa"},
        {"cqc", "can"}, {"cot", "can"}, {"cyt", "can"},
        // Not state or province maps: unchanged.
        {"con", "con"}, {"can", "can"}, {"deu", "deu"}, {"ugu", "ugu"}, {"uca01", "uca01"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(Library::StateToCountry(CIso(c.code)), CIso(c.country));
    }
    EXPECT_TRUE(Library::StateToCountry(CIso()).IsEmpty());
}
