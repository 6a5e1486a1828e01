#pragma once

#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "Support/Engine/EngineFixture.h"
#include "Support/RoutingGraph/DecodedRoadGraph.h"
#include "Support/Traffic/MonacoReferences.h"

#include <gtest/gtest.h>

#include <utility>

namespace MorvaTest
{
// The map the builder makes of the Monaco extract (Data/osm), loaded as "mco" into the engine (with the modules the
// fixture asks for), and its level-0 routing graph decoded from every junction of the map.
class MonacoGraphFixture : public MorvaTest::EngineFixture
{
protected:
    explicit MonacoGraphFixture(Context::EngineOptions options = {.modules = {}}) : EngineFixture(std::move(options)) {}

    void SetUp() override
    {
        MorvaTest::EngineFixture::SetUp();
        const MapBuilder::MapBuild& monaco = MorvaTest::Monaco().build;
        Write(monaco.folder);
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {Library::CIso("mco")}));
        // The same map for every test: the first test of the process decodes it, and each test gets a copy.
        static const MorvaTest::RoutingGraph::DecodedRoadGraph decoded = MorvaTest::RoutingGraph::DecodeLevel0(
            m_manager->Facade(), {{Library::CIso("mco"), monaco.junctionOffsets[0]}});
        m_graph = decoded;
    }

    MorvaTest::RoutingGraph::DecodedRoadGraph m_graph;
};
}  // namespace MorvaTest
