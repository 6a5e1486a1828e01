/*
 * Checks functions that map one number to a value or to a pair of colours, from their definition
 * text to the results they return. The linear function takes the whole way through a shipped skin:
 * the skin is written, activated, and the objects are fetched by path. The segment functions are
 * built straight from a string, or filled in and finished with PostDeserialize when the failure
 * itself is the point. Where a definition can be faulty, a log capture is set up before parsing,
 * so the messages are checked along with the values.
 */
#include "Map/Source/Map/Objects/Functions/CFunctionObject.h"
#include "Map/Source/Map/Objects/Functions/CLinearSeqmentsFunction.h"

#include "Support/MapView/MapSkinFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class FunctionObjectsTest : public MorvaTest::MapSkinFixture
{
};

// The clamped linear function both ways, from its four skin numbers; its parameters for an effect.
TEST_F(FunctionObjectsTest, TheLinearFunctionRunsBetweenItsEndsAndStaysFlatOutside)
{
    // In the definition x and y are the outputs at the two ends, z and w the inputs where those
    // ends lie. The second object swaps the outputs to make the function fall.
    ShipSkin(R"(<skin><f>
      <object name="up" type="CLinearFunction"><parent type="CFunctionObject">
        <definition><x value="1"/><y value="3"/><z value="10"/><w value="20"/></definition>
      </parent></object>
      <object name="down" type="CLinearFunction"><parent type="CFunctionObject">
        <definition><x value="3"/><y value="1"/><z value="10"/><w value="20"/></definition>
      </parent></object>
    </f></skin>)");
    // The skin has to be shipped before it is activated, and objects can be fetched only after
    // that.
    ASSERT_TRUE(Activate());
    const Library::ResPtr<CLinearFunction> up = Get<CLinearFunction>("f/up");
    const Library::ResPtr<CLinearFunction> down = Get<CLinearFunction>("f/down");
    ASSERT_NE(up.Get(), nullptr);
    ASSERT_NE(down.Get(), nullptr);
    const struct
    {
        float x;
        float up;
        float down;
    } samples[] = {{0, 1, 3}, {10, 1, 3}, {15, 2, 2}, {20, 3, 1}, {100, 3, 1}};
    // Input 15 is halfway from 10 to 20, so both functions give 2 there: 1 + 0.5 * 2 going up and
    // 3 - 0.5 * 2 going down. Inputs 0 and 100 lie outside and get the value of the nearer end.
    for (const auto& s : samples)
    {
        SCOPED_TRACE(s.x);
        EXPECT_FLOAT_EQ(up->GetValue(s.x), s.up);
        EXPECT_FLOAT_EQ(down->GetValue(s.x), s.down);
    }
    // The first three numbers are those of the definition. The fourth equals the rise per unit of
    // input, (3 - 1) / (20 - 10) = 0.2.
    EXPECT_EQ(up->GetFloatVec4(Root::CString()), (Library::Point4(1.0f, 3.0f, 10.0f, 0.2f)));
}

TEST(CLinearSeqmentsFunctionTest, CouplesAreParsedSortedAndInterpolated)
{
    // In the first definition input 15 lies halfway between (10, 4) and (20, 8) and gives 6. A bad
    // couple is logged and dropped while the rest still work, and unsorted couples are logged and
    // then sorted, so "10~1; 0~0" gives 0.5 at 5.
    const struct
    {
        const char* definition;
        std::vector<std::pair<float, float>> samples;
        const char* logged;
    } cases[] = {
        {"0 ~ 2; 10 ~ 4; 20~8", {{-5, 2}, {0, 2}, {5, 3}, {10, 4}, {15, 6}, {20, 8}, {30, 8}}, nullptr},
        {"5 ~ 7", {{-100, 7}, {5, 7}, {100, 7}}, nullptr},
        {"0~0; 10~10; abc~3", {{5, 5}, {10, 10}}, "E Ignoring invalid couple in 0~0; 10~10; abc~3"},
        {"10~1; 0~0", {{5, 0.5f}}, "E Unsorted couples defined in 10~1; 0~0"},
        {"1~2~3; 4", {{0, 2}, {9, 2}}, "E Ignoring invalid couple in 1~2~3; 4"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.definition);
        // Must exist before the function, whose constructor already parses the definition and
        // logs.
        CLogCapture log;
        const CLinearSeqmentsFunction function{Root::CString(c.definition)};
        for (const auto& [x, y] : c.samples)
            EXPECT_FLOAT_EQ(function.GetValue(x), y) << x;
        if (c.logged != nullptr)
            EXPECT_EQ(log.CountContaining(c.logged), 1u);
        else
            EXPECT_TRUE(log.Lines().empty());
    }
}

TEST(CLinearSeqmentsFunctionTest, ADefinitionWithoutACoupleFailsToLoad)
{
    for (const char* definition : {"", ";;", "abc"})
    {
        SCOPED_TRACE(definition);
        CLogCapture log;
        CLinearSeqmentsFunction function;
        // Filling the field and calling PostDeserialize gives a result to check, which the
        // constructor taking a string cannot return.
        function.mDefinition = Root::CString(definition);
        EXPECT_FALSE(function.PostDeserialize());
        EXPECT_EQ(log.CountContaining(std::string("E Not enough valid couples defined in ") + definition), 1u);
    }
}

// 0xRRGGBBAA with an alpha of 0 opaque, a second colour left out read as 0, both mixed channel by channel; a part
// with nothing after "~" passed over without a word.
TEST(CLinearSeqmentsFunctionTest, TwoColoursAlongAValue)
{
    CLogCapture log;
    // The first colour pair writes the same red twice, once with alpha 0 and once with FF, and
    // both must come out opaque.
    const CLinearSeqmentsTwoColorsFunction colours{Root::CString("0 ~ 0xFF000000, 0xFF0000FF; 7 ~; 10 ~ 0x0000FFFF")};
    const CLinearSeqmentsTwoColorsFunction::Colors atStart = colours.GetValue(0.0f);
    EXPECT_EQ(atStart.m_first, (Library::Point4(1, 0, 0, 1)));
    EXPECT_EQ(atStart.m_second, (Library::Point4(1, 0, 0, 1)));
    const CLinearSeqmentsTwoColorsFunction::Colors atEnd = colours.GetValue(10.0f);
    EXPECT_EQ(atEnd.m_first, (Library::Point4(0, 0, 1, 1)));
    // The last part has no second colour; it is read as 0, whose alpha of 0 again means opaque,
    // hence opaque black.
    EXPECT_EQ(atEnd.m_second, (Library::Point4(0, 0, 0, 1)));
    // Exactly one half shows that the empty part at 7 added no point, as otherwise 5 would not be
    // the middle of its segment.
    const CLinearSeqmentsTwoColorsFunction::Colors half = colours.GetValue(5.0f);
    EXPECT_FLOAT_EQ(half.m_first.x, 0.5f);
    EXPECT_FLOAT_EQ(half.m_first.z, 0.5f);
    EXPECT_FLOAT_EQ(half.m_second.x, 0.5f);
    EXPECT_TRUE(log.Lines().empty());
}
}  // namespace
