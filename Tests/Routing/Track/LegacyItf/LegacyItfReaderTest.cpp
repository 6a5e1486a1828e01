/*
 * Checks the reading of an itinerary from JSON text into a list of legs. A leg must have a start
 * and an end, each made of two positions that are added together; its settings and avoids are
 * optional. ReadItf reports success as a bool and changes the target only when the whole text is
 * good.
 */
#include "Routing/Source/Routing/Track/LegacyItf/LegacyItf.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using Library::LegacyItf::Itf;
using Library::LegacyItf::ReadItf;

// The leg's closing brace is left off on purpose: OneLeg appends further members and then closes
// the leg, the list and the document.
constexpr const char* kLeg = R"({"start": [{"lX": 742000, "lY": 4374000}, {"lX": 10, "lY": -10}],
                                 "end": [{"lX": 742100, "lY": 4374000}, {"lX": 0, "lY": 0}])";

// An itinerary of the one leg, with the members of extra added to it.
std::string OneLeg(const char* extra)
{
    std::string text = R"({"legs": [)";
    text += kLeg;
    text += extra;
    text += "}]}";
    return text;
}

bool Read(const std::string& text, Itf& itf)
{
    return ReadItf(Root::CString(text.c_str()), itf);
}

TEST(LegacyItfReaderTest, ALegNeedsItsEndsAndTakesWhatElseItHas)
{
    Itf itf;
    ASSERT_TRUE(Read(OneLeg(R"(, "computeType": 3, "vehicle": 4, "avoidFerries": true, "ignoreOneWays": true,
        "countryAvoids": {"aut": 2, "che": 64}, "roadAvoids": [4711])"),
                     itf));
    ASSERT_EQ(itf.legs.size(), 1u);
    const Library::LegacyItf::ItfLeg& leg = itf.legs[0];
    // The second position is an offset to the first: 742000 + 10 and 4374000 - 10.
    EXPECT_EQ(leg.Start(), Library::LONGPOSITION(742010, 4373990));
    EXPECT_EQ(leg.End(), Library::LONGPOSITION(742100, 4374000));
    EXPECT_EQ(leg.settings.mComputeType, 3);
    EXPECT_EQ(leg.settings.mVehicle, 4);
    EXPECT_EQ(leg.settings.mRouteUserInput, 1);
    EXPECT_TRUE(leg.settings.mIgnoreOneWays);
    EXPECT_TRUE(leg.avoidFerries);
    EXPECT_FALSE(leg.avoidTollRoads);
    EXPECT_EQ(leg.countryAvoids.at(Library::CIso("che")).kind, 64);
    EXPECT_EQ(leg.roadAvoids.size(), 1u);

    // An empty list is a valid itinerary, and it replaces the leg read before.
    ASSERT_TRUE(Read(R"({"legs": []})", itf));
    EXPECT_TRUE(itf.legs.empty());
}

TEST(LegacyItfReaderTest, ADocumentThatIsNoItineraryLeavesTheTargetAsItWas)
{
    // Two rows probe the number range: 2147483647 + 1 no longer fits a signed 32-bit coordinate,
    // and 4294967296 would wrap to 0 if it were cut to 32 bits.
    const struct
    {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"no JSON", "{\"legs\": ["},
        {"no legs", "{}"},
        {"no end", R"({"legs": [{"start": [{"lX": 1, "lY": 1}, {"lX": 0, "lY": 0}]}]})"},
        {"one position of an end", R"({"legs": [{"start": [{"lX": 1, "lY": 1}], "end": [{"lX": 1, "lY": 1}]}]})"},
        {"a coordinate no number", R"({"legs": [{"start": [{"lX": "x", "lY": 1}, {"lX": 0, "lY": 0}],
            "end": [{"lX": 1, "lY": 1}, {"lX": 0, "lY": 0}]}]})"},
        {"a sum beyond 32 bits", R"({"legs": [{"start": [{"lX": 2147483647, "lY": 1}, {"lX": 1, "lY": 0}],
            "end": [{"lX": 1, "lY": 1}, {"lX": 0, "lY": 0}]}]})"},
        {"a vehicle beyond 32 bits", OneLeg(R"(, "vehicle": 4294967296)")},
        {"a flag no bool", OneLeg(R"(, "avoidFerries": "often")")},
        {"a country that is no code", OneLeg(R"(, "countryAvoids": {"a": 1})")},
        {"a road no number", OneLeg(R"(, "roadAvoids": ["x"])")},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Itf itf;
        // Two legs are put in first, so a reader that clears or fills the target before it fails
        // is noticed.
        itf.legs.resize(2);
        EXPECT_FALSE(Read(c.text, itf));
        EXPECT_EQ(itf.legs.size(), 2u);
    }
}
}  // namespace
