#include "OnlineServices/OnlineSpeedCams/Source/SpeedCamsImpl/CSpeedCams.h"

#include "MapReader/Source/MapReader/Facade/IMapManager.h"

#include "Library/Source/App/CSettings.h"
#include "Library/Source/App/CStorageFolders.h"
#include "Library/Source/File/CFile.h"
#include "Library/Source/Http/HttpDownloader/CHttpDownloadTask.h"
#include "Library/Source/Http/HttpDownloader/CHttpDownloader.h"
#include "PAL/System/CLowTime.h"
#include "Root/Source/Base/CSingleton.h"
#include "Root/Source/String/CStringConversion.h"

#include <utility>

namespace Online
{
namespace
{
Library::CSettings& Store()
{
    return Root::CSingleton<Library::CSettings>::ref();
}
}  // namespace

CSpeedCams::CSpeedCams(SpeedCamsDatabase database, Library::CHttpDownloader& downloader, CSpeedCamsSettings settings)
    : COnlineService(/*bNeedsSession=*/true), m_database(std::move(database)), m_downloader(downloader),
      m_settings(std::move(settings)), m_pAlive(std::make_shared<CSpeedCams*>(this))
{
}

CSpeedCams::~CSpeedCams()
{
    if (m_pDownloadTask)
        m_pDownloadTask->Cancel();
    CancelAllRequests();
}

Root::CFilePath CSpeedCams::TemporaryPath()
{
    return Library::CStorageFolders::GetPath(Library::CStorageFolders::PathMaps, Root::CFilePath()) / "speedcams" /
           "_updated.dat";
}

void CSpeedCams::CheckForUpdate()
{
    if (!m_database.exists())
    {
        // Due at once, and any tag differs.
        Store()[Library::OnlineSpeedcamTag] = Root::CString();
        Store()[Library::OnlineSpeedcamCheckTimestamp] = Root::CString();
    }
    const uint32_t stored = Root::CStringConversion::ToUInt(Store()[Library::OnlineSpeedcamCheckTimestamp]);
    if (m_settings.m_dwCheckInterval + stored > CLowTime::TimeGetCurrentTime())
        return;
    if (m_pCheckRequest)
    {
        Library::CHttpRequest::Cancel(m_pCheckRequest);
        m_pCheckRequest.reset();
    }
    if (m_pDownloadTask)
    {
        m_pDownloadTask->Cancel();
        m_pDownloadTask.reset();
    }
    std::weak_ptr<CSpeedCams*> alive = m_pAlive;
    m_pCheckRequest = Library::CHttpRequest::Create(m_settings.m_strSpeedCamerasUrl, Library::CHttpRequest::HEAD,
                                                    [alive](Library::IHttpResponsePtr response)
                                                    {
                                                        if (const std::shared_ptr<CSpeedCams*> self = alive.lock())
                                                            (*self)->OnTag(response);
                                                    });
    if (AddRequest(m_pCheckRequest, Normal) == RefusedRequest)
        m_pCheckRequest.reset();
}

void CSpeedCams::OnTag(const Library::IHttpResponsePtr& response)
{
    m_pCheckRequest.reset();
    if (!response || !response->IsSuccess())
        return;
    Root::CString tag = response->GetHeaderVariable("ETag");
    if (tag.IsEmpty())
        tag = response->GetHeaderVariable("Etag");
    if (tag.IsEmpty())
        return;
    if (Root::CString(Store()[Library::OnlineSpeedcamTag]).CompareNoCase(tag) == 0)
        return;
    m_strPendingTag = tag;
    DownloadSpeedCamFile();
}

void CSpeedCams::DownloadSpeedCamFile()
{
    const Root::CFilePath temporary = TemporaryPath();
    Library::CFile::Remove(temporary);
    m_pDownloadTask = m_downloader.CreateDownload(m_settings.m_strSpeedCamerasUrl, temporary,
                                                  Library::CHttpDownloader::InvalidDownloadGroup);
    std::weak_ptr<CSpeedCams*> alive = m_pAlive;
    m_pDownloadTask->RunWithCompletion(
        [alive](const Library::CHttpDownloadResult& result, const Library::AsyncTaskStatus& status)
        {
            if (const std::shared_ptr<CSpeedCams*> self = alive.lock())
                (*self)->OnDownloaded(result, status);
        },
        Library::ECallbackContext::Dispatcher);
}

void CSpeedCams::OnDownloaded(const Library::CHttpDownloadResult& result, const Library::AsyncTaskStatus& status)
{
    const std::shared_ptr<Library::CHttpDownloadTask> task = std::move(m_pDownloadTask);
    if (!status.IsSuccess() || result.m_eResult != Library::CHttpDownloadResult::Downloaded || result.m_nErrorCode != 0)
    {
        // The part received goes with the task; the installed database stays in use.
        task->Cancel();
        return;
    }
    task->CloseDownload();
    const Root::CFilePath temporary = TemporaryPath();
    // A file the database reader refuses installs nothing and stores nothing, so the next check downloads again.
    const bool bReplaced = m_database.replace(temporary);
    Library::CFile::Remove(temporary);
    if (!bReplaced)
        return;
    Store()[Library::OnlineSpeedcamTag] = m_strPendingTag;
    m_strPendingTag = Root::CString();
    Store()[Library::OnlineSpeedcamCheckTimestamp] =
        Root::CStringConversion::ToString<unsigned int>(CLowTime::TimeGetCurrentTime() + m_settings.m_dwCheckInterval);
}

std::unique_ptr<ISDKOnlineSpeedCams> CreateOnlineSpeedCamsService(MapReader::IMapManager& maps,
                                                                  Library::CHttpDownloader& downloader)
{
    SpeedCamsDatabase database{[&maps] { return maps.SpeedCamerasDBExist(); },
                               [&maps](const Root::CFilePath& downloaded)
                               { return maps.UpdateSpeedCamerasDB(downloaded); }};
    auto service = std::make_unique<CSpeedCams>(std::move(database), downloader, CSpeedCamsSettings::Load());
    service->CheckForUpdate();
    return service;
}
}  // namespace Online
