#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "MapWriter/Traffic/TmcEventTable.h"
#include "Support/Library/CountryCodes.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/MapFixtures/RoadMapFixture.h"
#include "Traffic/Source/Struct/TmcMessageParser.h"
#include "Traffic/Source/Struct/TrafficServices.h"
#include "Traffic/Source/Tmc/TmcProcessor.h"
#include "Traffic/Support/FakeTrafficEntries.h"

#include <memory>
#include <vector>

namespace MorvaTest
{
namespace TmcSquare
{
using Points = std::vector<Library::LONGPOSITION>;

// D01+12345 with direction bit: TMC country 13, table 1, location 12345.
constexpr uint32_t kChain = 0x1D013039;
constexpr uint32_t kAfterChain = 0x1D01303A;  // the chain's next location: its last road only
constexpr uint32_t kRing = 0x1D01303B;
constexpr uint32_t kNowhere = 0x1D01303C;  // a location without roads
inline const Traffic::TileId kTile(7, kGermany);

// Four roads around a square, joined end to start: A-B, B-C, C-D, D-A; the first three make a chain. The map's
// traffic file holds the locations above over them.
inline const Points kCorners = {{100000, 4100000}, {100100, 4100000}, {100100, 4100100}, {100000, 4100100}};

RoadMaps::RoadMap SquareMap();
}  // namespace TmcSquare

// The square map loaded as "deu", an event table that maps TMC country 13, table 1 to it (events 101, stationary
// traffic, and 401, closed and avoided), one pool for every traffic step and the entries a test puts.
class TmcSquareFixture : public RoadMapFixture
{
protected:
    void SetUp() override
    {
        RoadMapFixture::SetUp();
        ASSERT_TRUE(m_pool.TryCreate());
        MapWriter::TmcEventTable table;
        table.events = {{101, "A1", false, 1, 1, "stationary traffic"}, {401, "C1", true, 2, 1, "closed"}};
        table.countries[13][1] = "deu";
        WriteFile("res/data/tmce.xml", MapWriter::EncodeTmcEventTable(table));
        m_pEvents = std::make_unique<Traffic::CTmcMessageParser>();
        Load(TmcSquare::SquareMap());
    }
    void TearDown() override
    {
        m_pool.TryInvalidateAndDestroy();
        RoadMapFixture::TearDown();
    }

    Traffic::TrafficServices Services()
    {
        return {m_manager->Facade(), *m_manager, *m_pEvents, m_entries, m_pool, m_pool};
    }

    static TmcProcessor::MessagePtr Message(uint32_t location, uint16_t event = 101,
                                            const Traffic::TileId& tile = TmcSquare::kTile)
    {
        auto message = std::make_shared<Traffic::CTmcMessage>(tile, kGermany);
        Traffic::CTmcMessageParser::SetLocation(*message, location);
        message->m_nEventCode = event;
        message->m_nExtent = 1;
        return message;
    }

    TmcProcessor::EntryPtr Decode(const TmcProcessor::MessagePtr& message)
    {
        return TakeInTime(TmcProcessor::Decode(Services(), message));
    }

    MapReader::CTmcRoads Roads(uint32_t location)
    {
        MapReader::ISDKMapReader& reader = m_manager->Facade();
        return TakeInTime(reader.GetRoadsForTmcFast(reader.RoadIdFromTmc(kGermany, location)));
    }


    Library::LFThreadPool m_pool{"Traffic threadpool", 2};
    FakeTrafficEntries m_entries;
    std::unique_ptr<Traffic::CTmcMessageParser> m_pEvents;
};

}  // namespace MorvaTest
