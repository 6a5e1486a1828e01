/*
 * Checks how signpost elements and whole signs are ranked, and when two signs are equal.
 * NamePriority gives shorter names a higher rank, and GetPriority lifts the best element's rank to
 * the sign, or gives 0 when the sign carries a junction picture. That result is kept inside the
 * sign after the first non-zero answer, so the elements have to be complete before it is asked
 * for. Equality looks at the elements and the other fields but not at the kept rank.
 */
#include "Navigation/Source/Analyzers/Results/CNaviSignInfo.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using Navigation::CJunctionViewInfo;
using Navigation::CNaviSignInfo;
using Navigation::CSignInfoElement;

// The priority is set by hand and not derived from the name, so tests can pick ranks freely.
CSignInfoElement Named(const char* name, int32_t priority = 0)
{
    CSignInfoElement element;
    element.m_eType = CSignInfoElement::PlaceName;
    element.m_strName = name;
    element.m_nPriority = priority;
    return element;
}

CNaviSignInfo SignAt(double distance, std::vector<CSignInfoElement> elements = {},
                     CJunctionViewInfo view = CJunctionViewInfo())
{
    return CNaviSignInfo(0xFF0000FF, 0xFFFFFFFF, 0, distance, Library::LONGPOSITION(742300, 4373500), true, elements,
                         view, Library::CIso("fra"));
}

TEST(SignpostRecordsTest, ANamesPriorityFallsWithItsLengthAndNeverWrapsForALongName)
{
    // The rank is 100 minus the length, held at 1 or more: "Nice" gives 96, and 100 characters
    // would give 0 but get 1. An empty name alone gets 0, so even an overlong name ranks above
    // none.
    const struct
    {
        std::string name;
        int32_t priority;
    } cases[] = {
        {"", 0},
        {"A", 99},
        {"Nice", 96},
        {"Sévérité", 92},  // code points, not bytes
        {std::string(99, 'x'), 1},
        {std::string(100, 'x'), 1},
        {std::string(101, 'x'), 1},  // unsigned, 100 - 101 was the highest rank of all
        {std::string(5000, 'x'), 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name.size());
        EXPECT_EQ(CSignInfoElement::NamePriority(Root::CString(c.name.c_str())), c.priority);
    }
    // 94 against the floor of 1: a short name still beats an overlong one.
    EXPECT_GT(CSignInfoElement::NamePriority("Menton"), CSignInfoElement::NamePriority(std::string(150, 'x').c_str()));
}

TEST(SignpostRecordsTest, ASignRanksByItsBestElementUnlessItCarriesAJunctionPicture)
{
    // The highest element counts, wherever it stands in the list and without adding up: 96 and 194
    // give 194.
    EXPECT_EQ(SignAt(100, {Named("Nice", 96), Named("Menton", 194)}).GetPriority(), 194);
    EXPECT_EQ(
        SignAt(100, {Named("Nice", 96)}, CJunctionViewInfo{.m_eTurnDirection = CJunctionViewInfo::Left}).GetPriority(),
        0);
    // A picture without an arrow is no picture: the elements decide.
    EXPECT_EQ(
        SignAt(100, {Named("Nice", 96)}, CJunctionViewInfo{.m_eBackground = CJunctionViewInfo::City, .m_nFromLanes = 3})
            .GetPriority(),
        96);
    // No elements: 0, computed again on every call since 0 means not computed.
    CNaviSignInfo empty = SignAt(100);
    // This call stores 0, which reads as not computed, so the element added next is still taken
    // into account.
    EXPECT_EQ(empty.GetPriority(), 0);
    empty.m_elements.push_back(Named("Nice", 96));
    EXPECT_EQ(empty.GetPriority(), 96);
    // Once computed it is kept.
    empty.m_elements.push_back(Named("Menton", 194));
    // The 194 comes too late: 96 was stored by the call before, and adding an element doesn't
    // clear it.
    EXPECT_EQ(empty.GetPriority(), 96);
}

TEST(SignpostRecordsTest, SignsAreEqualWithinOnePercentOfDistanceAndOtherwiseFieldByField)
{
    const struct
    {
        // One percent of 1000 m is about 10 m, so 9.9 passes and 10.2 does not. At 0 there is no
        // slack left.
        double a, b;
        bool equal;
    } distances[] = {{1000, 1009.9, true}, {1000, 1010.2, false}, {0, 0, true}, {0, 0.5, false}};
    for (const auto& d : distances)
    {
        SCOPED_TRACE(testing::Message() << d.a << " m and " << d.b << " m");
        EXPECT_EQ(SignAt(d.a) == SignAt(d.b), d.equal);
        EXPECT_EQ(SignAt(d.a) != SignAt(d.b), !d.equal);
    }
    CNaviSignInfo ranked = SignAt(500, {Named("Nice", 96)});
    // Called for its side effect: it fills the kept rank in one of two otherwise equal signs.
    ranked.GetPriority();
    EXPECT_EQ(ranked, SignAt(500, {Named("Nice", 96)})) << "the kept priority is no part of equality";
    EXPECT_NE(SignAt(500, {Named("Nice", 96)}), SignAt(500, {Named("Nice", 196)})) << "a boosted element changed";
    EXPECT_NE(SignAt(500, {Named("Nice")}), SignAt(500, {Named("Nice"), CSignInfoElement()}));
    CNaviSignInfo shield = SignAt(500, {Named("A8")});
    // The comparison reaches into the nested number format; name and type are still the same here.
    shield.m_elements[0].m_numberFormat.m_strInsideNumber = "8";
    EXPECT_NE(shield, SignAt(500, {Named("A8")}));
    EXPECT_EQ(CSignInfoElement(), CSignInfoElement()) << "every line break is alike";
    CNaviSignInfo elsewhere = SignAt(500);
    elsewhere.m_iso = Library::CIso("ita");
    EXPECT_NE(elsewhere, SignAt(500));
}
}  // namespace
