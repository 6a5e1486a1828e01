// Feeds arbitrary bytes to a country map as its level-0 road file and its level-0 area file: the level and area
// headers and the rectangle headers read from them are taken whole or refused, never read past their tables.
#include "Fuzz/Support/FuzzRoots.h"

#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "Support/MapFixtures/TestMapServices.h"

#include <cstring>

namespace
{
// Settles a future, whatever it holds.
template <class T>
void Settle(Library::CFuture<T> future)
{
    future.GetException();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const MorvaFuzz::CFuzzRoots& roots = MorvaFuzz::CFuzzRoots::Get();
    MorvaFuzz::WriteFile(roots.Writable("maps/deu.l2g"), "level 2");
    MorvaFuzz::WriteFile(roots.Writable("maps/deu.lv0"), data, size);
    MorvaFuzz::WriteFile(roots.Writable("maps/deu.ar0"), data, size);
    MorvaTest::TestMapServices services;
    MapReader::CMMFMap map(services);
    if (!map.LoadMap("maps/deu.l2g", Library::CIso("deu"), CMapFile::ELoadFilter::OfflineOnly))
        return 0;
    Settle(map.GetMapFileInfo()->GetLvlHeader(0));
    Settle(map.GetMapFileInfo()->GetAreaHeader(0));

    // Rectangles where written level files put the first one, right behind the level header, and where the
    // input's first word points.
    int32_t pointed = 0;
    if (size >= sizeof(pointed))
        std::memcpy(&pointed, data, sizeof(pointed));
    for (const int32_t position : {16, pointed})
    {
        for (const auto type : {MapReader::CMMFMap::RoadLevelRectangle, MapReader::CMMFMap::AreaRectangleType})
        {
            Settle(map.ReadRectangleHeader(position, MapReader::Lod(2), false, type));
            RectangleHandle handle;
            map.ReadRectangleHeader(&handle, position, 0, type);
        }
    }
    return 0;
}
