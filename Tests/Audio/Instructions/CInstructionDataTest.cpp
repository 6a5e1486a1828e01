/*
 * Checks when two instruction records count as equal and how long a record keeps its route alive.
 * Equality goes by the address of a junction, by distance within a small tolerance and by the
 * order of the signposts.
 */
#include "Audio/Source/Audio/Instructions/CInstructionData.h"

#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using Audio::CInstructionData;

TEST(CInstructionDataTest, EqualityIsIdentityOfJunctionsAndNearnessOfDistances)
{
    const CInstructionData first;
    CInstructionData second;
    EXPECT_EQ(first, second);
    second.m_dJunctionDistance = 100.0;
    CInstructionData near = second;
    // Doubles near 100 lie about 1.4e-14 apart, so this sum is the next one up and not 100 itself.
    near.m_dJunctionDistance = 100.0 + 1e-14;
    EXPECT_EQ(second, near);
    near.m_dJunctionDistance = 100.001;
    EXPECT_NE(second, near);

    CInstructionData nan;
    nan.m_dSpeed = std::nan("");
    // NaN differs from itself, so a record holding one is not even equal to itself.
    EXPECT_NE(nan, nan);

    const Routing::CJunctionEntry a, b;
    CInstructionData onA, onB;
    onA.m_pJunction = &a;
    onB.m_pJunction = &b;
    EXPECT_NE(onA, onB);  // equal contents, different junctions

    CInstructionData xy, yx;
    xy.m_vecSignposts = {{"X", "", "eng", Library::CIso("gbr")}, {"Y", "", "eng", Library::CIso("gbr")}};
    yx.m_vecSignposts = {xy.m_vecSignposts[1], xy.m_vecSignposts[0]};
    EXPECT_NE(xy, yx);
    EXPECT_EQ(first.m_eVehicle, Routing::CarBasic);
    EXPECT_FALSE(first.m_gpsPosition.IsValid());
}

TEST(CInstructionDataTest, ARecordKeepsTheRouteOfItsJunctionsAlive)
{
    auto owner = std::make_shared<int>(1);
    CInstructionData data;
    // The aliasing constructor shares ownership of the int while the route pointer stays null, so
    // lifetime can be watched without building a route.
    data.m_pRoute = std::shared_ptr<const Routing::IRoute>(owner, nullptr);
    const std::weak_ptr<int> watch = owner;
    owner.reset();
    EXPECT_FALSE(watch.expired());
    data = CInstructionData();
    EXPECT_TRUE(watch.expired());
}
}  // namespace
