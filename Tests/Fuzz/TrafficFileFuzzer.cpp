// Feeds arbitrary bytes to a country map as its traffic file: every location looked up by the ids its index
// records name, their chains and all elements at once come whole or fail with a read error; no read goes past the
// file and every element holds one orientation per road.
#include "Fuzz/Support/FuzzRoots.h"
#include "Library/Source/Async/InlineExecutor.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/Road/TrafficFileReader.h"
#include "Support/MapFixtures/TestMapServices.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{
namespace TrafficFileReader = MapReader::TrafficFileReader;

constexpr size_t kMaxLookups = 8;

// Only a read error may fail a query.
template <class T> T Settle(Library::CFuture<T> future)
{
    try
    {
        return future.GetValue();
    }
    catch (const Library::CFile::read_error&)
    {
        return T();
    }
}

void CheckWhole(const MapReader::CTrafficElement::Ptr& element)
{
    if (element && element->GetRoads().size() != element->GetOrientations().size())
        std::abort();
}

// The ids of the first index records the input holds, and two that no sorted index is likely to.
std::vector<uint32_t> IdsOf(const uint8_t* data, size_t size)
{
    std::vector<uint32_t> ids = {0, 0xFFFFFFFF};
    for (size_t at = TrafficFileReader::kHeaderSize; at + sizeof(uint32_t) <= size && ids.size() < kMaxLookups;
         at += TrafficFileReader::kRecordSize)
    {
        uint32_t id = 0;
        std::memcpy(&id, data + at, sizeof(id));
        ids.push_back(id);
    }
    return ids;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const MorvaFuzz::CFuzzRoots& roots = MorvaFuzz::CFuzzRoots::Get();
    MorvaFuzz::WriteFile(roots.Writable("maps/deu.l2g"), "level 2");
    MorvaFuzz::WriteFile(roots.Writable("maps/deu.traffic0"), data, size);
    MorvaTest::TestMapServices services;
    auto map = std::make_shared<MapReader::CMMFMap>(services);
    if (!map->LoadMap("maps/deu.l2g", Library::CIso("deu"), CMapFile::ELoadFilter::OfflineOnly))
        return 0;
    const std::shared_ptr<Library::CFile> file = map->GetFileHandle(MfpTrafficFile);
    Library::IExecutor& pool = Library::InlineExecutor();
    for (const uint32_t id : IdsOf(data, size))
    {
        CheckWhole(Settle(TrafficFileReader::GetElement(map->GetIso(), file, id, pool)));
        if (Settle(TrafficFileReader::GetTmcPathIds(file, id, 255, pool)).size() > 255)
            std::abort();
    }
    for (const MapReader::CTrafficElement::Ptr& element :
         Settle(TrafficFileReader::GetAllElements(map->GetIso(), file, pool)))
        CheckWhole(element);
    return 0;
}
