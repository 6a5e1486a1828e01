// Feeds arbitrary bytes to a country map as the rectangle index of each of its road-level files and as its area
// file, and queries a box from the input at every level of detail and in the area grid: every query ends with
// rectangles, no rectangle or an error, and never reads outside what the files hold.
#include "Fuzz/Support/RectangleIndexInput.h"

#include "Library/Source/Threading/LFThreadPool.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapReader/Source/MapReader/Tree/AreaVisibility.h"
#include "MapReader/Source/MapReader/Tree/LevelIndexReaders.h"
#include "MapReader/Source/MapReader/Tree/RectangleReaderCommon.h"
#include "Support/MapFixtures/TestMapServices.h"

#include <cstring>

namespace
{
namespace Input = MorvaFuzz::RectangleIndexInput;
namespace Common = MapReader::RectReaderCommon;

Library::LFThreadPool& Pool()
{
    static Library::LFThreadPool* pool = []
    {
        auto* started = new Library::LFThreadPool(Root::CString("Rectangle index fuzzer"), 2);
        started->TryCreate();
        return started;
    }();
    return *pool;
}

template <class T> void Settle(Library::CFuture<T> future)
{
    future.GetException();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < Input::kBytesAt)
        return 0;
    Input::Box box;
    std::memcpy(&box, data, sizeof(box));
    const Library::LONGRECT query(box.left, box.top, box.right, box.bottom);
    const bool united = (data[Input::kBoxSize] & 1) != 0;
    Input::WriteMap("maps", united, data + Input::kBytesAt, size - Input::kBytesAt);

    MorvaTest::TestMapServices services;
    auto map = std::make_shared<MapReader::CMMFMap>(services);
    if (!map->LoadMap("maps/deu.l2g", Library::CIso("deu"), CMapFile::ELoadFilter::OfflineOnly) ||
        map->LoadMapHeader() != EMapHeaderError::None)
        return 0;
    Library::LFThreadPool& pool = Pool();
    Settle(Common::GetLevel0Rects(map, query, united, pool));
    Settle(Common::GetLevel1Rects(map, query, united, pool));
    for (const int lod : {2, 3})
        Settle(Common::GetLevel23Rects(map, query, united, MapReader::Lod(lod), pool));

    const MapReader::AreaVisibility::Request request{2, query, Common::ExtractBBox(*map->GetMapHeader()),
                                                     map->GetIso()};
    Settle(map->GetMapFileInfo()->GetAreaHeader(2).Then(
        [request, &pool](Library::CFuture<CMapFileInfo::AreaHeaderPtr> header)
        { return MapReader::AreaVisibility::ReadCells(request, header.GetValue(), pool); },
        Library::InlineExecutor()));
    return 0;
}
