// The compact routing graph of every built extract, level by level, against the map reader's own reading of each
// junction: the same roads in the same order, each entry's element made again equal to the element read, the
// same directions, record offsets and turn bans; and the levels linked to each other.
#include "MapReader/Source/MapReader/CompactGraph/CompactGraphBuild.h"

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/Graph/AdjacentBuffer.h"
#include "MapReader/Source/MapReader/Graph/AdjacentBufferStart.h"
#include "MapReader/Source/MapReader/Graph/ProhibitedManeuver.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MapManagerImpl/Internal/MapManagerImpl.h"
#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"

#include "Support/Environment/BuiltExtracts.h"
#include "Support/Environment/TestNames.h"
#include "Support/MapFixtures/MapManagerFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using MapReader::CompactGraph;

// Levels 0 to 4 are built and compared; a link from level 4 further up has no graph here to be
// looked up in.
constexpr uint8_t kCompactLevels = 5;

// Blocks the test thread until the read answers. The wait is bounded, so a read that never answers
// ends the test with an exception instead of hanging the run.
template <class T> T AwaitRead(Library::CFuture<T> future)
{
    if (future.WaitFor(std::chrono::minutes(1)) != Library::EFutureStatus::Ready)
        throw std::runtime_error("a map read did not answer in time");
    return future.GetValue();
}

// Every field a search reads; the level-0 decoder's first reading of the end points is read by nothing.
void ExpectSameElement(const CGraphElement& made, const CGraphElement& read, const std::string& where)
{
    // EXPECT rather than ASSERT throughout, so one differing field doesn't hide the others;
    // `where` names the junction and road in each message.
    EXPECT_EQ(made.m_nRoadOffset, read.m_nRoadOffset) << where;
    EXPECT_EQ(made.m_nEndRoadOffset, read.m_nEndRoadOffset) << where;
    EXPECT_EQ(made.m_nFromPointOffset, read.m_nFromPointOffset) << where;
    EXPECT_EQ(made.m_nToPointOffset, read.m_nToPointOffset) << where;
    EXPECT_EQ(made.GetIso(), read.GetIso()) << where;
    EXPECT_EQ(made.m_nLevelAndFlags, read.m_nLevelAndFlags) << where;
    EXPECT_EQ(made.m_nExtraByte, read.m_nExtraByte) << where;
    EXPECT_EQ(made.m_dLength, read.m_dLength) << where;
    EXPECT_EQ(made.GetFromPosition(), read.GetFromPosition()) << where;
    EXPECT_EQ(made.GetToPosition(), read.GetToPosition()) << where;
    EXPECT_EQ(made.m_nLogisticOffset, read.m_nLogisticOffset) << where;
    EXPECT_EQ(made.m_nNameOffset, read.m_nNameOffset) << where;
    EXPECT_EQ(made.m_nSpeedProfilePositive, read.m_nSpeedProfilePositive) << where;
    EXPECT_EQ(made.m_nSpeedProfileNegative, read.m_nSpeedProfileNegative) << where;
    EXPECT_EQ(made.m_nAverageSpeed, read.m_nAverageSpeed) << where;
    EXPECT_EQ(made.m_attributes.GetAttributeCore(), read.m_attributes.GetAttributeCore()) << where;
    EXPECT_EQ(made.m_attributes.GetAttributeCore2(), read.m_attributes.GetAttributeCore2()) << where;
    // Attributes are also compared one by one, so a failure names the index of the one that
    // differs.
    for (int attribute = 0; attribute < MapReader::CAttributeMask::kAttributeCount; ++attribute)
        EXPECT_EQ(made.m_attributes.GetAttribute(attribute), read.m_attributes.GetAttribute(attribute))
            << where << ", attribute " << attribute;
}

// Each test runs once per built extract, with that extract's map loaded and its graphs built anew
// in SetUp.
class CompactGraphExtractTest : public MorvaTest::MapManagerFixture,
                                public ::testing::WithParamInterface<MorvaTest::BuiltExtract>
{
protected:
    void SetUp() override
    {
        MapManagerFixture::SetUp();
        // The maps must lie in the writable folder before LoadOfflineMaps is called.
        MorvaTest::CopyBuiltMaps(GetParam(), m_roots.Writable("maps"));
        // A fatal failure here ends SetUp, and gtest then skips the test body, so the tests may
        // index m_graphs without checking its size.
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {m_iso}));
        const Library::LONGRECT rect = m_manager->GetMap(m_iso)->GetMapRectangle();
        // Levels must be built from 0 upwards, because each build takes the graph one level below:
        // level 3 gets m_graphs[2], which is still the last element when the arguments are
        // evaluated. Level 0 has none below and gets null.
        for (uint8_t level = 0; level < kCompactLevels; ++level)
            m_graphs.push_back(MapReader::BuildCompactGraph(m_manager->Facade(), m_iso, rect, level,
                                                            level == 0 ? nullptr : m_graphs.back().get()));
    }

    // The reference side of the comparison: the junction at this offset, read through the facade
    // at the graph's own level. The result may be null, which ExpectJunction takes as a junction
    // without roads.
    std::shared_ptr<CAdjacentBuffer> Read(const CompactGraph& graph, uint32_t offset) const
    {
        MapReader::CAdjacentBufferStart key;
        key.m_iso = m_iso;
        key.m_nOffset = static_cast<int32_t>(offset);
        key.m_nGraphLevel = graph.level;
        // Walkways are asked for too, since the comparison expects the same number of roads on
        // both sides.
        key.m_bExcludeWalkways = false;
        return AwaitRead(m_manager->Facade().GetAdjacentElementsOld(key, nullptr));
    }

    // Compares one junction in full. An ASSERT in here only leaves this method, so the caller has
    // to look at HasFatalFailure itself.
    void ExpectJunction(const CompactGraph& graph, uint32_t index) const
    {
        const CompactGraph::Node& node = graph.nodes[index];
        const std::string where = std::string(GetParam().name) + " level " + std::to_string(graph.level) +
                                  " junction " + std::to_string(node.offset);
        const std::shared_ptr<CAdjacentBuffer> junction = Read(graph, node.offset);
        const std::span<const CompactGraph::Entry> entries = graph.EntriesOf(index);
        // Must hold before the loop below, where one slot number indexes both the graph's entries
        // and the reader's roads.
        ASSERT_EQ(entries.size(), junction ? junction->GetRoadsCount() : 0) << where;
        if (!junction)
            return;
        // The position is compared only for a junction that has roads.
        if (junction->GetRoadsCount() > 0)
            EXPECT_EQ(node.Position(), junction->GetPosition()) << where;
        const CompactGraph::Link& link = graph.LinkOf(index);
        EXPECT_EQ(link.prohibitedOffset, junction->GetProhibitedOffset()) << where;
        EXPECT_EQ(link.upLevelOffset, junction->GetToUpLevelOffset()) << where;
        EXPECT_EQ(link.downLevelOffset, junction->GetToDownLevelOffset()) << where;
        EXPECT_EQ((node.flags & CompactGraph::kContinuesInOtherMap) != 0, junction->IsConnectedToOtherMap()) << where;
        EXPECT_EQ((node.flags & CompactGraph::kHasBans) != 0, junction->IsProhibited()) << where;
        // Counts the bans the map reader reports, for comparison with the number the graph keeps.
        size_t bansRead = 0;
        for (unsigned char slot = 0; slot < entries.size(); ++slot)
        {
            const std::string road = where + " road " + std::to_string(slot);
            const CompactGraph::Entry& entry = entries[slot];
            bool forward = false;
            bool backward = false;
            CGraphElement read;
            ASSERT_TRUE(junction->GetGraphElement(slot, forward, backward, false, read)) << road;
            ExpectSameElement(graph.ElementOf(index, entry), read, road);
            EXPECT_EQ(entry.OpenForward(), forward) << road;
            EXPECT_EQ(entry.OpenBackward(), backward) << road;
            EXPECT_EQ(graph.RareOf(entry).junctionLogistic, junction->GetLogisticOffset(slot)) << road;
            EXPECT_EQ(entry.to & CompactGraph::kOpenEnd, 0u) << road << " leads to no junction the graph holds";
            // An offset of zero or less means there are no bans to read. bansRead then stays 0, so
            // the check at the end demands that the graph keeps none either.
            if (link.prohibitedOffset <= 0)
                continue;
            // Bans are kept per road and direction, so a junction of three roads can add up to six
            // to bansRead.
            for (const bool inverse : {false, true})
            {
                const MapReader::ProhibitedManeuver::Ptr expected = AwaitRead(
                    m_manager->Facade().GetProhibitedManeuver(link.prohibitedOffset, m_iso, read.GetRoadId(), inverse));
                // A null answer and an empty road list both count as no ban.
                const bool any = expected && !expected->roadIds.empty();
                bansRead += any ? 1 : 0;
                const CompactGraph::Ban* kept = nullptr;
                for (const CompactGraph::Ban& ban : graph.BansOf(index))
                    kept = ban.road == read.m_nRoadOffset && ban.inverse == inverse ? &ban : kept;
                ASSERT_EQ(kept != nullptr, any) << road << (inverse ? " inverse" : "");
                if (!any)
                    continue;
                EXPECT_EQ(kept->maxSequenceLength, expected->maxSequenceLength) << road;
                // Fatal, because the loop below reads banRoads by the expected length.
                ASSERT_EQ(kept->roadCount, expected->roadIds.size()) << road;
                for (size_t i = 0; i < expected->roadIds.size(); ++i)
                {
                    // The bans share one array, each owning a consecutive run: firstRoad 10 with
                    // roadCount 3 means elements 10, 11 and 12.
                    const uint32_t stored = graph.banRoads[kept->firstRoad + i];
                    // An empty road id is stored as 0. Any other is stored as a bare offset, and
                    // the full id is made again from it with this map's m_iso.
                    if (expected->roadIds[i].IsEmpty())
                        EXPECT_EQ(stored, 0u) << road;
                    else
                        EXPECT_EQ(MapReader::CRoadIdImpl::Create(m_iso, stored, MapReader::Lod::FromNew(0)),
                                  expected->roadIds[i])
                            << road;
                }
            }
        }
        // Catches what the loop can't see: a kept ban whose road or direction matches nothing at
        // this junction was never looked up, but still makes this count too high.
        EXPECT_EQ(graph.BansOf(index).size(), bansRead) << where;
    }

    // Can be set in the initialiser because gtest sets the parameter before it constructs the
    // fixture.
    const Library::CIso m_iso{GetParam().code};
    // Indexed by level.
    std::vector<std::shared_ptr<const CompactGraph>> m_graphs;
};

TEST_P(CompactGraphExtractTest, EveryJunctionReadsAsTheMapReaderReadsIt)
{
    // Without this an empty graph would pass, as the loops would have nothing to compare.
    ASSERT_GT(m_graphs[0]->JunctionCount(), 0u);
    for (const std::shared_ptr<const CompactGraph>& graph : m_graphs)
    {
        for (uint32_t node = 0; node < graph->JunctionCount(); ++node)
        {
            ExpectJunction(*graph, node);
            // Stops at the first junction that fails fatally, instead of repeating a similar
            // failure for thousands more.
            if (HasFatalFailure())
                return;
        }
    }
}

// The levels hold each other's junctions: a search that climbs or descends finds its junction there.
TEST_P(CompactGraphExtractTest, TheLevelsLinkToJunctionsTheyHold)
{
    // Counts the links actually followed, in both directions.
    size_t links = 0;
    for (uint8_t level = 0; level < kCompactLevels; ++level)
    {
        const CompactGraph& graph = *m_graphs[level];
        for (uint32_t index = 0; index < graph.JunctionCount(); ++index)
        {
            const CompactGraph::Node& node = graph.nodes[index];
            const CompactGraph::Link& link = graph.LinkOf(index);
            // Looking up a junction's own offset must lead back to its index, so two junctions
            // sharing one offset would fail here.
            EXPECT_EQ(graph.Find(node.offset), index);
            // Zero or less means no link. The second condition keeps level + 1 within m_graphs.
            if (link.upLevelOffset > 0 && level + 1 < kCompactLevels)
            {
                ++links;
                EXPECT_TRUE(m_graphs[level + 1]->Find(static_cast<uint32_t>(link.upLevelOffset)))
                    << GetParam().name << " level " << int(level) << " junction " << node.offset << " up";
            }
            // Level 0 has no graph below it, so a down link there isn't followed.
            if (link.downLevelOffset > 0 && level > 0)
            {
                ++links;
                EXPECT_TRUE(m_graphs[level - 1]->Find(static_cast<uint32_t>(link.downLevelOffset)))
                    << GetParam().name << " level " << int(level) << " junction " << node.offset << " down";
            }
        }
        // Offset 0 stands for no junction, in keeping with the links, where 0 means there is none.
        EXPECT_FALSE(graph.Find(0));
    }
    // An extract in which no link was followed would otherwise pass without having tested
    // anything.
    EXPECT_GT(links, 0u);
}

// Names each instance after its extract; TestName is applied because gtest accepts only letters,
// digits and underscores there.
INSTANTIATE_TEST_SUITE_P(BuiltExtracts, CompactGraphExtractTest, ::testing::ValuesIn(MorvaTest::kBuiltExtracts),
                         [](const auto& info) { return MorvaTest::TestName(info.param.name); });
}  // namespace
