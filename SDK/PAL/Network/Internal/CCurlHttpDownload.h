#pragma once

#include "PAL/Network/CLowHttpDownload.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace PalInternal
{
// The running transfer of a download as the download sees it: its number and the switch that stops it.
struct CHttpDownloadTask
{
    explicit CHttpDownloadTask(uint64_t identifier) : m_identifier(identifier) {}

    const uint64_t m_identifier;
    std::atomic<bool> m_bCancelled{false};
};

class CCurlHttpDownload final : public CLowHttpDownload
{
public:
    // The path is made relative to the storage roots.
    CCurlHttpDownload(const std::string& url, const std::string& path, bool bPersistent);

    // The destination below the writable root, the file that collects the bytes until the transfer has ended,
    // and the one naming the version those bytes belong to; all empty when the path leaves the root or no
    // writable root is set.
    std::string DestinationFile() const;
    std::string PartialFile() const;
    std::string ValidatorFile() const;
    // Deletes the collected bytes and their version.
    void RemovePartial() const;

    // The URL when it parses, else empty: no transfer can be made then.
    std::string m_url;
    // The running transfer; empty until started and again once it ended.
    std::shared_ptr<CHttpDownloadTask> m_task;
    // The key of the stored record, set when the record is written.
    std::string m_key;
    bool m_bPersistent = false;
    // Its own longest time without progress; the registry's when 0.
    std::chrono::milliseconds m_stallTimeout{0};
};
}  // namespace PalInternal
