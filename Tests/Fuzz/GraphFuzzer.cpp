// Feeds arbitrary bytes to a country map as its routing graph, level 0 and the level of the input, and reads the
// junction, the prohibited-manoeuvre block and the border connections at the input's offsets: a junction is read
// whole or is absent, a block is read record by record within the file, a connection block within its bytes.
#include "Fuzz/Support/FuzzRoots.h"
#include "Fuzz/Support/GraphInput.h"

#include "MapReader/Source/MapReader/Graph/Connections.h"
#include "MapReader/Source/MapReader/Graph/GraphReader.h"
#include "MapReader/Source/MapReader/Graph/LxElementSource.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"
#include "Support/MapFixtures/FakeGraphElements.h"
#include "Support/MapFixtures/TestMapServices.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MorvaFuzz::GraphInput::TInput input;
    if (!MorvaFuzz::GraphInput::Decode(data, size, input))
        return 0;
    const MorvaFuzz::CFuzzRoots& roots = MorvaFuzz::CFuzzRoots::Get();
    roots.ClearWritable();
    MorvaFuzz::WriteFile(roots.Writable("maps/deu.l2g"), "roads");
    MorvaFuzz::WriteFile(roots.Writable("maps/deu.cof"), "side data");
    MorvaFuzz::WriteFile(roots.Writable("maps/deu.g0"), input.file, input.fileSize);
    const int level = input.level % 6;
    if (level != 0)
        MorvaFuzz::WriteFile(roots.Writable("maps/deu.g" + std::to_string(level)), input.file, input.fileSize);

    MorvaTest::TestMapServices services;
    auto map = std::make_shared<MapReader::CMMFMap>(services);
    if (!map->LoadMap("maps/deu.l2g", Library::CIso("deu"), CMapFile::ELoadFilter::OfflineOnly))
        return 0;
    services.m_maps["deu"] = map;
    MapReader::MapSignals signals;
    MapReader::CGraphReader reader;
    reader.Initialize(services, signals, std::make_shared<MorvaTest::FakeGraphElements>());

    MapReader::CAdjacentBufferStart key;
    key.m_iso = Library::CIso("deu");
    key.m_nOffset = input.junctionOffset;
    key.m_nGraphLevel = static_cast<uint8_t>(level);
    // Each answer is settled, whatever it holds.
    reader.GetAdjacentElements(key).GetException();
    // Above level 0 the roads are element records of the same bytes.
    if (level != 0)
    {
        MapReader::CGraphReader records;
        records.Initialize(services, signals, std::make_shared<MapReader::CLxElementSource>());
        records.GetAdjacentElements(key).GetException();
    }
    map->IsNotInterconectedLevel(static_cast<uint8_t>(level)).GetException();
    // The border junction at the position the junction offset spells, in a table loaded or scanned.
    const Library::LONGPOSITION_XYZ position(input.junctionOffset, input.blockOffset, 0);
    Library::CFuture<MapReader::GraphHeaderPtr> loaded = map->GetMapFileInfo()->GetGraphHeader();
    if (const MapReader::GraphHeaderPtr header = loaded.HasException() ? nullptr : loaded.GetValue())
    {
        MapReader::GetConnection(services, header, static_cast<uint8_t>(level), position).GetException();
        MapReader::LoadConnections(services, header, static_cast<uint8_t>(level)).GetException();
        MapReader::GetConnection(services, header, static_cast<uint8_t>(level), position).GetException();
    }
    const MapReader::CObjectId road = MapReader::CRoadIdImpl::Create(key.m_iso, 7, MapReader::Lod(0));
    for (const bool inverse : {false, true})
        reader.GetProhibitedManeuver(input.blockOffset, key.m_iso, road, inverse).GetException();
    return 0;
}
