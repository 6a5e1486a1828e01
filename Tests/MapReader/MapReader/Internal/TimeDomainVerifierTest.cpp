/*
 * Pins which time-domain texts VerifyDomain accepts and how it cleans the string it is given. The
 * call edits its argument in place, so callers must pass a string they can let change.
 */
#include "MapReader/Source/MapReader/Internal/TimeDomainVerifier.h"

#include <gtest/gtest.h>

#include <string>

using MapReader::TimeDomain::VerifyDomain;

// A start may repeat the weekday code, as in (t1t2t3), but not the hour, as in (h8h9). A duration
// takes neither t nor f codes, and a duration without a start is refused.
TEST(TimeDomainVerifierTest, NotationRules)
{
    struct Case
    {
        const char* text;
        bool accepted;
    } const cases[] = {
        {"[(h8){h2}]", true},
        {"[(d1){h24}]", true},
        {"[(h8){h2}]+[(h20){h2}]", true},
        {"[(h8){h2}]*[(t1){d1}]", true},
        {"[(M3l17h2)(M10l17h3)]", true},
        {"[(t1t2t3){d1}]", true},
        {"[(h2){-h4}]", true},
        {"[(M2){w1}]", true},
        // A whole day, and durations coarser than their start.
        {"[(h0){h24}]", true},
        {"[(h0){d1}]", true},
        {"[(h8){d1}]", true},
        {"[(y2025M3d1){M2}]", true},
        // Form.
        {"", false},
        {"[]", false},
        {"(h8){h2}", false},
        {"[(h8){h2}", false},
        {"[(z1){z51}]", false},
        // Brackets.
        {"[(h8){h2})]", false},
        {"[(h8}{h2}]", false},
        {"[((h8){h2}]", false},
        {"[(h8){h2}]]", false},
        // Operators only between "]" and "[".
        {"[(h8)+{h2}]", false},
        {"[(h8){h2}]+", false},
        {"+[(h8){h2}]", false},
        // Units.
        {"[(h8h9){h2}]", false},
        {"[(h8){t1}]", false},
        {"[(h8){f11}]", false},
        {"[(w1f11){d1}]", false},
        {"[{h2}]", false},
        {"[{h24}]", false},
        {"[(h8){h}]", false},
        {"[(h8){}]", false},
    };
    for (const Case& c : cases)
    {
        std::string text = c.text;
        // The message prints the literal, because the call may already have changed the copy.
        EXPECT_EQ(c.accepted, VerifyDomain(text)) << c.text;
    }
}

TEST(TimeDomainVerifierTest, CleansBlanksAndTheUnknownWeekday)
{
    // The code t8 is dropped wherever it stands and its neighbours survive: (t8h8) becomes (h8)
    // and (t1t8) becomes (t1).
    std::string text = "[ (t8h8) {h2} ]+[(t1t8){d1}]";
    EXPECT_TRUE(VerifyDomain(text));
    EXPECT_EQ("[(h8){h2}]+[(t1){d1}]", text);
}
