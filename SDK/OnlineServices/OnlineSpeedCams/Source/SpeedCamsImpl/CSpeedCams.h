#pragma once

// The update of the offline speed-camera database: asks the download server for the entity tag of the database
// file (HEAD, through the request gate), and when it differs from the tag of the installed copy downloads the
// file into "speedcams/_updated.dat" of the maps folder and has the map manager put it in place. The installed
// database is replaced only by a whole file that the database reader accepts; until then it stays in use. A
// successful update is not checked again for two check intervals.
//
//   std::unique_ptr<Online::ISDKOnlineSpeedCams> update =
//       Online::CreateOnlineSpeedCamsService(maps, Root::CSingleton<Library::CHttpDownloader>::ref());
//   update->CheckForUpdate();   // does nothing until the check is due

#include "OnlineServices/OnlineServices/Source/OnlineService/COnlineService.h"
#include "OnlineServices/OnlineSpeedCams/Source/SpeedCamsImpl/CSpeedCamsSettings.h"
#include "OnlineServices/OnlineSpeedCams/Source/SpeedCamsImpl/ISDKOnlineSpeedCams.h"

#include "Library/Source/Http/HttpDownloader/CHttpDownloadResult.h"
#include "Root/Source/String/CFilePath.h"

#include <functional>
#include <memory>

namespace Library
{
class CHttpDownloadTask;
class CHttpDownloader;
}  // namespace Library

namespace MapReader
{
class IMapManager;
}  // namespace MapReader

namespace Online
{
// The installed database as the update sees it: whether its file exists, and its replacement by a downloaded file
// (false, with the installed one kept, when the file is no sound database).
struct SpeedCamsDatabase
{
    std::function<bool()> exists;
    std::function<bool(const Root::CFilePath& downloaded)> replace;
};

class CSpeedCams final : public COnlineService, public ISDKOnlineSpeedCams
{
public:
    // Engine thread, after the online session and the settings store; both handed in outlive the service.
    CSpeedCams(SpeedCamsDatabase database, Library::CHttpDownloader& downloader, CSpeedCamsSettings settings);
    // Cancels a running download; the client cancels a pending check.
    ~CSpeedCams() override;

    void CheckForUpdate() override;
    void DownloadSpeedCamFile();
    // Neither a check nor a download is under way.
    bool IsIdle() const { return !m_pCheckRequest && !m_pDownloadTask; }

    // "speedcams/_updated.dat" of the maps folder.
    static Root::CFilePath TemporaryPath();

private:
    void OnTag(const Library::IHttpResponsePtr& response);
    void OnDownloaded(const Library::CHttpDownloadResult& result, const Library::AsyncTaskStatus& status);

    const SpeedCamsDatabase m_database;
    Library::CHttpDownloader& m_downloader;
    const CSpeedCamsSettings m_settings;
    Root::CString m_strPendingTag;
    Library::CHttpRequestPtr m_pCheckRequest;
    std::shared_ptr<Library::CHttpDownloadTask> m_pDownloadTask;
    // Completions of requests and downloads hold it weakly: one that comes after the service is gone is dropped.
    std::shared_ptr<CSpeedCams*> m_pAlive;
};

// Over the map manager's database, with the settings of the store; checks once at once.
std::unique_ptr<ISDKOnlineSpeedCams> CreateOnlineSpeedCamsService(MapReader::IMapManager& maps,
                                                                  Library::CHttpDownloader& downloader);
}  // namespace Online
