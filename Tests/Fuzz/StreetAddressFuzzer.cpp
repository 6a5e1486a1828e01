// Loads a map whose street records (".nhn") or address points (".anh") are the input (Support/StreetAddressInput.h),
// and asks the details that read them: the street of the index, and the house number "16" on it. Each answers in
// time with a detail, none, or a failed future; nothing throws into the caller or reads past a file.
#include "Fuzz/Support/FuzzRoots.h"
#include "Fuzz/Support/StreetAddressInput.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MapManagerImpl/Internal/MapManagerImpl.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "Search/Source/Search/Geocoder/CDetailRequest.h"
#include "Search/Source/Search/Geocoder/CSearchResult.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CFullTextSearch.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CTrieSearchData.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/AddressPointParser.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/CDetailParser.h"

#include <chrono>
#include <cstdlib>
#include <memory>

namespace
{
using namespace std::chrono_literals;
const Library::CIso kMap("mco");

// Built on the first call and kept for the life of the process, so inputs share one manager. The
// roots and the thread pools are set up before the manager is created and initialised; keep that
// order.
MapReader::MapManagerImpl& Manager()
{
    static const std::shared_ptr<MapReader::MapManagerImpl> manager = []
    {
        MorvaFuzz::CFuzzRoots::Get();
        Library::CThreadPoolManager::Initialize();
        auto instance = MapReader::MapManagerImpl::Create();
        instance->Initialize();
        return instance;
    }();
    return *manager;
}

// Waits up to 20 seconds and never takes the value, so a future that ended in failure counts as an
// answer too. A timeout aborts, which turns a hanging parser into a finding.
template <class T> void Answered(Library::CFuture<T> future)
{
    if (future.WaitFor(20s) != Library::EFutureStatus::Ready)
        std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MapReader::MapManagerImpl& manager = Manager();
    const MorvaFuzz::CFuzzRoots& roots = MorvaFuzz::CFuzzRoots::Get();
    // The folder is written anew before each load, because the load reads what is there. A refused
    // load or a map of another type aborts: the input is meant to reach the detail parsers, not to
    // stop the map from opening.
    MapWriter::WriteMapFolder(roots.Writable("maps"), MorvaFuzz::WithInput(data, size));
    if (!manager.LoadOfflineMaps(Root::CFilePath("maps"), {kMap}))
        std::abort();
    auto map = std::dynamic_pointer_cast<const MapReader::CMMFMap>(manager.GetMap(kMap));
    if (!map)
        std::abort();
    // Taken in its own statement, since the map pointer is moved away in the call below and
    // argument order is unspecified. After that call the map is reached through the search data.
    std::shared_ptr<Library::CFile> file = map->GetFileHandle(MfpFtsFile);
    const Search::SearchMaps maps{Search::CFullTextSearch::Open(
        std::move(file), kMap,
        Search::CMapDataAccess(manager.Facade(), std::move(map), Library::CThreadPoolManager::CommonThreadPool()))};

    const uint32_t entry = MorvaFuzz::StreetAddressMap().streetEntry;
    auto id = std::make_shared<Search::COfflineSearchResultId>();
    id->m_type = Search::SearchData::Street;
    id->m_iso = kMap;
    id->m_entryIndex = entry;
    // The wait ends before the same entry is looked up in the data cache. The street object must
    // exist there even if its detail failed, as the house number request below needs it.
    Answered(Search::CDetailParser::Parse(Search::CDetailRequest(id), maps));
    const auto street = std::dynamic_pointer_cast<Search::CSearchStreet>(std::shared_ptr<Search::CTrieSearchData>(
        maps.front()->dataCache().getSearchType(Search::SearchData::Street, entry)));
    if (!street)
        std::abort();
    Answered(Search::CDetailParserAddressPoint::ParseAddressPoints(maps.front(), street, {Root::CString("16")}));
    // The manager outlives this call, so the map is unloaded to let the next input load under the
    // same code.
    manager.UnloadMaps({kMap});
    return 0;
}
