#pragma once

// The owner of the installed online-map version: its content-root URL (below which the server offers the
// version's map list "maps", header list "info" and chunks), the preparation of a newer version beside the
// installed one, its installation, the list of the installed online maps and the removal of everything they
// left on disk; and the two process-wide switches of streaming and of the online input and output trace.
//
//   Library::COnlineMapManager& maps = Root::CDeletableBaseObjectSingleton<Library::COnlineMapManager>::ref();
//   maps.SetVersionScheduling({engineDispatcher, pool});             // the engine context, at start-up
//   maps.EnableStreaming(true);
//   maps.PrepareForVersion(offeredRoot, [](bool prepared) { ... });   // the callback runs on the engine thread
//   if (maps.PreparedForNewVersion()) { maps.DeleteCachedMaps(); maps.SwitchToNewVersion(); }
//   std::vector<Library::COnlineMapManager::TOnlineLocalMapInfo> list;
//   maps.GetAvailableOnlineMapsList(list);

#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Debug/CStatOnline.h"
#include "Library/Source/Http/HttpClient/HttpClient.h"
#include "Root/Source/Base/CBaseObject.h"
#include "Root/Source/Base/CDeletableBaseObjectSingleton.h"
#include "Root/Source/Containers/CArray.h"
#include "Root/Source/String/CFilePath.h"
#include "Root/Source/String/CString.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace Library
{
class CDispatcher;
class IExecutor;

class COnlineMapManager : public Root::CBaseObject,
                          public Root::CDeletableBaseObjectSingleton<COnlineMapManager>,
                          public CHttpClient
{
    DECLARE_CLASS(Library::COnlineMapManager)

public:
    // One installed online map.
    struct TOnlineLocalMapInfo
    {
        CIso m_iso;                        // the first three characters of the map name
        Root::CFilePath m_pathFolder;      // maps storage folder / map name
        Root::CFilePath m_pathMainFile;    // m_pathFolder / (the first three characters + ".l2g")
        std::vector<uint8_t> m_vecHeader;  // the map's 456-byte header block, not interpreted here
    };

    // What a preparation runs on: the engine thread that sends its requests and answers its callback, and the
    // pool that writes its files. Both outlive the manager.
    struct TVersionScheduling
    {
        CDispatcher& engine;
        IExecutor& pool;
    };

    // Streaming off, logging on, the installed root from the settings store.
    COnlineMapManager();

    // Handed in by the engine context at start-up; until then a preparation sends nothing.
    void SetVersionScheduling(const TVersionScheduling& scheduling);

    // "?" and six digits, fresh for each request.
    Root::CString GetUniqueSuffix();
    // "online", without a dot.
    static const Root::CString& GetCachedFileExtension();
    // A copy: chunk requests read it on the pool's worker while a switch may replace it.
    Root::CString GetCurrentContentRootUrl() const;
    // The content root the engine is configured to stream from; empty when no online-map service is configured.
    Root::CString GetConfiguredContentRootUrl() const;
    void SetConfiguredContentRootUrl(const Root::CString& contentRoot);

    // Fetches the map list and the header list of the version at contentRoot into "maps.ready" and
    // "info.ready" and records the root as available; returns at once. callback runs once, later, on the engine
    // thread: true when the version is prepared. Before the scheduling is handed in, or without a running engine
    // thread, nothing is sent and callback never runs.
    void PrepareForVersion(const Root::CString& contentRoot, std::function<void(bool)> callback);
    bool PreparedForNewVersion() const;
    // "maps" and "info" are installed and "maps" carries a valid version header.
    static bool HasValidVersion();
    // The version text of a map list file (it begins with "OM 1.0"); empty when missing or not valid.
    static Root::CString GetOnlineMapsVersion(const Root::CFilePath& listFile);
    // Installs the prepared version, waiting for a preparation that is writing its files. False, dropping the
    // preparation, when its files are not both there; false, logged, with the installed version and the
    // preparation as they were, when the files cannot be moved into place.
    bool SwitchToNewVersion();

    void EnableStreaming(bool enable) { m_bStreamingEnabled = enable; }
    bool IsStreamingEnabled() const { return m_bStreamingEnabled; }
    // The trace switch of the online statistics: it is one for the process.
    void SetLogEnabled(bool enable) { CStatOnline::SetTraceEnabled(enable); }
    bool IsLogEnabled() const { return CStatOnline::IsTraceEnabled(); }

    // Loads the headers of "info" and appends a record per entry of "maps"; true when the whole list was read.
    // Records read before a failure stay appended.
    bool GetAvailableOnlineMapsList(std::vector<TOnlineLocalMapInfo>& maps);
    // Deletes every cache file, "maps" and "info", then the map folders left empty; the prepared files stay.
    void DeleteCachedMaps();
    // Appends every file with the extension "online" (any case) below folder, skipping folders named ".*".
    static void GetOnlineFilePaths(const Root::CFilePath& folder, Root::CArray<Root::CFilePath>& files);
    // Deletes the files, with the chunk cache stopped meanwhile when it holds files open.
    static void EraseFiles(const Root::CArray<Root::CFilePath>& files);
    // Removes each direct subfolder whose files hold no byte.
    static void EraseEmptyFolders(const Root::CFilePath& folder);
    // Bytes of the cache files below the maps storage folder.
    static uint32_t GetSize();
    static uint32_t GetSize(const Root::CArray<Root::CFilePath>& files);

private:
    // A file of the maps storage folder.
    static Root::CFilePath MapsPath(const char* name);
    // Writes the ready files of two answered requests; false when either failed or the list is not valid.
    static bool StorePreparedVersion(const Root::CString& contentRoot, const TAsyncResponse& maps,
                                     const TAsyncResponse& info);
    // Moves the ready files over the installed ones; false, with every file as it was, when a move fails.
    static bool InstallPreparedFiles();

    // Held while a preparation writes the ready files and while a switch installs them, so that a switch never
    // takes a half-written version. Static: a preparation may end after the manager is gone.
    static std::mutex ms_hVersionFilesAccess;
    // Also guards the scheduling, which a preparation on any thread reads.
    mutable std::mutex m_hContentRootAccess;
    std::optional<TVersionScheduling> m_versionScheduling;
    Root::CString m_strContentRootUrl;
    Root::CString m_strConfiguredRootUrl;
    std::atomic<bool> m_bStreamingEnabled{false};
};
}  // namespace Library
