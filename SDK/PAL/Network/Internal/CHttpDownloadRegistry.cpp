/*
 * Takes downloads from start to end: Start enters a transfer in the table under a number and hands
 * it to the session, and its events come back under that number to OnProgress and OnEnded, which
 * update the download and emit its signals. An event whose number has left the table is dropped;
 * this is how Close and StopTransfers silence a transfer that is still winding down. For
 * persistent downloads the stored record is rewritten at a start and cleared at a close, and
 * Restore turns it back into downloads. No new transfer begins before Initialize.
 */
#include "PAL/Network/Internal/CHttpDownloadRegistry.h"

#include "PAL/Network/Internal/CCurlHttpDownload.h"
#include "PAL/Network/Internal/CHttpDownloadRecords.h"
#include "PAL/Network/Internal/CHttpSession.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <random>

namespace PalInternal
{
namespace
{
constexpr const char* kRestoredKeyPrefix = "removed-";

// A random (version 4) UUID in upper-case hexadecimal, 8-4-4-4-12.
std::string NewUuid()
{
    std::random_device source;
    std::array<uint8_t, 16> bytes{};
    for (uint8_t& byte : bytes)
        byte = static_cast<uint8_t>(source());
    // The high half of byte 6 becomes the version and the top two bits of byte 8 the variant: 0xAB
    // turns into 0x4B in the first, 0xFF into 0xBF in the second.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i)
    {
        char pair[3];
        std::snprintf(pair, sizeof(pair), "%02X", bytes[i]);
        // Each byte gives two digits, so dashes before bytes 4, 6, 8 and 10 make the groups of 8,
        // 4, 4, 4 and 12.
        text += (i == 4 || i == 6 || i == 8 || i == 10) ? std::string("-") + pair : pair;
    }
    return text;
}

// Gives null for a null handle and for a download of another class; the callers then change
// nothing.
std::shared_ptr<CCurlHttpDownload> DownloadOf(const std::shared_ptr<CLowHttpDownload>& download)
{
    return std::dynamic_pointer_cast<CCurlHttpDownload>(download);
}
}  // namespace

CHttpDownloadRegistry& CHttpDownloadRegistry::Shared()
{
    // Owned by a shared pointer because EventsOf uses weak_from_this: without such an owner the
    // weak pointer would be empty and every event would be lost.
    static const std::shared_ptr<CHttpDownloadRegistry> registry = std::make_shared<CHttpDownloadRegistry>();
    return *registry;
}

CHttpDownloadRegistry::CHttpDownloadRegistry(std::chrono::milliseconds stallTimeout) : m_stallTimeout(stallTimeout)
{
    // Made first, so that the session and its threads outlive the registry.
    CHttpSession::Shared();
}

CHttpDownloadRegistry::~CHttpDownloadRegistry()
{
    // An event being handled holds a shared pointer to the registry, so this cannot run in the
    // middle of one; later events find the weak pointer empty.
    StopTransfers();
}

void CHttpDownloadRegistry::Initialize(std::function<void()>&& ready)
{
    {
        std::lock_guard lock(m_mutex);
        // Restoring happens once per registry. The list survives Deinitialize, so reading the
        // record again would list the same downloads twice.
        if (!m_bRestored)
            Restore();
        m_bRestored = m_bInitialized = true;
    }
    // Runs on the caller's thread with the lock released, before Initialize returns; the function
    // must not be empty.
    ready();
}

void CHttpDownloadRegistry::Deinitialize()
{
    std::lock_guard lock(m_mutex);
    // The downloads stay listed and keep their partial files and records, so they can be started
    // again after the next Initialize.
    StopTransfers();
    m_bInitialized = false;
}

void CHttpDownloadRegistry::Restore()
{
    CHttpDownloadRecords::Table records = CHttpDownloadRecords::Load();
    CHttpDownloadRecords::Table restored;
    for (auto it = records.begin(); it != records.end();)
    {
        const auto parts = CHttpDownloadRecords::Split(it->second);
        if (!parts)
        {
            // A value that does not split stays in the record under its old key, and no download
            // is made of it.
            ++it;
            continue;
        }
        auto download = std::make_shared<CCurlHttpDownload>(parts->second, parts->first, /*bPersistent=*/true);
        std::error_code error;
        // When the look at the file itself fails, exists gives false too, and the download counts
        // as finished.
        download->m_bFinished = !std::filesystem::exists(download->PartialFile(), error);
        // A new key: the numbers of this run's transfers start again from 1.
        download->m_key = kRestoredKeyPrefix + NewUuid();
        // Under its old key "1" a restored record would be overwritten as soon as WriteRecord
        // files this run's transfer 1.
        restored[download->m_key] = it->second;
        m_downloads.push_back(std::move(download));
        it = records.erase(it);
    }
    if (restored.empty())
        return;
    // Only the values that did not split are left in records here; the restored ones join them, so
    // that the save loses neither.
    records.merge(restored);
    CHttpDownloadRecords::Save(records);
}

bool CHttpDownloadRegistry::Start(const std::shared_ptr<CLowHttpDownload>& handle)
{
    // The mutex is recursive because signals are emitted with it held: a slot may come back into
    // the registry on the same thread.
    std::lock_guard lock(m_mutex);
    const std::shared_ptr<CCurlHttpDownload> download = DownloadOf(handle);
    if (!download)
        return false;
    // A running download is not started twice; the caller is told of success.
    if (download->m_task)
        return true;
    const std::string partialFile = download->PartialFile();
    if (!m_bInitialized || download->m_url.empty() || partialFile.empty())
        return false;
    std::error_code ignored;
    // A folder that could not be made shows up below: the partial file cannot be opened then, and
    // the transfer has no handle.
    std::filesystem::create_directories(std::filesystem::path(partialFile).parent_path(), ignored);

    // The number is used up even when the start fails, so a late event can't meet a newer transfer
    // under its own number.
    const uint64_t identifier = m_nextTaskIdentifier++;
    auto task = std::make_shared<CHttpDownloadTask>(identifier);
    const std::chrono::milliseconds stallTimeout =
        download->m_stallTimeout > std::chrono::milliseconds::zero() ? download->m_stallTimeout : m_stallTimeout;
    auto transfer = std::make_unique<CHttpDownloadTransfer>(
        task, download->m_url, partialFile, download->ValidatorFile(), stallTimeout, EventsOf(identifier));
    // The table, the record and the download are still untouched here, though the constructor may
    // already have created or emptied the partial file.
    if (!transfer->Handle())
        return false;

    // Keeps a download under one number only, should an entry of an earlier transfer be left.
    std::erase_if(m_tasks, [download](const auto& entry) { return entry.second == download; });
    m_tasks[identifier] = download;
    download->m_task = std::move(task);
    download->m_bFinished = false;
    // Stored before the transfer is handed over, so that a program ended in the middle of it still
    // finds the download at its next start.
    if (download->m_bPersistent)
        WriteRecord(*download, std::to_string(identifier));
    if (std::find(m_downloads.begin(), m_downloads.end(), handle) == m_downloads.end())
        m_downloads.push_back(handle);
    // Last, when the table is ready for the events. They arrive on the callback thread and wait
    // for the lock held here.
    CHttpSession::Shared().Start(std::move(transfer));
    return true;
}

// Needs the lock held by the caller, since it loads the stored table, changes it and saves it
// whole. The key kept in the download is how Close and the next start find the entry again.
void CHttpDownloadRegistry::WriteRecord(CCurlHttpDownload& download, const std::string& key)
{
    CHttpDownloadRecords::Table records = CHttpDownloadRecords::Load();
    // One record per download: the one of its previous transfer, or of the run it was restored from, goes.
    if (!download.m_key.empty())
        records.erase(download.m_key);
    records[key] = CHttpDownloadRecords::Value(download.m_strPath, download.m_strUrl);
    CHttpDownloadRecords::Save(records);
    download.m_key = key;
}

void CHttpDownloadRegistry::Close(const std::shared_ptr<CLowHttpDownload>& handle)
{
    std::lock_guard lock(m_mutex);
    const std::shared_ptr<CCurlHttpDownload> download = DownloadOf(handle);
    if (!download)
        return;
    if (download->m_task)
    {
        // The transfer shares this task, so it still sees the flag after the download lets go of
        // it. The session's thread does the ending, and the wake-up makes it look soon.
        download->m_task->m_bCancelled = true;
        CHttpSession::Shared().Wakeup();
        // The number is read from the task, so the entry has to go before the task is reset.
        m_tasks.erase(download->m_task->m_identifier);
        download->m_task.reset();
    }
    // The cancel is not waited for: the session's thread may still have the file open at this
    // point.
    download->RemovePartial();
    if (download->m_bPersistent && !download->m_key.empty())
    {
        CHttpDownloadRecords::Table records = CHttpDownloadRecords::Load();
        if (records.erase(download->m_key) > 0)
            CHttpDownloadRecords::Save(records);
    }
    Unlist(download.get());
}

void CHttpDownloadRegistry::AppendAll(std::vector<std::shared_ptr<CLowHttpDownload>>& downloads)
{
    std::lock_guard lock(m_mutex);
    // The caller gets shared pointers of its own, so it can walk them and close downloads without
    // disturbing the list.
    downloads.insert(downloads.end(), m_downloads.begin(), m_downloads.end());
}

void CHttpDownloadRegistry::SetStallTimeout(std::chrono::milliseconds stallTimeout)
{
    std::lock_guard lock(m_mutex);
    m_stallTimeout = stallTimeout;
}

void CHttpDownloadRegistry::SetStallTimeout(const std::shared_ptr<CLowHttpDownload>& handle,
                                            std::chrono::milliseconds stallTimeout)
{
    std::lock_guard lock(m_mutex);
    // A negative time becomes 0, which Start reads as "use the registry's". A running transfer
    // keeps the time it was made with.
    if (const std::shared_ptr<CCurlHttpDownload> download = DownloadOf(handle))
        download->m_stallTimeout = std::max(stallTimeout, std::chrono::milliseconds::zero());
}

// Cancels without a signal: the table is empty afterwards, so OnEnded finds no number to report
// on. The downloads stay in the list.
void CHttpDownloadRegistry::StopTransfers()
{
    for (const auto& [identifier, download] : m_tasks)
    {
        download->m_task->m_bCancelled = true;
        download->m_task.reset();
    }
    // One wake-up serves all the flags; without it they could go unseen until the transfer
    // thread's poll runs out, up to a second later.
    if (!m_tasks.empty())
        CHttpSession::Shared().Wakeup();
    m_tasks.clear();
}

THttpDownloadEvents CHttpDownloadRegistry::EventsOf(uint64_t taskIdentifier)
{
    // Weak: a transfer's last events may come after its registry is gone.
    std::weak_ptr<CHttpDownloadRegistry> registry = weak_from_this();
    // The functions carry the number and not the download, so an old transfer of a download is
    // told apart from its newer one. Locking the pointer keeps the registry alive during the call.
    return {[registry, taskIdentifier](uint64_t written, uint64_t expected)
            {
                if (auto alive = registry.lock())
                    alive->OnProgress(taskIdentifier, written, expected);
            },
            [registry, taskIdentifier](EHttpDownloadOutcome outcome, int32_t httpStatus, int32_t fileError,
                                       const std::string& failure)
            {
                if (auto alive = registry.lock())
                    alive->OnEnded(taskIdentifier, outcome, httpStatus, fileError, failure);
            }};
}

void CHttpDownloadRegistry::OnProgress(uint64_t taskIdentifier, uint64_t written, uint64_t expected)
{
    std::lock_guard lock(m_mutex);
    const auto found = m_tasks.find(taskIdentifier);
    if (found == m_tasks.end())
        return;
    // Held here: a slot may close the download and so drop the last other hold on it.
    const std::shared_ptr<CCurlHttpDownload> download = found->second;
    download->m_DownloadProgress.emit(download.get(), written, expected);
}

void CHttpDownloadRegistry::OnEnded(uint64_t taskIdentifier, EHttpDownloadOutcome outcome, int32_t httpStatus,
                                    int32_t fileError, const std::string& failure)
{
    std::lock_guard lock(m_mutex);
    // Closed, or stopped by Deinitialize: nothing to report.
    const auto found = m_tasks.find(taskIdentifier);
    if (found == m_tasks.end())
        return;
    // Held here: a slot may close the download and so drop the last other hold on it.
    const std::shared_ptr<CCurlHttpDownload> download = found->second;
    // The entry and the task go before any signal, so a slot sees the download as no longer
    // running and Close has nothing left to cancel.
    m_tasks.erase(found);
    download->m_task.reset();
    download->m_nHttpStatus = httpStatus;
    download->m_strFailure = failure;
    const CLowHttpDownload::EHttpDownloadError failed = CLowHttpDownload::eHttpDownloadFailed;
    switch (outcome)
    {
    // The order counts: RemovePartial before the rename would delete the very bytes to be placed.
    case EHttpDownloadOutcome::Delivered:
    {
        // The rename replaces an older file at the destination in one step.
        const bool bPlaced = std::rename(download->PartialFile().c_str(), download->DestinationFile().c_str()) == 0;
        // What is left: the validator, and the bytes when they could not be placed.
        download->RemovePartial();
        download->m_bFinished = true;
        if (bPlaced)
            download->m_DownloadCompleted.emit(download.get());
        else
        {
            // A delivered transfer brings no failure text, so the reason is set here, before the
            // signal goes out.
            download->m_strFailure = "the file could not be moved into place";
            download->m_DownloadError.emit(download.get(), failed, -1);
        }
        return;
    }
    case EHttpDownloadOutcome::HttpFailure:
        // The kept bytes go as well, so the next start asks for the whole file instead of
        // continuing one the server refused.
        download->RemovePartial();
        download->m_bFinished = true;
        download->m_DownloadError.emit(download.get(), failed, -1);
        return;
    case EHttpDownloadOutcome::TransportFailure:
        // The partial file and the stored record stay, so a later start can continue. The download
        // leaves the list only after the signal, and Start lists it again.
        download->m_bFinished = false;
        download->m_DownloadError.emit(download.get(), failed, -1);
        Unlist(download.get());
        return;
    case EHttpDownloadOutcome::FileFailure:
        // The bytes kept would hold on to the space that ran out.
        download->RemovePartial();
        download->m_bFinished = true;
        download->m_DownloadError.emit(download.get(), CLowHttpDownload::eHttpDownloadFileFailed, fileError);
        return;
    }
}

// Compares addresses and does nothing when the download is not listed. The list's pointer may be
// the last one besides the caller's, so the caller has to hold its own.
void CHttpDownloadRegistry::Unlist(const CLowHttpDownload* download)
{
    const auto found = std::find_if(m_downloads.begin(), m_downloads.end(),
                                    [download](const auto& listed) { return listed.get() == download; });
    if (found != m_downloads.end())
        m_downloads.erase(found);
}
}  // namespace PalInternal
