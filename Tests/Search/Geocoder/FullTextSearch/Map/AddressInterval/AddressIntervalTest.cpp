/*
 * Checks how a house number is placed on a stretch of road and how a place on the road is turned
 * back into a number. Two builders make ranges from numbers or from texts; table-driven cases then
 * run FindNumber from number to position and GetNumberAt from position to number. The last test
 * puts several ranges on one road and asks which one applies on the left and on the right.
 * Positions are fractions from 0 to 1, while a range's start is given in tenths.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/AddressInterval/AddressInterval.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using MapReader::CAddress;
using Search::AddressInterval;

constexpr uint8_t kOneParity = 0;
constexpr uint8_t kConsecutive = 1;

AddressInterval Numbers(uint32_t first, uint32_t last, uint8_t scheme = kOneParity, uint8_t percent = 0,
                        CAddress::ERoadSide side = CAddress::Left)
{
    return AddressInterval(CAddress({}, scheme, percent, first, last, side));
}

// Bounds given as texts are compared as texts, so letters and suffixes count. The default scheme
// is consecutive here, unlike in Numbers, so 7A to 7F has six slots.
AddressInterval Texts(const char* first, const char* last, uint8_t scheme = kConsecutive)
{
    return AddressInterval(CAddress({}, scheme, 0, Root::CString(first), Root::CString(last), CAddress::Left));
}

TEST(AddressIntervalTest, FindNumberPlacesARequestInsideOrBesideTheRange)
{
    const struct
    {
        const char* what;
        AddressInterval range;
        const char* houseText;
        int32_t number;
        // Needs a request of the same kind as the bounds: the number 12 is exact in 2..20, the
        // text "12" is not, though both land on the same position.
        bool exact;
        int32_t distance;
        // The middle of the number's slot. In 2..20 there are 20 - 2 + 1 = 19 slots, and 12 lies
        // 10 after the first, which gives (10 + 0.5) / 19. A request outside the range gets the
        // nearer end, 0 or 1.
        float position;
    } cases[] = {
        {"12 in 2..20 of one parity", Numbers(2, 20), "", 12, true, 0, 10.5f / 19},
        {"13 counts as 14, one away", Numbers(2, 20), "", 13, false, 1, 12.5f / 19},
        {"25 beyond the last", Numbers(2, 20), "", 25, false, 5, 1.0f},
        {"1 before the first", Numbers(2, 20), "", 1, false, 1, 0.0f},
        {"a typed text is never exact", Numbers(2, 20), "12", 12, false, 0, 10.5f / 19},
        {"the number read from the text", Numbers(2, 20), "12b", 0, false, 0, 10.5f / 19},
        {"falling numbers measure from the first", Numbers(20, 2), "", 18, true, 0, 2.5f / 19},
        {"the building that frames 12/1..12/9", Texts("12/1", "12/9"), "", 12, false, 0, 0.0f},
        {"7c among 7A..7F", Texts("7A", "7F"), "7c", 0, true, 0, 2.5f / 6},
        {"7x beyond 7F", Texts("7A", "7F"), "7x", 0, false, 'X' - 'F', 1.0f},
        {"12..12a cannot be framed: the last bound", Texts("12", "12a"), "12a", 0, true, 0, 1.0f},
        {"nothing to compare", Numbers(2, 20), "", 0, false, AddressInterval::kNoDistance, 0.0f},
    };
    // Copying the row gives a mutable range to call, while the table itself stays const.
    for (auto c : cases)
    {
        SCOPED_TRACE(c.what);
        const AddressInterval::Result result = c.range.FindNumber(Root::CString(c.houseText), c.number);
        EXPECT_EQ(result.m_bExact, c.exact);
        EXPECT_EQ(result.m_nDistance, c.distance);
        EXPECT_FLOAT_EQ(result.m_position, c.position);
    }
}

TEST(AddressIntervalTest, GetNumberAtInterpolatesAlongTheRange)
{
    const struct
    {
        const char* what;
        AddressInterval range;
        // With one parity only every second number has a slot: 2..20 makes ten, and 0.55 * 10 =
        // 5.5 falls in slot 5, which is 2 + 5 * 2 = 12.
        float fraction;
        const char* number;
    } cases[] = {
        {"start of 2..20", Numbers(2, 20), 0.0f, "2"},
        {"slot 5 of ten", Numbers(2, 20), 0.55f, "12"},
        {"last slot", Numbers(2, 20), 0.95f, "20"},
        {"the end is the last text", Numbers(2, 20), 1.0f, "20"},
        {"before a range starting at 0.5", Numbers(2, 20, kOneParity, 5), 0.2f, "2"},
        {"numeric one parity 2..3 keeps the first", Numbers(2, 3), 0.9f, "2"},
        {"consecutive 1..10", Numbers(1, 10, kConsecutive), 0.45f, "5"},
        {"a missing first bound stays", Texts(" ", "9"), 0.5f, " "},
        {"letters", Texts("7A", "7F"), 0.5f, "7D"},
        {"unframed bounds: the nearer", Texts("12", "12a"), 0.75f, "12a"},
    };
    for (auto c : cases)
    {
        SCOPED_TRACE(c.what);
        Root::CString number;
        EXPECT_TRUE(c.range.GetNumberAt(c.fraction, number));
        EXPECT_EQ(std::string(number.GetBuffer()), c.number);
    }
}

TEST(AddressIntervalTest, TheRangeInForceOnEachSideEndsWhereTheNextOneStarts)
{
    // The percent is in tenths of the road: 5 makes a range start at 0.5.
    const auto range = [](uint8_t percent, CAddress::ERoadSide side)
    { return std::make_shared<AddressInterval>(Numbers(2, 20, kOneParity, percent, side)); };
    const Search::AddressIntervals intervals = {range(0, CAddress::Left), range(5, CAddress::Left)};
    std::shared_ptr<AddressInterval> left;
    std::shared_ptr<AddressInterval> right;

    ASSERT_TRUE(Search::GetRoadAddressAt(intervals, 0.7f, left, right));
    EXPECT_EQ(left, intervals[1]);
    EXPECT_FLOAT_EQ(left->EndFraction(), 1.0f);
    EXPECT_EQ(right, nullptr);

    ASSERT_TRUE(Search::GetRoadAddressAt(intervals, 0.3f, left, right));
    EXPECT_EQ(left, intervals[0]);
    // The first range runs only to 0.5, where the next one on its side starts, although it has no
    // end of its own.
    EXPECT_FLOAT_EQ(left->EndFraction(), 0.5f);

    const Search::AddressIntervals rightOnly = {range(0, CAddress::Right)};
    ASSERT_TRUE(Search::GetRoadAddressAt(rightOnly, 0.3f, left, right));
    // The pointer still held intervals[0] from the call before, so a side without a range has to
    // be cleared, not left alone.
    EXPECT_EQ(left, nullptr);
    EXPECT_EQ(right, rightOnly[0]);

    EXPECT_FALSE(Search::GetRoadAddressAt({}, 0.3f, left, right));
    // A range is not stretched backwards: 0.3 lies before its start at 0.5, and the other side has
    // none either.
    EXPECT_FALSE(Search::GetRoadAddressAt({range(5, CAddress::Left)}, 0.3f, left, right));
}
}  // namespace
