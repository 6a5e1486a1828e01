#pragma once

#include "Library/Source/Threading/LFThreadPool.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapWriter/Traffic/OpenLRReference.h"
#include "MapWriter/Traffic/TmcEventTable.h"
#include "Support/BuiltMaps/PictureMap.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/MapFixtures/MapManagerFixture.h"
#include "Traffic/Source/OpenLR/Decoder/OpenLRDecoder.h"
#include "Traffic/Source/Struct/TmcMessageParser.h"
#include "Traffic/Source/Struct/TrafficServices.h"
#include "Traffic/Source/Struct/TrafficTile.h"
#include "Traffic/Support/FakeTrafficEntries.h"

#include <memory>
#include <string>
#include <vector>

namespace MorvaTest
{
// A map picture built and loaded as the map "deu", the two pools of the traffic decoders, an event table and the
// services that hand them to the decoders.
class TrafficMapFixture : public MapManagerFixture
{
protected:
    void SetUp() override
    {
        MapManagerFixture::SetUp();
        ASSERT_TRUE(m_trafficPool.TryCreate());
        ASSERT_TRUE(m_commonPool.TryCreate());
    }
    void TearDown() override
    {
        m_trafficPool.TryInvalidateAndDestroy();
        m_commonPool.TryInvalidateAndDestroy();
        MapManagerFixture::TearDown();
    }

    void Load(const BuiltMaps::PictureMap& map, const std::string& code = "deu") { Load(map.build, code); }
    void Load(const MapBuilder::MapBuild& map, const std::string& code)
    {
        Write(map.folder);
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {Library::CIso(code.c_str())}));
    }

    // The record decoded as the traffic module decodes it; null when the decoder gives no location.
    std::shared_ptr<const OpenLR::CAbstractLocation> DecodeLocation(const Traffic::COpenLRData::Ptr& record)
    {
        const OpenLR::OpenLRDecoder decoder(m_manager->Facade(), *m_manager,
                                            {m_properties, m_trafficPool, m_commonPool});
        Library::CFuture<std::vector<OpenLR::OpenLRDecoder::OpenLRPreparedData>> prepared =
            decoder.DecodePrepare({record});
        if (!ResolvesInTime(prepared))
        {
            ADD_FAILURE() << "the decoder's preparation did not end";
            return nullptr;
        }
        Library::CFuture<OpenLR::CLocation::Ptr> decoded = decoder.Decode(prepared.GetValue().at(0));
        if (!ResolvesInTime(decoded))
        {
            ADD_FAILURE() << "the decoder did not end";
            return nullptr;
        }
        return std::dynamic_pointer_cast<const OpenLR::CAbstractLocation>(decoded.GetValue());
    }

    // The event table of the decoders, written as "data/tmce.xml" in the resources folder and read.
    void UseEvents(const MapWriter::TmcEventTable& table)
    {
        WriteFile("res/data/tmce.xml", MapWriter::EncodeTmcEventTable(table));
        m_pEvents = std::make_unique<Traffic::CTmcMessageParser>();
    }

    Traffic::TrafficServices Services()
    {
        return {m_manager->Facade(), *m_manager, *m_pEvents, m_entries, m_trafficPool, m_commonPool};
    }

    // Events 101 (A1: stationary traffic, info type 5) and 401 (C1: closed, info type 18, avoided).
    static MapWriter::TmcEventTable SampleEvents()
    {
        MapWriter::TmcEventTable table;
        table.events = {{101, "A1", false, 1, 1, "stationary traffic"},
                        {401, "C1", true, 2, 1, "closed"},
                        {70, "A9(10)", false, 3, 1, "speed"},
                        {124, "A9(70)", false, 4, 1, "speed"}};
        return table;
    }

    const OpenLR::COpenLRDecoderProperties m_properties{};
    Library::LFThreadPool m_trafficPool{"Traffic threadpool", 2};
    Library::LFThreadPool m_commonPool{"Test common threadpool", 4};
    FakeTrafficEntries m_entries;
    std::unique_ptr<Traffic::CTmcMessageParser> m_pEvents = std::make_unique<Traffic::CTmcMessageParser>();
};
}  // namespace MorvaTest
