#pragma once

#include "PAL/Network/Internal/CHttpDownloadTransfer.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CLowHttpDownload;

namespace PalInternal
{
class CCurlHttpDownload;

// Every download of the process: the list of started and restored downloads (it owns them), the table from a
// running transfer's number to its download, and the stored record that finds them again after a restart.
// There is no background transfer service here: a restart finds no transfer running, so every record comes
// back as a download without a transfer; one whose partial file is still there has not ended and continues
// when started. One lock guards it all and is held while the signals are emitted.
class CHttpDownloadRegistry : public std::enable_shared_from_this<CHttpDownloadRegistry>
{
public:
    static CHttpDownloadRegistry& Shared();

    // The longest time a transfer may go without progress before it breaks off (to be continued later).
    static constexpr std::chrono::milliseconds DefaultStallTimeout{60000};

    explicit CHttpDownloadRegistry(std::chrono::milliseconds stallTimeout = DefaultStallTimeout);
    // Stops the running transfers, as the end of the program would.
    ~CHttpDownloadRegistry();
    CHttpDownloadRegistry(const CHttpDownloadRegistry&) = delete;
    CHttpDownloadRegistry& operator=(const CHttpDownloadRegistry&) = delete;

    void Initialize(std::function<void()>&& ready);
    void Deinitialize();
    bool Start(const std::shared_ptr<CLowHttpDownload>& download);
    void Close(const std::shared_ptr<CLowHttpDownload>& download);
    void AppendAll(std::vector<std::shared_ptr<CLowHttpDownload>>& downloads);
    // For the transfers started from now on.
    void SetStallTimeout(std::chrono::milliseconds stallTimeout);
    // For the download's transfers started from now on; the registry's when 0 or less.
    void SetStallTimeout(const std::shared_ptr<CLowHttpDownload>& download, std::chrono::milliseconds stallTimeout);

private:
    void Restore();
    void StopTransfers();
    THttpDownloadEvents EventsOf(uint64_t taskIdentifier);
    void OnProgress(uint64_t taskIdentifier, uint64_t written, uint64_t expected);
    void OnEnded(uint64_t taskIdentifier, EHttpDownloadOutcome outcome, int32_t httpStatus, int32_t fileError,
                 const std::string& failure);
    void Unlist(const CLowHttpDownload* download);
    void WriteRecord(CCurlHttpDownload& download, const std::string& key);

    std::chrono::milliseconds m_stallTimeout;
    std::recursive_mutex m_mutex;
    bool m_bInitialized = false;
    bool m_bRestored = false;
    uint64_t m_nextTaskIdentifier = 1;
    std::map<uint64_t, std::shared_ptr<CCurlHttpDownload>> m_tasks;
    std::vector<std::shared_ptr<CLowHttpDownload>> m_downloads;
};
}  // namespace PalInternal
