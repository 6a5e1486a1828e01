/*
 * Checks the store of road avoids that is looked up by a piece's two junction offsets, its level
 * and its map. Avoids added for the same piece are merged into one, and a lookup that finds
 * nothing returns an avoid that is not valid.
 */
#include "Routing/Source/Routing/Track/Avoids/RoadAvoid.h"

#include "MapReader/Source/MapReader/Graph/GraphElement.h"
#include "Support/Library/CountryCodes.h"

#include <gtest/gtest.h>

namespace
{
using MorvaTest::kAustria;

CRoadAvoid Avoid(uint32_t from, uint32_t to, uint8_t level, float penalty, ERoadDimensionalRestrictions code = {})
{
    return CRoadAvoid(from, to, level, penalty, kAustria, code, false, 0.0);
}

CGraphElement ElementBetween(uint32_t from, uint32_t to, uint8_t level, const Library::CIso& iso = kAustria)
{
    CGraphElement element;
    element.m_nRoadOffset = 5;
    element.m_nFromPointOffset = from;
    element.SetToPointOffset(int(to));
    element.SetGraphLevel(level);
    element.SetIso(iso);
    return element;
}

// Adding 50, 70 and 100 gives 220; the sum is then a full avoid, so the last 30 is no longer
// added. At 120 it was not yet full.
TEST(CRoadAvoids, PenaltiesOfOnePieceAddUpUntilAFullAvoid)
{
    CRoadAvoids avoids;
    for (const float penalty : {50.0f, 70.0f, 100.0f, 30.0f})
        avoids.AddAvoid(Avoid(10, 20, 0, penalty));
    EXPECT_FLOAT_EQ(avoids.IsAvoid(ElementBetween(10, 20, 0)).GetPenalty(), 220.0f);

    // 200 is full from the start: the later 10 changes neither the penalty nor the restriction
    // code of the first avoid.
    avoids.AddAvoid(Avoid(1, 2, 0, 200.0f, ERoadDimensionalRestrictions(1861)));
    avoids.AddAvoid(Avoid(1, 2, 0, 10.0f));
    const CRoadAvoid first = avoids.IsAvoid(ElementBetween(1, 2, 0));
    EXPECT_FLOAT_EQ(first.GetPenalty(), 200.0f);
    EXPECT_EQ(first.HasRoadDimensionsChanged(), 1861);
}

TEST(CRoadAvoids, AnAvoidCoversOneDirectionOnOneLevelOfOneMap)
{
    CRoadAvoids avoids;
    avoids.AddAvoid(Avoid(10, 20, 0, 50.0f));
    EXPECT_TRUE(avoids.ExistRoadAvoid(ElementBetween(10, 20, 0)));
    // Each element differs from the stored avoid in one respect: direction, level or map.
    for (const CGraphElement& other :
         {ElementBetween(20, 10, 0), ElementBetween(10, 20, 1), ElementBetween(10, 20, 0, Library::CIso("deu"))})
    {
        const CRoadAvoid none = avoids.IsAvoid(other);
        EXPECT_FALSE(none.IsValid());
        EXPECT_EQ(none.GetPenalty(), 0.0f);
        EXPECT_TRUE(none.GetMapIso().IsEmpty());
    }
    // A null element is allowed and counts as not avoided.
    EXPECT_FALSE(avoids.ExistRoadAvoid(std::shared_ptr<CGraphElement>()));
    avoids.AddAvoid(Avoid(10, 20, 12, 50.0f));  // beyond the levels: ignored
    EXPECT_FALSE(avoids.IsAvoid({10, 20}, 12, kAustria).IsValid());
    avoids.RemoveAll();
    EXPECT_FALSE(avoids.ExistRoadAvoid(ElementBetween(10, 20, 0)));
}
}  // namespace
