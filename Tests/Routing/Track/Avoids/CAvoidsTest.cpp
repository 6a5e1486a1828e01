/*
 * Checks the three kinds of avoids that CAvoids keeps side by side: flags per country, roads
 * chosen by the user, and temporary road avoids. IsAvoided consults both kinds of road avoids,
 * while ExistAvoidedRoadFromJunction and HasTmpRoadAvoids look at the temporary ones alone. The
 * temporary avoids carry their own penalties and are matched by the junction offsets of a piece; a
 * user avoid is matched by its road and gives a fixed penalty of 200. The elements come from one
 * helper whose offsets follow from the road number, so that an avoid can be written to fit a given
 * element.
 */
#include "Routing/Source/Routing/Track/Avoids/CAvoids.h"

#include "Support/Library/CountryCodes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
using MorvaTest::kAustria;
using Routing::CAvoids;

// Road n runs from junction 100 + n to junction 200 + n. An avoid from 101 to 201 on level 0 thus
// covers ElementAtLevel(1), and one from 102 to 202 covers ElementAtLevel(2).
CGraphElement ElementAtLevel(uint32_t offset, uint8_t level = 0)
{
    CGraphElement element;
    element.m_nRoadOffset = offset;
    element.m_nFromPointOffset = 100 + offset;
    element.SetToPointOffset(int(200 + offset));
    element.SetGraphLevel(level);
    element.SetIso(kAustria);
    return element;
}

// The flags of a country are bits of one number: tolls is 1 and ferries is 2, so both together
// give 3, and taking tolls away leaves 2.
TEST(CAvoids, CountryFlagsCombineAndRemoveOneByOne)
{
    CAvoids avoids;
    EXPECT_FALSE(avoids.IsCountryAvoid(kAustria, CAvoids::tolls));
    avoids.SetCountryAvoid(kAustria, CAvoids::tolls);
    avoids.SetCountryAvoid(kAustria, CAvoids::ferries);
    EXPECT_EQ(avoids.GetCountryAvoids().at(kAustria), 3u);
    EXPECT_TRUE(avoids.IsCountryAvoid(kAustria, CAvoids::ferries));
    // A query for several flags is true as soon as one of them is set: tolls is, highways is not.
    // A query for none has no bit to match and is false.
    EXPECT_TRUE(avoids.IsCountryAvoid(kAustria, CAvoids::ECountryAvoid(CAvoids::highways | CAvoids::tolls)));
    EXPECT_FALSE(avoids.IsCountryAvoid(kAustria, CAvoids::highways));
    EXPECT_FALSE(avoids.IsCountryAvoid(kAustria, CAvoids::none));

    // Removing a flag that is not set must leave the others alone; a plain subtraction or toggle
    // would change the 3.
    avoids.RemoveCountryAvoid(kAustria, CAvoids::highways);
    EXPECT_EQ(avoids.GetCountryAvoids().at(kAustria), 3u);
    avoids.RemoveCountryAvoid(kAustria, CAvoids::tolls);
    EXPECT_EQ(avoids.GetCountryAvoids().at(kAustria), 2u);
    // Removing from a country without an entry leaves one with the value 0, so being listed does
    // not mean that anything is avoided there.
    avoids.RemoveCountryAvoid(Library::CIso("deu"), CAvoids::tolls);
    EXPECT_EQ(avoids.GetCountryAvoids().at(Library::CIso("deu")), 0u);
}

// A combination such as 3 (tolls and ferries) has no name and gives an empty text. Reading is
// case-sensitive, and an unknown name gives none.
TEST(CAvoids, TextNamesAreTheSingleFlagsExactly)
{
    EXPECT_EQ(CAvoids::ToString(CAvoids::specialarea), "specialarea");
    EXPECT_EQ(CAvoids::ToString(CAvoids::ECountryAvoid(3)), "");
    EXPECT_EQ(CAvoids::FromString(Root::CString("unpaved")), CAvoids::unpaved);
    EXPECT_EQ(CAvoids::FromString(Root::CString("Tolls")), CAvoids::none);
}

// A penalty of 150 is soft and one of 254 is not. NaN is handed on as it is and counts as not
// soft, so a caller that adds penalties up has to expect it.
TEST(CAvoids, TemporaryAvoidsGiveTheirPenaltyAndUserAvoidsAFullOne)
{
    CAvoids avoids;
    avoids.AddTmpRoadAvoid(CRoadAvoid(101, 201, 0, 150.0f, kAustria, {}, false, 0.0));
    avoids.AddTmpRoadAvoid(CRoadAvoid(102, 202, 0, 254.0f, kAustria, {}, false, 0.0));
    avoids.AddTmpRoadAvoid(CRoadAvoid(103, 203, 0, std::numeric_limits<float>::quiet_NaN(), kAustria, {}, false, 0.0));
    const struct
    {
        uint32_t road;
        float penalty;
        bool soft;
    } cases[] = {{1, 150.0f, true}, {2, 254.0f, false}};
    for (const auto& c : cases)
    {
        float penalty = -1.0f;
        // Starts as the opposite of the expected value, so the check fails if IsAvoided leaves the
        // output unwritten.
        bool soft = !c.soft;
        CRoadAvoid matched;
        ASSERT_TRUE(avoids.IsAvoided(ElementAtLevel(c.road), penalty, soft, matched));
        EXPECT_EQ(penalty, c.penalty);
        EXPECT_EQ(soft, c.soft);
        EXPECT_TRUE(matched.IsValid());
    }
    float penalty = 0.0f;
    bool soft = true;
    CRoadAvoid matched;
    ASSERT_TRUE(avoids.IsAvoided(ElementAtLevel(3), penalty, soft, matched));
    // NaN compares unequal to everything, itself included, so EXPECT_EQ could not check it.
    EXPECT_TRUE(std::isnan(penalty));
    EXPECT_FALSE(soft);

    avoids.AddRoadAvoid(ElementAtLevel(77));
    avoids.AddRoadAvoid(ElementAtLevel(78, 1));  // above level 0: ignored
    // The offset 9 marks this avoid: a hit on a user avoid reports its penalty but does not write
    // the matched avoid. A caller must not read the matched avoid after every hit.
    CRoadAvoid untouched(9, 9, 0, 1.0f, kAustria, {}, false, 0.0);
    // Road 77 was added on level 0 but is found on level 3 too, since a user avoid goes by the
    // road and not by the level.
    ASSERT_TRUE(avoids.IsAvoided(ElementAtLevel(77, 3), penalty, soft, untouched));
    EXPECT_EQ(penalty, 200.0f);
    EXPECT_FALSE(soft);
    EXPECT_EQ(untouched.GetFromPointOffset(), 9u);
    EXPECT_FALSE(avoids.IsAvoided(ElementAtLevel(78), penalty, soft, untouched));
    EXPECT_FALSE(avoids.IsAvoided(ElementAtLevel(0), penalty, soft, untouched));
    EXPECT_TRUE(avoids.ExistAvoidedRoadFromJunction(ElementAtLevel(1)));
    EXPECT_FALSE(avoids.ExistAvoidedRoadFromJunction(ElementAtLevel(77)));
}

// Without road avoids the lookups answer at once; cleared and added again, the avoids are found again.
TEST(CAvoids, TemporaryAvoidsClearedAndAddedAgainAreFoundAgain)
{
    CAvoids avoids;
    float penalty = -1.0f;
    bool soft = true;
    CRoadAvoid matched;
    EXPECT_FALSE(avoids.HasTmpRoadAvoids());
    EXPECT_FALSE(avoids.IsAvoided(ElementAtLevel(1), penalty, soft, matched));
    EXPECT_EQ(penalty, 0.0f);  // an element's test writes its outputs whether or not it finds an avoid
    EXPECT_FALSE(soft);
    // The second round finds out whether clearing leaves something behind that would hide avoids
    // added later.
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round == 0 ? "added" : "cleared and added again");
        avoids.AddTmpRoadAvoid(CRoadAvoid(101, 201, 0, 150.0f, kAustria, {}, false, 0.0));
        EXPECT_TRUE(avoids.HasTmpRoadAvoids());
        EXPECT_TRUE(avoids.IsAvoided(ElementAtLevel(1), penalty, soft, matched));
        EXPECT_TRUE(avoids.ExistAvoidedRoadFromJunction(ElementAtLevel(1)));
        avoids.RemoveTmpRoadAvoids();
        EXPECT_FALSE(avoids.HasTmpRoadAvoids());
        EXPECT_FALSE(avoids.IsAvoided(ElementAtLevel(1), penalty, soft, matched));
    }
    // A user avoid does not count as a temporary one, yet IsAvoided must still find it when there
    // are no temporary avoids.
    avoids.AddRoadAvoid(ElementAtLevel(77));
    EXPECT_FALSE(avoids.HasTmpRoadAvoids());
    EXPECT_TRUE(avoids.IsAvoided(ElementAtLevel(77), penalty, soft, matched));
}

// Assignment replaces the options and does not merge them: the ferry option set on the target is
// false afterwards. User roads and country flags come along; the temporary avoid on road 1 does
// not, so the target needs its own before a search.
TEST(CAvoids, AssignmentLeavesTheTemporaryAvoidsBehind)
{
    CAvoids source;
    source.m_bAvoidMotorways = true;
    source.SetCountryAvoid(kAustria, CAvoids::country);
    source.AddRoadAvoid(ElementAtLevel(5));
    source.AddTmpRoadAvoid(CRoadAvoid(101, 201, 0, 50.0f, kAustria, {}, false, 0.0));
    CAvoids target;
    target.m_bAvoidFerries = true;
    target = source;
    EXPECT_TRUE(target.m_bAvoidMotorways);
    EXPECT_FALSE(target.m_bAvoidFerries);
    EXPECT_TRUE(target.IsCountryAvoid(kAustria, CAvoids::country));
    EXPECT_TRUE(target.HasUserRoadAvoids());
    EXPECT_FALSE(target.ExistAvoidedRoadFromJunction(ElementAtLevel(1)));
}
}  // namespace
