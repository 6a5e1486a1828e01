#include "Routing/Source/Routing/Track/Avoids/CAvoids.h"

#include "Routing/Support/ClassedPicture.h"
#include "Routing/Support/FacadeJunctionReads.h"
#include "Routing/Support/PictureRouting.h"

#include "Routing/Source/Routing/Common/MapAccess/RoadGraphElement.h"

#include "Library/Source/Async/CFuture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace
{
using Routing::CAvoids;

//   A-------B-------C-------D      AB class 0 (graph levels 0 to 4), BC class 2 (levels 0 to 2), CD class 4
class AvoidPreparationTest : public RoutingTest::PictureRouting
{
protected:
    void SetUp() override
    {
        PictureRouting::SetUp();
        LoadPicture(RoutingTest::ClassedPicture("A-------B-------C-------D", {{"AB", 0}, {"BC", 2}}));
    }

    static Library::CFuture<std::list<CRoadAvoid>> Traffic(std::list<CRoadAvoid> avoids = {})
    {
        return Library::MakeReadyFuture(std::move(avoids));
    }

    Routing::AdjacencyReader Reads() const
    {
        return RoutingTest::FacadeJunctionReads(m_manager->Facade(), &m_bFailReads);
    }

    // The element of the road from junction a to junction b on the graph level.
    CGraphElement Piece(char a, char b, uint8_t level = 0) const
    {
        CGraphElement element;
        element.m_nRoadOffset = 1;
        element.SetIso(Library::CIso("deu"));
        element.SetGraphLevel(level);
        element.m_nFromPointOffset = m_map->junctionOffsets.at(a)[level];
        element.SetToPointOffset(static_cast<int>(m_map->junctionOffsets.at(b)[level]));
        return element;
    }

    CRoadAvoid TrafficAvoid(char a, char b, float penalty) const
    {
        const CGraphElement piece = Piece(a, b);
        return CRoadAvoid(piece.m_nFromPointOffset, piece.GetToPointOffset(), 0, penalty, Library::CIso("deu"), {},
                          false, 5.0);
    }

    // The levels on which a temporary avoid covers the piece, "" for none.
    std::string AvoidedLevels(const CAvoids& avoids, char a, char b) const
    {
        std::string levels;
        for (uint8_t level = 0; level <= 4; ++level)
        {
            if (m_map->junctionOffsets.at(a)[level] != 0 && m_map->junctionOffsets.at(b)[level] != 0 &&
                avoids.ExistAvoidedRoadFromJunction(Piece(a, b, level)))
                levels += std::to_string(level);
        }
        return levels;
    }

    static float Penalty(const CAvoids& avoids, const CGraphElement& piece)
    {
        float penalty = 0.0f;
        bool soft = false;
        CRoadAvoid avoid;
        avoids.IsAvoided(piece, penalty, soft, avoid);
        return penalty;
    }

    bool m_bFailReads = false;
};

TEST_F(AvoidPreparationTest, UserRoadsAreAvoidedOnEveryLevelTheyReach)
{
    CAvoids avoids;
    avoids.PrepareAvoidsTmpData(Traffic(), Reads());
    EXPECT_EQ(AvoidedLevels(avoids, 'B', 'C'), "");

    avoids.AddRoadAvoid(RouteCompute::GraphElementOfRoad(*Road("BC")));
    avoids.PrepareAvoidsTmpData(Traffic(), Reads());
    EXPECT_EQ(AvoidedLevels(avoids, 'B', 'C'), "012");
    EXPECT_EQ(AvoidedLevels(avoids, 'A', 'B'), "");
    EXPECT_EQ(Penalty(avoids, Piece('B', 'C', 2)), 200.0f);

    // Rebuilt, not added to: the traffic avoid of an earlier search is gone.
    avoids.PrepareAvoidsTmpData(Traffic({TrafficAvoid('C', 'D', 254.0f)}), Reads());
    EXPECT_EQ(AvoidedLevels(avoids, 'C', 'D'), "0");
    avoids.PrepareAvoidsTmpData(Traffic(), Reads());
    EXPECT_EQ(AvoidedLevels(avoids, 'C', 'D'), "");
}

// A user avoid adds its full penalty to a soft traffic avoid of the same piece, and leaves a full one as it is.
TEST_F(AvoidPreparationTest, UserAvoidsAddToSoftTrafficAvoids)
{
    CAvoids avoids;
    avoids.AddRoadAvoid(RouteCompute::GraphElementOfRoad(*Road("BC")));
    avoids.PrepareAvoidsTmpData(Traffic({TrafficAvoid('B', 'C', 254.0f)}), Reads());
    EXPECT_EQ(Penalty(avoids, Piece('B', 'C')), 254.0f);
    avoids.PrepareAvoidsTmpData(Traffic({TrafficAvoid('B', 'C', 0.5f)}), Reads());
    EXPECT_EQ(Penalty(avoids, Piece('B', 'C')), 200.5f);
}

// Failures end the preparation with their error, never with fewer avoids than asked for.
TEST_F(AvoidPreparationTest, FailuresThrow)
{
    CAvoids avoids;
    avoids.AddRoadAvoid(RouteCompute::GraphElementOfRoad(*Road("BC")));
    const auto failed = Library::MakeExceptionalFuture<std::list<CRoadAvoid>>(
        std::make_exception_ptr(std::runtime_error("traffic failed")));
    try
    {
        avoids.PrepareAvoidsTmpData(failed, Reads());
        ADD_FAILURE() << "no error";
    }
    catch (const std::logic_error& error)
    {
        EXPECT_STREQ(error.what(), "Could not retrieve traffic avoids!");
    }

    m_bFailReads = true;
    try
    {
        avoids.PrepareAvoidsTmpData(Traffic({TrafficAvoid('C', 'D', 254.0f)}), Reads());
        ADD_FAILURE() << "no error";
    }
    catch (const std::logic_error& error)
    {
        EXPECT_STREQ(error.what(), "Could not create avoid!");
    }
    EXPECT_EQ(AvoidedLevels(avoids, 'C', 'D'), "0");
}
}  // namespace
