#pragma once

#include "PAL/Network/Internal/CCurlTransfer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace PalInternal
{
struct CHttpDownloadTask;

enum class EHttpDownloadOutcome
{
    Delivered,         // the whole body is in the partial file
    HttpFailure,       // the server refused: a status outside 200 to 299, or a range it was not asked for
    TransportFailure,  // the transfer broke off; the bytes so far are kept for a later start
    FileFailure,       // the partial file refused the bytes (a full disk): the system's error number is given
};

// What a download transfer reports, each call on the session's callback thread.
struct THttpDownloadEvents
{
    // (bytes in the file, bytes expected); only when the whole percentage changed.
    std::function<void(uint64_t, uint64_t)> m_progress;
    // (outcome, status of the last answer, 0 when none came, the system's error number of a file failure, else 0, and
    // for an HTTP or transport failure what failed, in words: "HTTP status 503", "the connection was reset", "no data
    // within 60 s", "the transfer ended after 100 of 200 bytes")
    std::function<void(EHttpDownloadOutcome, int32_t, int32_t, const std::string&)> m_ended;
};

// One transfer of a download: appends the body to the partial file, asking only for the bytes it lacks
// ("Range") when the file already holds some whose version it knows (the stored validator, sent as "If-Range").
// Kept bytes of an unknown version are dropped first. An answer with the whole body (200) starts the file
// anew and stores its validator.
class CHttpDownloadTransfer final : public CCurlTransfer
{
public:
    // The partial file is opened (created when missing) before this returns: a failure leaves no handle.
    // A transfer without progress for the stall time-out breaks off.
    CHttpDownloadTransfer(std::shared_ptr<const CHttpDownloadTask> task, const std::string& url,
                          const std::string& partialFile, const std::string& validatorFile,
                          std::chrono::milliseconds stallTimeout, THttpDownloadEvents events);
    ~CHttpDownloadTransfer() override;

    bool IsCancelled() const override;
    std::function<void()> Finish(CURLcode result) override;
    std::function<void()> FinishStalled() override;

private:
    // The range and its validator go on to the next hop, as curl's own following sends them.
    void OnRedirect(long, bool) override {}
    size_t OnBody(const char* data, size_t size) override;
    void OnHeaderLine(const std::string& line) override;

    // Asks for the bytes after the kept ones, if the file at the URL is still the version they came from.
    void RequestRest();
    // Decides once, from the final answer's status, whether its body belongs in the file.
    void AcceptAnswer();
    bool StartFileAnew();
    bool IsSameVersion() const;
    void ReportProgress();
    // Why the transfer broke off, in words.
    std::string TransportFailure(CURLcode result) const;
    std::function<void()> Ended(EHttpDownloadOutcome outcome, std::string failure = {});

    std::shared_ptr<const CHttpDownloadTask> m_task;
    THttpDownloadEvents m_events;
    std::string m_validatorFile;
    std::string m_validator;  // sent with the range; empty when the whole file is asked for
    curl_slist* m_pHeaderList = nullptr;
    int m_file = -1;
    uint64_t m_offset = 0;   // bytes the file held when this transfer asked for the rest
    uint64_t m_written = 0;  // bytes the file holds now
    int64_t m_expected = -1;
    // Fields of the last answer.
    std::string m_contentRange;
    std::string m_etag;
    std::string m_lastModified;
    bool m_bAnswerAccepted = false;
    bool m_bHttpFailure = false;
    std::string m_httpFailure;  // why the answer was refused
    // The system's error number of the write the file refused; 0 while none was.
    int32_t m_writeError = 0;
    std::optional<int32_t> m_lastPercentage;
};
}  // namespace PalInternal
