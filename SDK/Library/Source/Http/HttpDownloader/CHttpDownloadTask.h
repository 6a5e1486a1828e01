#pragma once

// One URL downloaded into one file as an asynchronous task, on the platform's background downloads. The task
// asks the server for the size first ("HEAD"), writes into the destination with ".partial" appended and
// moves that file to the destination when its owner closes it. Completion, progress (at most every 500 ms)
// and sizes learnt from progress arrive on the engine thread, and only while the task lives and its platform
// download is open. Tasks are made by the download manager (CHttpDownloader::CreateDownload).
//
//   Library::CHttpDownloadTaskPtr task = downloader.CreateDownload(url, "maps/at.map", group);
//   task->SetProgressHandler([](const float done) { ShowProgress(done); });
//   task->RunWithCompletion(
//       [task](const Library::CHttpDownloadResult& result, const Library::AsyncTaskStatus& status) {
//           if (status.IsSuccess())
//               task->CloseDownload();  // maps/at.map.partial becomes maps/at.map
//       },
//       Library::ECallbackContext::Dispatcher);

#include "Library/Source/Async/CAsyncTask.h"
#include "Library/Source/Http/HttpDownloader/CHttpDownloadResult.h"
#include "Library/Source/Http/HttpDownloader/HttpDownloadTypes.h"
#include "PAL/Network/CLowHttpDownload.h"
#include "PAL/System/Sigslot.h"
#include "Root/Source/String/CFilePath.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

namespace Library
{
class CHttpDownloader;
class CHttpRequest;
class IHttpResponse;

class CHttpDownloadTask : public CAsyncTask<const CHttpDownloadResult&, const float>,
                          public sigslot::has_slots<sigslot::multi_threaded_local>,
                          public std::enable_shared_from_this<CHttpDownloadTask>
{
    struct CPrivate
    {
        explicit CPrivate() = default;
    };

public:
    // The extension of the file a new download writes into.
    static constexpr const char* DOWNLOADPART_EXTENSTION = "partial";

    // With resume the task attaches to the platform download of the same URL whose file contains the
    // destination, or else starts a new one into the destination itself (continuing from the bytes the
    // platform kept). Without, any bytes of an earlier transfer to it are dropped; a file at the destination
    // stays until CloseDownload replaces it.
    static CHttpDownloadTaskPtr Create(const Root::CString& url, const Root::CFilePath& destination,
                                       HttpDownloadGroup groupId, bool resume);
    // Use Create: a task is always held by a CHttpDownloadTaskPtr.
    CHttpDownloadTask(CPrivate, const Root::CString& url, const Root::CFilePath& destination, HttpDownloadGroup groupId,
                      bool resume);
    ~CHttpDownloadTask() override;
    CHttpDownloadTask(const CHttpDownloadTask&) = delete;
    CHttpDownloadTask& operator=(const CHttpDownloadTask&) = delete;

    // Starts the platform download (again, after a failure: it continues from the bytes kept). Every report
    // arrives on the engine thread, whatever the context.
    void RunWithCompletion(CompletionHandler&& handler, ECallbackContext context) override;
    // No handler is called afterwards; the platform download is closed and its file deleted, and the task
    // leaves the download manager.
    void Cancel() override;
    // For a finished download: moves the file to its final name, leaves the download manager and closes the
    // platform download.
    void CloseDownload();
    // The handler receives the fraction done, from 0 to 1.
    using CAsyncTask::SetProgressHandler;
    // In milliseconds, for the transfers run from now on: the longest time without a byte before the run fails;
    // the platform's own unless above 0.
    void SetStallTimeout(int milliseconds);

    HttpDownloadGroup GroupId() const { return m_nGroupId; }
    // The platform download's file (for a new download the one with the ".partial" extension); empty once closed.
    Root::CFilePath DestinationFile() const;
    // Empty once closed.
    Root::CString Url() const;
    // 0 until a size was learnt.
    uint64_t DownloadSizeInBytes() const { return m_nDownloadSize.load(); }

    // (task, size) whenever the known size changes; from the size request on the engine thread, like the rest.
    sigslot::signal<const CHttpDownloadTask*, const unsigned long long> m_contentLengthReceived;

private:
    friend class CHttpDownloader;
    friend class CHttpDownloadTaskPtrSerializer;

    std::shared_ptr<CLowHttpDownload> Download() const;
    void RequestDownloadSize(const Root::CString& url);
    void CancelSizeRequest();
    void OnDownloadSize(const std::shared_ptr<IHttpResponse>& response);
    void SetDownloadSize(uint64_t size);
    void ConnectDownload(CLowHttpDownload& download);
    void LeaveDownloader();
    // Runs fn on the engine thread if the task still lives and download is still its platform download then.
    void DispatchWithCheck(std::function<void(CHttpDownloadTask&)>&& fn, CLowHttpDownload* download);

    void LowHttpDownloadCompleted(CLowHttpDownload* download);
    void LowHttpDownloadProgress(CLowHttpDownload* download, uint64_t received, uint64_t total);
    void LowHttpDownloadError(CLowHttpDownload* download, const CLowHttpDownload::EHttpDownloadError& error,
                              int32_t code);

    const HttpDownloadGroup m_nGroupId;
    // Guards the platform download and the size request, which other threads may drop.
    mutable std::mutex m_downloadMutex;
    std::shared_ptr<CLowHttpDownload> m_pDownload;
    std::shared_ptr<CHttpRequest> m_pSizeRequest;
    // The manager that lists the task; set and cleared by it.
    std::atomic<CHttpDownloader*> m_pDownloader{nullptr};
    // Application tick of the last progress report delivered; touched only on the platform's callback thread.
    uint32_t m_nLastProgressTime = 0;
    std::atomic<uint64_t> m_nDownloadSize{0};
};
}  // namespace Library
