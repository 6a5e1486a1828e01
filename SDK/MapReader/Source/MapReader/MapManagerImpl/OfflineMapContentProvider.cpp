#include "MapReader/Source/MapReader/MapManagerImpl/OfflineMapContentProvider.h"

#include "Library/Source/App/CStorageFolders.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapReader/Source/MapReader/Map/MapFolderListing.h"
#include "MapReader/Source/MapReader/MapManagerImpl/Internal/ScopedThreadPoolLock.h"
#include "MapReader/Source/MapReader/MapManagerImpl/MapFolderScan.h"
#include "PAL/Filesystem/CScopedRootAbsence.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

namespace
{
using MapReader::EMapReaderLoadStatus;

const Library::CIso kWorldMap("wcl");

Root::CString NoLevel2File(const Root::CFilePath& level2)
{
    return Root::CString("there is no level-2 file ") + level2;
}

// The status of a map that did not load, logged.
MapReader::MapLoadStatuses::value_type Refusal(const Library::CIso& iso, EMapReaderLoadStatus status,
                                               const Root::CString& reason)
{
    MORVA_LOG(Error) << "Map " << iso << " not loaded: " << reason.GetBuffer();
    return {status, Root::CString(iso.GetText()) + ": " + reason, false};
}

// The folders of a map's files without its level-2 file, which the scan does not take for maps: said at the load,
// or nothing would.
MapReader::MapLoadStatuses WithoutLevel2(const Root::CFilePath& folder, const MapReader::TScanResult& scan)
{
    MapReader::MapLoadStatuses refusals;
    for (const auto& [iso, found] : scan.m_withoutLevel2)
    {
        const Root::CFilePath mapFolder = Root::CFilePath(folder).AddPath(found.m_relativeFolder);
        refusals.push_back(Refusal(iso, EMapReaderLoadStatus::FilesUnbound,
                                   NoLevel2File(MapReader::GetPathToISO(mapFolder, found.m_strFileCode))));
    }
    return refusals;
}

// A map with its files bound and its header read, or the step that refused it and why.
struct TBoundMap
{
    std::shared_ptr<const MapReader::CMMFMap> map;
    EMapReaderLoadStatus refusal = EMapReaderLoadStatus::Loaded;
    Root::CString reason;
    // Of a loaded map: its files that were refused or are missing (CMapFileInfo::CheckFiles).
    std::vector<std::string> fileProblems;
};

TBoundMap Bind(MapReader::IMapServices& services, const MapReader::TFoundMap& found, const Root::CFilePath& folder,
               const Library::CIso& iso, const Library::CIso& nameLanguage)
{
    // Binding looks for every kind of file the map may have, most of them absent.
    const MapReader::CScopedMapFolderListing listing(folder, found.m_names);
    const Root::CFilePath level2 = MapReader::GetPathToISO(folder, found.m_strFileCode);
    auto map = std::make_shared<MapReader::CMMFMap>(services);
    EMapReaderLoadStatus step = EMapReaderLoadStatus::FilesUnbound;
    try
    {
        if (!map->LoadMap(level2, iso, CMapFile::ELoadFilter::OfflineOnly))
            return {nullptr, step, NoLevel2File(level2), {}};
        step = EMapReaderLoadStatus::HeaderRefused;
        const EMapHeaderError error = map->LoadMapHeader();
        if (error == EMapHeaderError::NoSource)
            return {nullptr, step, map->GetMapFileInfo()->DescribeMissingFile(MfpLevel2File).c_str(), {}};
        if (error != EMapHeaderError::None)
            return {nullptr, step, DescribeMapHeaderError(error), {}};
        CMapLangPreference preference;
        preference.SetIso(iso);
        preference.SetLangIso(nameLanguage);
        map->InitMapLangTable(preference);
        // Readers that may not wait for a table find it read before the map is shared.
        map->PreloadMultilangTables();
        std::vector<std::string> problems = map->GetMapFileInfo()->CheckFiles();
        return {std::move(map), EMapReaderLoadStatus::Loaded, Root::CString(), std::move(problems)};
    }
    catch (const std::exception& error)
    {
        return {nullptr, step, error.what(), {}};
    }
}
}  // namespace

namespace MapReader
{
bool OfflineMapContentProvider::LoadMaps(const std::vector<Library::CIso>& codes)
{
    std::vector<Library::CIso> withWorld = codes;
    if (std::find(withWorld.begin(), withWorld.end(), kWorldMap) == withWorld.end())
        withWorld.push_back(kWorldMap);
    return LoadMaps(Library::CStorageFolders::GetPath(Library::CStorageFolders::PathMaps, Root::CFilePath()),
                    withWorld);
}

bool OfflineMapContentProvider::LoadMaps(const Root::CFilePath& folder, const std::vector<Library::CIso>& codes)
{
    if (codes.empty())
    {
        // Nothing to load; a folder of a map's files that no load can bind is said all the same.
        const MapLoadStatuses refusals = WithoutLevel2(folder, ScanMapFiles(folder, EScanFilter::Offline));
        if (!refusals.empty())
            m_signals.MapsLoadStatus.emit(refusals);
        return false;
    }
    MapLoadFailures failures;
    MapList loaded;
    MapLoadStatuses refusals;
    MapLoadStatuses fileRefusals;
    {
        const CScopedThreadPoolLock pools;
        // Every file the load looks for lies below the folder: a read-only root without it is asked only once.
        const CScopedRootAbsence absence(folder.GetBuffer());
        // The scan lists the folders of the maps to bind, whose binding then asks that listing.
        std::vector<Library::CIso> unloaded;
        std::copy_if(codes.begin(), codes.end(), std::back_inserter(unloaded),
                     [this](const Library::CIso& iso) { return !IsLoaded(iso); });
        const TScanResult scan = ScanMapFiles(folder, EScanFilter::Offline, unloaded);
        if (!scan.m_supersededRegions.empty())
            m_signals.MapsLoadFailed.emit(scan.m_supersededRegions);
        if (!scan.m_strSuperseded.IsEmpty())
            m_signals.MapsLoadStatus.emit({{EMapReaderLoadStatus::Superseded, scan.m_strSuperseded, false}});
        refusals = WithoutLevel2(folder, scan);

        for (const Library::CIso& iso : codes)
        {
            const auto found = scan.m_maps.find(iso);
            if (found == scan.m_maps.end())
            {
                failures.emplace_back(iso, EMapReaderLoadStatus::NotFound, false);
                continue;
            }
            if (IsLoaded(iso))
                continue;
            const Root::CFilePath mapFolder = Root::CFilePath(folder).AddPath(found->second.m_relativeFolder);
            const TBoundMap bound = Bind(m_services, found->second, mapFolder, iso, m_nameLanguage);
            if (!bound.map)
            {
                failures.emplace_back(iso, bound.refusal, false);
                refusals.push_back(Refusal(iso, bound.refusal, bound.reason));
                continue;
            }
            if (!found->second.m_countryIso.IsEmpty())
            {
                std::unique_lock lock(m_regionsMutex);
                m_regionToCountry[iso] = found->second.m_countryIso;
            }
            Publish(bound.map);
            loaded.emplace_back(iso, false);
            for (const std::string& problem : bound.fileProblems)
            {
                MORVA_LOG(Error) << "Map " << iso << " loaded, but " << problem;
                fileRefusals.emplace_back(EMapReaderLoadStatus::FileRefused,
                                          Root::CString(iso.GetText()) + ": " + problem.c_str(), false);
            }
        }
    }
    m_signals.MapsLoadFailed.emit(failures);
    m_signals.MapsLoaded.emit(loaded);
    MapLoadStatuses statuses;
    if (!loaded.empty())
        statuses.emplace_back(EMapReaderLoadStatus::Loaded, Root::CString(), false);
    statuses.insert(statuses.end(), refusals.begin(), refusals.end());
    statuses.insert(statuses.end(), fileRefusals.begin(), fileRefusals.end());
    if (!statuses.empty())
        m_signals.MapsLoadStatus.emit(statuses);
    return !loaded.empty();
}

std::vector<Library::CIso> OfflineMapContentProvider::GetAvailableMaps(const Root::CFilePath& folder) const
{
    std::vector<Library::CIso> codes;
    for (const auto& [iso, found] : ScanMapFiles(folder, EScanFilter::Offline).m_maps)
        codes.push_back(iso);
    // In code order, not the scan's: that follows the file system's listing, and so would every load and list.
    std::sort(codes.begin(), codes.end());
    return codes;
}

Library::CIso OfflineMapContentProvider::GetRegionCountryIso(const Library::CIso& iso) const
{
    std::shared_lock lock(m_regionsMutex);
    const auto found = m_regionToCountry.find(iso);
    return found == m_regionToCountry.end() ? iso : found->second;
}
}  // namespace MapReader
