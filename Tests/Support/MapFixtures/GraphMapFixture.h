#pragma once

#include "MapWriter/Graph/ConnectionBlock.h"
#include "MapWriter/Graph/GraphFile.h"
#include "MapWriter/Graph/GraphHeader.h"
#include "MapWriter/Header/MapHeader.h"
#include "Support/MapFixtures/FakeGraphElements.h"
#include "Support/MapFixtures/MapFolderFixture.h"

#include <map>
#include <memory>
#include <string>

namespace MorvaTest
{
// A map folder whose maps carry a routing graph: the writer's header, graph files by level and the road files
// the graph readers need beside them.
//
//   MapWriter::GraphFile g0 = GraphFileWithHeader();
//   const uint32_t junction = g0.Append(MapWriter::EncodeJunctionRecord(record));
//   auto map = BindGraphMap("deu", {{0, g0.Content()}});
class GraphMapFixture : public MapFolderFixture
{
protected:
    static MapWriter::GraphHeader FiveLevels()
    {
        MapWriter::GraphHeader header;
        header.levels.resize(5);
        return header;
    }
    static MapWriter::GraphFile GraphFileWithHeader(const MapWriter::GraphHeader& header = FiveLevels())
    {
        return MapWriter::GraphFile(MapWriter::EncodeGraphHeader(header));
    }
    // A level-0 graph file whose level holds the connection block, right behind the header.
    static MapWriter::GraphFile GraphFileWithConnections(uint8_t level, const MapWriter::ConnectionBlock& block)
    {
        MapWriter::GraphHeader header = FiveLevels();
        const MapWriter::Bytes bytes = MapWriter::EncodeConnectionBlock(block);
        const auto start = static_cast<int32_t>(MapWriter::EncodeGraphHeader(header).size());
        header.levels.at(level).connectionsStart = start;
        header.levels.at(level).connectionsEnd = start + static_cast<int32_t>(bytes.size());
        MapWriter::GraphFile file = GraphFileWithHeader(header);
        file.Append(bytes);
        return file;
    }
    // Files of the levels above 0 start with filler: no record sits at offset 0.
    static MapWriter::GraphFile UpperGraphFile() { return MapWriter::GraphFile(MapWriter::Bytes(16, 0)); }

    // Writes the map's graph files by level, its road files and a header with the given provider and features,
    // binds the map and lets the test's services find it.
    std::shared_ptr<MapReader::CMMFMap> BindGraphMap(const std::string& iso,
                                                     const std::map<int, MapWriter::Bytes>& graphs,
                                                     const std::string& provider = "x",
                                                     const std::string& features = "")
    {
        for (const auto& [level, bytes] : graphs)
            WriteMapFile(iso + ".g" + std::to_string(level), std::string(bytes.begin(), bytes.end()));
        WriteMapFile(iso + ".l2g", "roads");
        WriteMapFile(iso + ".cof", "side data");
        MapWriter::MapHeader header = m_mapHeader;
        header.text.country = iso;
        header.text.provider = provider;
        header.text.features = features;
        const MapWriter::Bytes encoded = MapWriter::EncodeMapHeader(header);
        WriteMapFile(iso + ".header", std::string(encoded.begin(), encoded.end()));
        std::shared_ptr<MapReader::CMMFMap> map = Bind(iso + ".l2g", iso.c_str());
        if (!map || map->LoadMapHeader() != EMapHeaderError::None)
            return nullptr;
        m_services.m_maps[iso] = map;
        return map;
    }

    const std::shared_ptr<FakeGraphElements> m_elements = std::make_shared<FakeGraphElements>();
    // The header of the maps bound next, but for their code, provider and features: their bounding box.
    MapWriter::MapHeader m_mapHeader;
};
}  // namespace MorvaTest
