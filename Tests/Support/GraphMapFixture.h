#pragma once

#include "MapReader/Source/MapReader/Graph/GraphElementSource.h"
#include "MapReader/Source/MapReader/Map/AttributeMask.h"
#include "MapWriter/Graph/GraphFile.h"
#include "MapWriter/Graph/GraphHeader.h"
#include "MapWriter/Header/MapHeader.h"
#include "Support/MapFolderFixture.h"

#include <map>
#include <memory>
#include <set>
#include <string>

namespace MorvaTest
{
// Element records stand for themselves in graph tests: the element of offset o is road o, running from the
// junction position (o, 1) to (o, 2), open in its direction unless reversed. Offsets in m_absent give no element,
// those in m_failing a failed read, those in m_walkways a walkway.
class FakeGraphElements : public MapReader::IGraphElementSource
{
public:
    Library::CFuture<MapReader::GraphElementInfoPtr> GetElement(const std::shared_ptr<const MapReader::CMMFMap>&,
                                                                uint8_t, uint32_t offset, bool reversed,
                                                                bool extraByte) override
    {
        ++m_nCalls;
        m_bExtraByteAsked = m_bExtraByteAsked || extraByte;
        if (m_failing.count(offset) != 0)
            return Library::MakeExceptionalFuture<MapReader::GraphElementInfoPtr>(
                std::make_exception_ptr(std::runtime_error("element read failed")));
        if (m_absent.count(offset) != 0)
            return Library::MakeReadyFuture(MapReader::GraphElementInfoPtr());
        auto info = std::make_shared<MapReader::GraphElementInfo>();
        info->element.m_nRoadOffset = offset;
        info->element.m_nLevelAndFlags = 0xE0;
        info->element.SetFromPosition({static_cast<int32_t>(offset), 1, 0});
        info->element.SetToPosition({static_cast<int32_t>(offset), 2, 0});
        info->element.m_attributes.SetMask(&MapReader::CAttributeMask::defNewRoadAttributeMask);
        info->element.m_attributes.SetAttribute2(0, 0);
        if (m_walkways.count(offset) != 0)
            info->element.m_attributes.SetAttributeValue(MapReader::Walkway, 1);
        info->directionPos = reversed ? 0 : 1;
        info->directionNeg = 1;
        info->adjacentLogisticOffset = offset + 1;
        return Library::MakeReadyFuture(info);
    }

    std::set<uint32_t> m_absent;
    std::set<uint32_t> m_failing;
    std::set<uint32_t> m_walkways;
    bool m_bExtraByteAsked = false;
    int m_nCalls = 0;
};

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
        MapWriter::MapHeader header;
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
};
}  // namespace MorvaTest
