#pragma once

#include "Library/Source/App/CSettings.h"
#include "Library/Source/App/CStorageFolders.h"
#include "Library/Source/Http/HttpDownloader/CHttpDownloadTask.h"
#include "Library/Source/Http/HttpDownloader/CHttpDownloader.h"
#include "PAL/Network/CLowHttp.h"
#include "PAL/Network/Internal/CHttpDownloadRegistry.h"
#include "Support/Http/HttpTestSupport.h"
#include "Support/Roots/ScopedMorvaRoots.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// What one run of a download task reported: its one completion and the progress before it.
class CDownloadProbe
{
public:
    // Runs the task with handlers that report here; they keep the probe alive.
    static std::shared_ptr<CDownloadProbe> Run(const Library::CHttpDownloadTaskPtr& task)
    {
        auto probe = std::make_shared<CDownloadProbe>();
        task->SetProgressHandler([probe](const float done) { probe->OnProgress(done); });
        task->RunWithCompletion([probe](const Library::CHttpDownloadResult& result,
                                        const Library::AsyncTaskStatus& status) { probe->OnCompleted(result, status); },
                                Library::ECallbackContext::Dispatcher);
        return probe;
    }

    bool WaitForCompletion(std::chrono::milliseconds timeout = std::chrono::seconds(30))
    {
        std::unique_lock lock(m_mutex);
        return m_completed.wait_for(lock, timeout, [this] { return m_nCompletions > 0; });
    }
    int Completions() const { return Locked(m_nCompletions); }
    Library::CHttpDownloadResult Result() const { return Locked(m_result); }
    Library::AsyncTaskStatus Status() const { return Locked(m_status); }
    std::vector<float> Progress() const { return Locked(m_progress); }
    // Whether every report came on the engine thread.
    bool OnEngineThread() const { return Locked(m_bOnEngineThread); }

private:
    void OnProgress(float done)
    {
        std::lock_guard lock(m_mutex);
        m_progress.push_back(done);
        m_bOnEngineThread = m_bOnEngineThread && CLowThread::ThreadIsMain();
    }
    void OnCompleted(const Library::CHttpDownloadResult& result, const Library::AsyncTaskStatus& status)
    {
        std::lock_guard lock(m_mutex);
        ++m_nCompletions;
        m_result = result;
        m_status = status;
        m_bOnEngineThread = m_bOnEngineThread && CLowThread::ThreadIsMain();
        m_completed.notify_all();
    }
    template <class T> T Locked(const T& value) const
    {
        std::lock_guard lock(m_mutex);
        return value;
    }

    mutable std::mutex m_mutex;
    std::condition_variable m_completed;
    int m_nCompletions = 0;
    Library::CHttpDownloadResult m_result;
    Library::AsyncTaskStatus m_status;
    std::vector<float> m_progress;
    bool m_bOnEngineThread = true;
};

// A running engine thread, the loopback server, fresh storage roots with the application root on the
// writable one, and the platform's downloads stopped again at the end.
class CHttpDownloadTest : public CHttpTest
{
protected:
    void SetUp() override
    {
        CHttpTest::SetUp();
        Root::CSingleton<Library::CSettings>::ref().Initialize(Root::CFilePath(m_roots.Writable().c_str()));
    }
    void TearDown() override
    {
        CLowHttp::HttpDownloadDeinitialize();
        Registry().SetStallTimeout(PalInternal::CHttpDownloadRegistry::DefaultStallTimeout);
        Root::CSingleton<Library::CSettings>::ref().Deinitialize();
        CHttpTest::TearDown();
    }

    static PalInternal::CHttpDownloadRegistry& Registry() { return PalInternal::CHttpDownloadRegistry::Shared(); }

    // Bytes that differ at every position, so that a part in the wrong place shows.
    static std::string Payload(size_t size)
    {
        std::string bytes(size, '\0');
        for (size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<char>((i * 7 + i / 253) & 0xFF);
        return bytes;
    }

    static std::string StateFile()
    {
        return Library::CStorageFolders::GetPath(Library::CStorageFolders::PathCaches, "downloader.xml").GetBuffer();
    }
    void WriteStateFile(const std::string& content) const
    {
        m_roots.Folder().WriteFile(StateFile().substr(m_roots.Folder().Path().size() + 1), content);
    }

    // What the last GET asked for ("Range"); the size requests (HEAD) come in no promised order with the transfers.
    std::string LastRangeAsked() const
    {
        const auto requests = m_server.Requests();
        const auto last = std::find_if(requests.rbegin(), requests.rend(),
                                       [](const MorvaTest::HttpRecordedRequest& r) { return r.method == "GET"; });
        return last == requests.rend() ? std::string() : last->Header("range");
    }

    // A file below the writable root; empty when missing.
    std::string Stored(const std::string& relative) const { return m_roots.Folder().ReadFile("data/" + relative); }
    bool Exists(const std::string& relative) const { return m_roots.Folder().Exists("data/" + relative); }

    static std::vector<Library::CHttpDownloadTaskPtr> GroupTasks(const Library::CHttpDownloader& downloader,
                                                                 Library::HttpDownloadGroup group)
    {
        std::vector<Library::CHttpDownloadTaskPtr> tasks;
        downloader.GetRunningGroupDownloads(group, tasks);
        return tasks;
    }

    MorvaTest::ScopedMorvaRoots m_roots;
};
