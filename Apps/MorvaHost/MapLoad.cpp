/*
 * Loads the offline maps with a short-lived listener on the manager's status signal, and picks the
 * first loaded map that is not the world overview. The listener is connected for the one load call
 * only, and what it prints depends on both the status and its text.
 */
#include "MorvaHost/MapLoad.h"

#include "Library/Source/App/CStorageFolders.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/MapSignals.h"
#include "PAL/Filesystem/CMorvaWritable.h"
#include "PAL/System/Sigslot.h"
#include "Root/Source/String/CFilePath.h"

#include <algorithm>
#include <cstdio>

namespace MorvaHost
{
namespace
{
class LoadReport final : public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    void OnStatus(const MapReader::MapLoadStatuses& statuses)
    {
        for (const auto& [status, text, streamed] : statuses)
        {
            // Tested first, because FileRefused also differs from Loaded and would otherwise be
            // printed as a map that was not loaded.
            if (status == MapReader::EMapReaderLoadStatus::FileRefused)
                std::printf("map %s\n", text.GetBuffer());
            else if (status != MapReader::EMapReaderLoadStatus::Loaded && !text.IsEmpty())
                std::printf("map not loaded: %s\n", text.GetBuffer());
        }
    }
};
}  // namespace

void LoadAvailableMaps(MapReader::IMapManager& manager)
{
    LoadReport report;
    // Connected before the load starts, so that statuses signalled during the call reach the
    // report.
    manager.m_signals.MapsLoadStatus.connect(&report, &LoadReport::OnStatus);
    manager.LoadOfflineMaps(Root::CFilePath(), {});
    report.disconnect_all();
}

std::optional<Library::CIso> FirstCountryMap(const MapReader::IMapManager& manager)
{
    const std::vector<Library::CIso> loaded = manager.GetLoadedMaps();
    const auto country = std::find_if(loaded.begin(), loaded.end(),
                                      [](const Library::CIso& iso) { return iso != Library::CIso("wcl"); });
    // Reached with no map at all as well as with "wcl" alone.
    if (country == loaded.end())
        return std::nullopt;
    return *country;
}

std::string NoMapLoaded()
{
    const Root::CFilePath folder =
        Library::CStorageFolders::GetPath(Library::CStorageFolders::PathMaps, Root::CFilePath());
    return "no country map is loaded from " +
           CMorvaWritable::realMorvaPath(folder.GetBuffer(), EPathDestination::Writable);
}
}  // namespace MorvaHost
