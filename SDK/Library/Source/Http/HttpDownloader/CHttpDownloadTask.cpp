#include "Library/Source/Http/HttpDownloader/CHttpDownloadTask.h"

#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Library/Source/File/CFile.h"
#include "Library/Source/Http/HttpDownloader/CHttpDownloader.h"
#include "Library/Source/Http/HttpRequest/CHttpRequest.h"
#include "Library/Source/Http/HttpRequest/UrlForLog.h"
#include "PAL/Filesystem/CLowIO.h"
#include "PAL/Filesystem/CMorvaWritable.h"
#include "PAL/Network/CLowHttp.h"
#include "PAL/System/CLowTime.h"
#include "Root/Source/Base/CSingleton.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace Library
{
namespace
{
constexpr uint32_t kProgressIntervalMs = 500;
// The platform's error kind for a transfer it stopped itself.
constexpr int32_t kStoppedDownloadError = 2;

// Once the engine thread stopped, the report is dropped: nobody is left to report to.
void PostToEngine(const char* name, std::function<void()>&& work)
{
    Root::CSingleton<CDispatcher>::ref().RunAsync(CDispatchedHandler::Create(name, std::move(work)));
}

// A whole positive decimal number; anything else names no size.
std::optional<uint64_t> ParseContentLength(const Root::CString& text)
{
    const char* begin = text.GetBuffer();
    const char* end = begin + std::char_traits<char>::length(begin);
    int64_t value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop != end || value <= 0)
        return std::nullopt;
    return static_cast<uint64_t>(value);
}

// The platform's download of url whose file contains the destination as the platform names it.
std::shared_ptr<CLowHttpDownload> FindSystemDownload(const Root::CString& url, const Root::CFilePath& destination)
{
    const std::string file = CMorvaWritable::relativeMorvaPath(destination.GetBuffer());
    std::vector<std::shared_ptr<CLowHttpDownload>> downloads;
    CLowHttp::HttpGetAllDownloads(downloads);
    const auto found = std::find_if(downloads.begin(), downloads.end(),
                                    [&](const auto& download) {
                                        return download->m_strUrl == url.GetBuffer() &&
                                               download->m_strPath.find(file) != std::string::npos;
                                    });
    return found == downloads.end() ? nullptr : *found;
}

// Replaces the file at the destination in one step: the download was asked for that file, and a move that
// fails must leave the older file in place rather than nothing.
void MoveToFinalName(const Root::CFilePath& file)
{
    if (file.GetFileNameExt() != CHttpDownloadTask::DOWNLOADPART_EXTENSTION || !CLowIO::LowFileExists(file.GetBuffer()))
        return;
    Root::CFilePath target = file.GetPath();
    target.AddPath(file.GetFileNameNoExt());
    if (!CFile::Replace(file, target))
        MORVA_LOG(Error) << "Downloaded file " << file.GetBuffer() << " could not be moved to " << target.GetBuffer();
}
}  // namespace

CHttpDownloadTaskPtr CHttpDownloadTask::Create(const Root::CString& url, const Root::CFilePath& destination,
                                               HttpDownloadGroup groupId, bool resume)
{
    auto task = std::make_shared<CHttpDownloadTask>(CPrivate{}, url, destination, groupId, resume);
    // Sent once the task is shared: the reply reaches it through a weak reference.
    task->RequestDownloadSize(url);
    return task;
}

CHttpDownloadTask::CHttpDownloadTask(CPrivate, const Root::CString& url, const Root::CFilePath& destination,
                                     HttpDownloadGroup groupId, bool resume)
    : m_nGroupId(groupId)
{
    Root::CFilePath path = destination;
    path.SimplifyPath();
    // A new download leaves the file at the destination in place: its own file replaces it only once whole.
    if (resume)
        m_pDownload = FindSystemDownload(url, path);
    if (m_pDownload)
        return;

    Root::CFilePath file = path;
    if (resume)
        MORVA_LOG(Error) << "Trying to resume file download, which does not exist in system downloads!\n"
                            "New system download will be created from URL:"
                         << UrlForLog(url) << ", to file:" << file.GetBuffer();
    else
        file += Root::CString(".") + DOWNLOADPART_EXTENSTION;
    m_pDownload = CLowHttp::HttpDownloadCreate(url.GetBuffer(), file.GetBuffer(),
                                               groupId != CHttpDownloader::InvalidDownloadGroup);
    // A new download starts from nothing: bytes an earlier transfer left for this file would be continued.
    if (!resume)
        CLowHttp::HttpDownloadClose(m_pDownload);
}

CHttpDownloadTask::~CHttpDownloadTask()
{
    // Before any member goes: a platform callback may be running a slot right now.
    disconnect_all();
}

std::shared_ptr<CLowHttpDownload> CHttpDownloadTask::Download() const
{
    std::lock_guard lock(m_downloadMutex);
    return m_pDownload;
}

Root::CFilePath CHttpDownloadTask::DestinationFile() const
{
    const auto download = Download();
    return download ? Root::CFilePath(download->m_strPath.c_str()) : Root::CFilePath();
}

Root::CString CHttpDownloadTask::Url() const
{
    const auto download = Download();
    return download ? Root::CString(download->m_strUrl.c_str()) : Root::CString();
}

void CHttpDownloadTask::RunWithCompletion(CompletionHandler&& handler, ECallbackContext context)
{
    SetCompletionHandler(std::move(handler), context);
    const auto download = Download();
    if (!download)
    {
        PostToEngine("DownloadNotCreated",
                     [weakTask = weak_from_this()]
                     {
                         if (const auto task = weakTask.lock())
                             task->Completed({CHttpDownloadResult::CreateFailed, 0},
                                             {AsyncTaskStatus::Error, "Failed to create download"});
                     });
        return;
    }
    // The platform also counts a transfer the server refused as finished: without its file it runs again.
    if (download->m_bFinished && CLowIO::LowFileExists(download->m_strPath.c_str()))
    {
        DispatchWithCheck(
            [](CHttpDownloadTask& task) {
                task.Completed({CHttpDownloadResult::Downloaded, 0}, AsyncTaskStatus::Success);
            },
            download.get());
        return;
    }
    ConnectDownload(*download);
    if (!CLowHttp::HttpDownloadStart(download, /*bBackground=*/true))
        DispatchWithCheck(
            [](CHttpDownloadTask& task) {
                task.Completed({CHttpDownloadResult::StartFailed, 0},
                               {AsyncTaskStatus::Error, "Failed to start download"});
            },
            download.get());
}

void CHttpDownloadTask::SetStallTimeout(int milliseconds)
{
    if (const auto download = Download())
        CLowHttp::HttpDownloadSetStallTimeout(download, milliseconds);
}

void CHttpDownloadTask::ConnectDownload(CLowHttpDownload& download)
{
    // Once only, however often the task is run.
    download.m_DownloadCompleted.disconnect(this);
    download.m_DownloadProgress.disconnect(this);
    download.m_DownloadError.disconnect(this);
    download.m_DownloadCompleted.connect(this, &CHttpDownloadTask::LowHttpDownloadCompleted);
    download.m_DownloadProgress.connect(this, &CHttpDownloadTask::LowHttpDownloadProgress);
    download.m_DownloadError.connect(this, &CHttpDownloadTask::LowHttpDownloadError);
}

void CHttpDownloadTask::Cancel()
{
    // The manager may hold the last reference, and lets it go on the way.
    const auto keepAlive = weak_from_this().lock();
    CancelSizeRequest();
    CAsyncTask::Cancel();
    LeaveDownloader();
    if (const auto download = Download())
    {
        CLowHttp::HttpDownloadClose(download);
        CLowIO::LowFileDelete(download->m_strPath.c_str());
    }
}

void CHttpDownloadTask::CloseDownload()
{
    const auto keepAlive = weak_from_this().lock();
    CancelSizeRequest();
    const auto download = Download();
    if (download)
        MoveToFinalName(Root::CFilePath(download->m_strPath.c_str()));
    LeaveDownloader();
    CLowHttp::HttpDownloadClose(download);
    std::lock_guard lock(m_downloadMutex);
    m_pDownload.reset();
}

void CHttpDownloadTask::LeaveDownloader()
{
    if (CHttpDownloader* downloader = m_pDownloader.load())
        downloader->RemoveDownload(this);
}

void CHttpDownloadTask::RequestDownloadSize(const Root::CString& url)
{
    CancelSizeRequest();
    auto request = CHttpRequest::Create(url, CHttpRequest::HEAD,
                                        [weakTask = weak_from_this()](IHttpResponsePtr response)
                                        {
                                            if (const auto task = weakTask.lock())
                                                task->OnDownloadSize(response);
                                        });
    {
        std::lock_guard lock(m_downloadMutex);
        m_pSizeRequest = request;
    }
    CHttpRequest::SendRequest(request, /*dispatch=*/true, 0, 0);
}

void CHttpDownloadTask::CancelSizeRequest()
{
    std::shared_ptr<CHttpRequest> request;
    {
        std::lock_guard lock(m_downloadMutex);
        request.swap(m_pSizeRequest);
    }
    if (request)
        CHttpRequest::Cancel(request);
}

void CHttpDownloadTask::OnDownloadSize(const std::shared_ptr<IHttpResponse>& response)
{
    {
        std::lock_guard lock(m_downloadMutex);
        m_pSizeRequest.reset();
    }
    if (!response || !response->IsSuccess() || m_nDownloadSize.load() != 0)
        return;
    if (const auto size = ParseContentLength(response->GetHeaderVariable("Content-Length")))
    {
        m_nDownloadSize = *size;
        m_contentLengthReceived.emit(this, *size);
    }
}

void CHttpDownloadTask::SetDownloadSize(uint64_t size)
{
    m_nDownloadSize = size;
}

void CHttpDownloadTask::DispatchWithCheck(std::function<void(CHttpDownloadTask&)>&& fn, CLowHttpDownload* download)
{
    PostToEngine("HttpDownloadTask",
                 [weakTask = weak_from_this(), fn = std::move(fn), download]
                 {
                     const auto task = weakTask.lock();
                     if (task && task->Download().get() == download)
                         fn(*task);
                 });
}

void CHttpDownloadTask::LowHttpDownloadCompleted(CLowHttpDownload* download)
{
    DispatchWithCheck(
        [](CHttpDownloadTask& task) {
            task.Completed({CHttpDownloadResult::Downloaded, 0}, AsyncTaskStatus::Success);
        },
        download);
}

void CHttpDownloadTask::LowHttpDownloadProgress(CLowHttpDownload* download, uint64_t received, uint64_t total)
{
    const uint32_t now = CLowTime::TimeGetTickApp();
    // Reports inside the interval are dropped, not delayed.
    if (now - m_nLastProgressTime <= kProgressIntervalMs)
        return;
    m_nLastProgressTime = now;
    total = std::max(total, received);
    DispatchWithCheck(
        [received, total](CHttpDownloadTask& task)
        {
            if (task.m_nDownloadSize.load() != total)
            {
                task.m_nDownloadSize = total;
                task.m_contentLengthReceived.emit(&task, total);
            }
            if (total > 0 && !task.IsCancelled())
                task.ReportProgress(static_cast<float>(static_cast<double>(received) / static_cast<double>(total)));
        },
        download);
}

void CHttpDownloadTask::LowHttpDownloadError(CLowHttpDownload* download,
                                             const CLowHttpDownload::EHttpDownloadError& error, int32_t code)
{
    const AsyncTaskStatus status =
        error == kStoppedDownloadError ? AsyncTaskStatus(AsyncTaskStatus::Cancelled)
        : error == CLowHttpDownload::eHttpDownloadFileFailed
            ? AsyncTaskStatus(AsyncTaskStatus::Error, Root::CString(std::strerror(code)))
            : AsyncTaskStatus(AsyncTaskStatus::Error, Root::CString(download->m_strFailure.c_str()));
    DispatchWithCheck(
        [code, status, httpStatus = download->m_nHttpStatus](CHttpDownloadTask& task) {
            task.Completed({CHttpDownloadResult::DownloadFailed, code, httpStatus}, status);
        },
        download);
}
}  // namespace Library
