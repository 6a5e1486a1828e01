/*
 * Checks two functions defined by lists of points: one holds a constant height from each start to
 * the next, the other follows a power law between its points. Both are loaded from a skin by path,
 * where an object that fails to load comes back as null. They are also built directly, which
 * reaches edge cases such as empty lists, unsorted points, unreadable numbers and a NaN input. The
 * range function has to go through PostDeserialize before it can be evaluated, and a helper does
 * this for the direct tests.
 */
#include "Map/Source/Map/Objects/Functions/CRangeLNFunctionObject.h"
#include "Map/Source/Map/Objects/Functions/CStepFunction.h"

#include "Support/MapView/MapSkinFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace
{
class StepAndRangeFunctionsTest : public MorvaTest::MapSkinFixture
{
};

// Steps written out of order in the skin load sorted: (0, 1), (10, 2), (20, 3).
TEST_F(StepAndRangeFunctionsTest, StepsHoldTheirHeightFromTheirStartOn)
{
    // The second object announces two points and brings one; the mismatch makes the whole object
    // fail to load, so fetching it below gives null.
    ShipSkin(R"(<skin><f>
      <object name="steps" type="Map::CStepFunction"><definition size="3">
        <data><x value="20"/><y value="3"/></data>
        <data><x value="0"/><y value="1"/></data>
        <data><x value="10"/><y value="2"/></data>
      </definition></object>
      <object name="miscounted" type="Map::CStepFunction"><definition size="2">
        <data><x value="0"/><y value="1"/></data>
      </definition></object>
    </f></skin>)");
    ASSERT_TRUE(Activate());
    const Library::ResPtr<Map::CStepFunction> steps = Get<Map::CStepFunction>("f/steps");
    ASSERT_NE(steps.Get(), nullptr);
    // Nothing is interpolated: 19.99 still has the height 2 and 20 already has 3. Before the first
    // start the first height applies.
    const std::pair<float, float> samples[] = {{-5, 1}, {0, 1}, {5, 1}, {10, 2}, {15, 2}, {19.99f, 2}, {20, 3}, {99, 3}};
    for (const auto& [x, y] : samples)
        EXPECT_FLOAT_EQ(steps->GetValue(x), y) << x;
    EXPECT_EQ(Get<Map::CStepFunction>("f/miscounted").Get(), nullptr);
}

TEST(CStepFunctionTest, FewPointsAndItsMemory)
{
    // Without any point the value is 0; with a single one its height holds everywhere, before its
    // start too.
    EXPECT_FLOAT_EQ(Map::CStepFunction().GetValue(3.0f), 0.0f);
    const Map::CStepFunction single(std::vector<Library::Point2>{{4.0f, 7.0f}});
    for (const float x : {-100.0f, 4.0f, 100.0f})
        EXPECT_FLOAT_EQ(single.GetValue(x), 7.0f) << x;
    // The constructor sorts as loading does: at 5 the step that began at 0 is in force, with
    // height 1.
    const std::vector<Library::Point2> unsorted{{10.0f, 2.0f}, {0.0f, 1.0f}};
    const Map::CStepFunction copied(unsorted);
    EXPECT_FLOAT_EQ(copied.GetValue(5.0f), 1.0f);
    // The memory counts the object itself plus the capacity of its point list, not the number of
    // points in use, so the expected value is taken from the function's own list.
    EXPECT_EQ(copied.GetSize(Library::CResource::MtMem),
              static_cast<int32_t>(sizeof(Map::CStepFunction) + copied.mDefinition.capacity() * sizeof(Library::Point2)));
    EXPECT_EQ(copied.GetSize(Library::CResource::MtVideoMem), 0);
}

// Fills the fields a skin would fill and runs the step that parses them. The function is returned
// even when that fails, so a test can ask what a failed one answers; the outcome goes to `loaded`
// if the caller passes it.
CRangeLNFunctionObject RangeOf(const char* in, const char* out, float factor = 1.0f, bool* loaded = nullptr)
{
    CRangeLNFunctionObject function;
    function.m_strArrIn = Root::CString(in);
    function.m_strArrOut = Root::CString(out);
    function.m_fFactorOut = factor;
    const bool ok = function.PostDeserialize();
    if (loaded != nullptr)
        *loaded = ok;
    return function;
}

// Between neighbouring points a power law, so the middle of 1..10 in log10 x is the middle of 1..2 in log10 y; the
// outputs carry the square of "out_factor".
TEST(CRangeLNFunctionObjectTest, PowerLawBetweenThePoints)
{
    // 31.62 is about 10^1.5, the middle of 10 and 100 in log10, so the output is the root of 2 *
    // 4, about 2.828. With a factor of 2 each output is multiplied by 4, giving 8 at 10 and 11.31
    // in between. Factors of 0 and -1 leave the outputs as they are.
    const struct
    {
        float factor;
        std::vector<std::pair<float, float>> samples;
    } cases[] = {
        {1.0f, {{0.5f, 1}, {1, 1}, {10, 2}, {31.62f, 2.828f}, {100, 4}, {1000, 4}}},
        {2.0f, {{0.5f, 4}, {10, 8}, {31.62f, 11.31f}, {1000, 16}}},
        {0.0f, {{0.5f, 1}, {10, 2}, {1000, 4}}},
        {-1.0f, {{0.5f, 1}, {10, 2}, {1000, 4}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.factor);
        bool loaded = false;
        const CRangeLNFunctionObject function = RangeOf("1,10,100", "1,2,4", c.factor, &loaded);
        ASSERT_TRUE(loaded);
        // The tolerance is relative, 0.2 percent of the expected value, since the inputs and
        // outputs in the table are rounded.
        for (const auto& [x, y] : c.samples)
            EXPECT_NEAR(function.GetValue(x), y, 0.002f * y) << x;
        // The texts are emptied once they have been parsed, so they cannot be read back from a
        // loaded function.
        EXPECT_TRUE(function.m_strArrIn.IsEmpty());
        EXPECT_TRUE(function.m_strArrOut.IsEmpty());
    }
}

TEST(CRangeLNFunctionObjectTest, ListsThatLoadAndListsThatDoNot)
{
    // A blank before a number is accepted, one after it is not. Lists that cannot be read as
    // numbers fail without a message, while readable numbers that break the rules fail with one
    // that quotes the input list, even when the fault lies in the outputs.
    const struct
    {
        const char* in;
        const char* out;
        bool loads;
        const char* logged;
    } cases[] = {
        {"1,10,100", "1,2", true, nullptr},
        {"1, 10", "1,2", true, nullptr},
        {"1,10 ", "1,2", false, nullptr},
        {"1,10x", "1,2", false, nullptr},
        {"", "1,2", false, nullptr},
        {"1,10", "", false, nullptr},
        {"10,1", "1,2", false, "E Range function needs inputs that do not fall and values above 0: in \"10,1\""},
        {"0,10", "1,2", false, "E Range function needs inputs that do not fall and values above 0: in \"0,10\""},
        {"1,10", "1,-2", false, "E Range function needs inputs that do not fall and values above 0: in \"1,10\""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.in) + " / " + c.out);
        CLogCapture log;
        bool loaded = false;
        const CRangeLNFunctionObject function = RangeOf(c.in, c.out, 1.0f, &loaded);
        EXPECT_EQ(loaded, c.loads);
        if (c.logged != nullptr)
            EXPECT_EQ(log.CountContaining(c.logged), 1u);
        else
            EXPECT_TRUE(log.Lines().empty());
        // A function that failed to load answers 0 instead of working with half of its lists.
        if (!loaded)
            EXPECT_FLOAT_EQ(function.GetValue(5.0f), 0.0f);
    }
    // With three inputs and two outputs only the first two points count: the function is flat from
    // 10 on, and 1000 gives 2.
    const CRangeLNFunctionObject two = RangeOf("1,10,100", "1,2");
    EXPECT_FLOAT_EQ(two.GetValue(1000.0f), 2.0f);
    // A NaN input gets the first output rather than spreading NaN into the result.
    EXPECT_FLOAT_EQ(two.GetValue(std::nanf("")), 1.0f);
}

// The skin names the class and its keys; "out_factor" may be left out.
TEST_F(StepAndRangeFunctionsTest, ARangeFunctionFromTheSkin)
{
    ShipSkin(R"(<skin><f>
      <object name="range" type="CRangeLNFunctionObject"><in value="1,10,100"/><out value="1,2,4"/></object>
      <object name="broken" type="CRangeLNFunctionObject"><in value="1,ten"/><out value="1,2"/></object>
    </f></skin>)");
    ASSERT_TRUE(Activate());
    const Library::ResPtr<CRangeLNFunctionObject> range = Get<CRangeLNFunctionObject>("f/range");
    ASSERT_NE(range.Get(), nullptr);
    // At the point 10 the output is exactly the listed 2, so leaving the factor out means no
    // scaling.
    EXPECT_NEAR(range->GetValue(10.0f), 2.0f, 1e-4f);
    // One unreadable number in a list is enough to make the object unavailable.
    EXPECT_EQ(Get<CRangeLNFunctionObject>("f/broken").Get(), nullptr);
}
}  // namespace
