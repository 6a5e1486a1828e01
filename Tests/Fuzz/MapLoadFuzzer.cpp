// Loads, through the map manager, a map folder whose header is the input, as its ".header" file and at the start of
// its level-2 file: the map is loaded, or refused and reported in MapsLoadFailed with a reason in MapsLoadStatus;
// nothing throws out of the load, and the map loaded beside it at the start stays loaded and readable.
#include "Fuzz/Support/FuzzRoots.h"

#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MapManagerImpl/Internal/MapManagerImpl.h"
#include "MapWriter/Container/MapFileWriter.h"
#include "Support/WriterFixtures/CountryMapFolder.h"

#include <cstdlib>
#include <vector>

namespace
{
const Library::CIso kFuzzed("deu");
const Library::CIso kBeside("aut");

// What the last load said about the fuzzed map.
struct CLoadReports : sigslot::has_slots<sigslot::multi_threaded_local>
{
    void OnLoadFailed(const MapReader::MapLoadFailures& failures)
    {
        for (const auto& [iso, status, streamed] : failures)
            m_bFailed = m_bFailed || iso == kFuzzed;
    }
    void OnLoadStatus(const MapReader::MapLoadStatuses& statuses)
    {
        // A loaded map reports the files it refused too; only the other statuses say why a map was refused.
        for (const auto& [status, text, streamed] : statuses)
            m_bReason = m_bReason || (status != MapReader::EMapReaderLoadStatus::FileRefused &&
                                      text.StartsWith(Root::CString(kFuzzed.GetText()) + ": "));
    }

    void Forget()
    {
        m_bFailed = false;
        m_bReason = false;
    }

    bool m_bFailed = false;
    bool m_bReason = false;
};

MapReader::MapManagerImpl& Manager(CLoadReports& reports)
{
    static const std::shared_ptr<MapReader::MapManagerImpl> manager = [&reports]
    {
        const MorvaFuzz::CFuzzRoots& roots = MorvaFuzz::CFuzzRoots::Get();
        MapWriter::WriteMapFolder(roots.Writable("maps"), MorvaTest::CountryMapFolder(kBeside.GetText()));
        auto instance = MapReader::MapManagerImpl::Create();
        instance->Initialize();
        instance->m_signals.MapsLoadFailed.connect(&reports, &CLoadReports::OnLoadFailed);
        instance->m_signals.MapsLoadStatus.connect(&reports, &CLoadReports::OnLoadStatus);
        if (!instance->LoadOfflineMaps(Root::CFilePath("maps"), {kBeside}))
            std::abort();
        return instance;
    }();
    return *manager;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CLoadReports reports;
    MapReader::MapManagerImpl& manager = Manager(reports);
    const MorvaFuzz::CFuzzRoots& roots = MorvaFuzz::CFuzzRoots::Get();
    const MapWriter::Bytes header(data, data + size);
    MorvaFuzz::WriteFile(roots.Writable("maps/deu.x.2018.06/deu.header"), data, size);
    const MapWriter::Bytes level2 = MapWriter::MapFileWriter(MapWriter::EMapFileTag::Map1, 4096).SetContent(header).Build();
    MorvaFuzz::WriteFile(roots.Writable("maps/deu.x.2018.06/deu.l2g"), level2.data(), level2.size());

    reports.Forget();
    manager.LoadOfflineMaps(Root::CFilePath("maps"), {kFuzzed});

    const bool loaded = manager.IsLoaded(kFuzzed);
    if (loaded == reports.m_bFailed || loaded == reports.m_bReason)
        std::abort();
    const std::shared_ptr<const MapReader::CMMFMap> beside = manager.GetMMFMap(kBeside);
    if (!beside || !beside->GetFileHandle(MfpLevel2File))
        std::abort();
    manager.UnloadMaps({kFuzzed});
    return 0;
}
