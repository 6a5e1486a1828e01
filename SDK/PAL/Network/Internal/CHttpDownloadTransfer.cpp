/*
 * Appends the body of an answer to a partial file and turns the way the transfer ended into an
 * outcome. The constructor opens the file and asks for the rest if usable bytes are there; the
 * header lines collect fields, and AcceptAnswer judges them at the first body bytes, or in Finish
 * when no body came. A refusal or a failed write only sets a field and stops the body; Finish
 * looks at these fields before curl's result. The closing event is returned as a function, which
 * the session posts to its callback thread.
 */
#include "PAL/Network/Internal/CHttpDownloadTransfer.h"

#include "PAL/Filesystem/Internal/WriteAll.h"
#include "PAL/Network/Internal/CCurlHttpDownload.h"
#include "PAL/Network/Internal/CHttpSession.h"
#include "PAL/Network/Internal/DownloadValidator.h"
#include "PAL/Network/Internal/HttpText.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <unistd.h>

namespace PalInternal
{
namespace
{
constexpr long kPartialContent = 206;

struct TContentRange
{
    uint64_t m_first = 0;
    int64_t m_total = -1;  // -1 when the server gives "*"
};

// The whole text has to be digits: "12" gives 12, while "", "-1", "12 " and a number beyond 64
// bits give nothing.
std::optional<uint64_t> ParseNumber(std::string_view text)
{
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// "bytes FIRST-LAST/TOTAL" or "bytes FIRST-LAST/*".
std::optional<TContentRange> ParseContentRange(std::string_view value)
{
    constexpr std::string_view kUnit = "bytes ";
    if (!value.starts_with(kUnit))
        return std::nullopt;
    value.remove_prefix(kUnit.size());
    const size_t dash = value.find('-');
    const size_t slash = value.find('/');
    if (dash == std::string_view::npos || slash == std::string_view::npos || slash < dash)
        return std::nullopt;
    const auto first = ParseNumber(value.substr(0, dash));
    const auto last = ParseNumber(value.substr(dash + 1, slash - dash - 1));
    const std::string_view totalText = value.substr(slash + 1);
    // The 0 for "*" only fills the optional so that the check below passes; the -1 in the result
    // is what marks the total as unknown.
    const auto total = totalText == "*" ? std::optional<uint64_t>(0) : ParseNumber(totalText);
    if (!first || !last || !total || *last < *first)
        return std::nullopt;
    return TContentRange{*first, totalText == "*" ? -1 : static_cast<int64_t>(*total)};
}

}  // namespace

CHttpDownloadTransfer::CHttpDownloadTransfer(std::shared_ptr<const CHttpDownloadTask> task, const std::string& url,
                                             const std::string& partialFile, const std::string& validatorFile,
                                             std::chrono::milliseconds stallTimeout, THttpDownloadEvents events)
    : CCurlTransfer(url, stallTimeout), m_task(std::move(task)), m_events(std::move(events)),
      m_validatorFile(validatorFile)
{
    if (!Handle())
        return;
    // Opened without truncating, because kept bytes are what a continued transfer builds on. The
    // seek gives their number and also puts the writes behind them.
    m_file = open(partialFile.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    const off_t size = m_file < 0 ? -1 : lseek(m_file, 0, SEEK_END);
    if (size < 0)
    {
        FailSetup(CURLE_WRITE_ERROR, "Cannot write " + partialFile);
        return;
    }
    // With 200 bytes in the file both become 200 and the rest is asked for; an empty file is
    // fetched whole, without a range.
    m_offset = m_written = static_cast<uint64_t>(size);
    if (m_offset > 0)
        RequestRest();
}

CHttpDownloadTransfer::~CHttpDownloadTransfer()
{
    // Ended sets the descriptor to -1 after closing it, so this closes only the file of a transfer
    // that never reached its end.
    if (m_file >= 0)
        close(m_file);
    // curl keeps a pointer to the list and makes no copy, so the list has to live as long as the
    // transfer.
    curl_slist_free_all(m_pHeaderList);
}

void CHttpDownloadTransfer::RequestRest()
{
    // Kept in the member because IsSameVersion compares the answer with it later.
    m_validator = LoadValidator(m_validatorFile);
    if (m_validator.empty())
    {
        // Bytes of an unknown version could be joined to the rest of another one.
        if (!StartFileAnew())
            FailSetup(CURLE_WRITE_ERROR, "Cannot empty the partial file");
        return;
    }
    m_pHeaderList = curl_slist_append(nullptr, ("If-Range: " + m_validator).c_str());
    if (!m_pHeaderList)
    {
        FailSetup(CURLE_OUT_OF_MEMORY);
        return;
    }
    curl_easy_setopt(Handle(), CURLOPT_HTTPHEADER, m_pHeaderList);
    // With 100 bytes kept this asks for "100-": the server sends the rest as 206 if the version
    // still stands, else the whole file as 200. curl copies this string, so a temporary will do.
    curl_easy_setopt(Handle(), CURLOPT_RANGE, (std::to_string(m_offset) + "-").c_str());
}

bool CHttpDownloadTransfer::IsCancelled() const
{
    return m_task->m_bCancelled.load();
}

void CHttpDownloadTransfer::OnHeaderLine(const std::string& line)
{
    // Each status line starts a new answer (after a redirect): only the last one's fields count.
    if (line.starts_with("HTTP/"))
    {
        m_contentRange.clear();
        m_etag.clear();
        m_lastModified.clear();
    }
    for (auto [name, field] :
         {std::pair{std::string_view("Content-Range:"), &m_contentRange}, std::pair{std::string_view("ETag:"), &m_etag},
          std::pair{std::string_view("Last-Modified:"), &m_lastModified}})
    {
        // "ETag:  x" leaves "x". With nothing after the colon the search gives npos, which the min
        // turns into the line's length: the field becomes empty, where substr would throw.
        if (line.size() >= name.size() && EqualsIgnoringCase(std::string_view(line).substr(0, name.size()), name))
            *field = line.substr(std::min(line.find_first_not_of(" \t", name.size()), line.size()));
    }
}

void CHttpDownloadTransfer::AcceptAnswer()
{
    m_bAnswerAccepted = true;
    const long code = ResponseCode();
    // A 416, for a range beyond the end of the file, is refused here too; the registry then
    // removes the kept bytes, and the next start begins from nothing.
    if (code < 200 || code > 299)
    {
        m_bHttpFailure = true;
        m_httpFailure = "HTTP status " + std::to_string(code);
        return;
    }
    curl_off_t length = -1;
    curl_easy_getinfo(Handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // The file is emptied before the new validator is stored, and a failure to empty it skips the
    // storing, so a new validator does not come to stand beside old bytes.
    if (code != kPartialContent)
    {
        // The whole body came, whatever the file held: its version is the one a later transfer continues.
        m_bHttpFailure = !StartFileAnew() || !StoreValidator(m_validatorFile, ValidatorOf(m_etag, m_lastModified));
        if (m_bHttpFailure)
            m_httpFailure = "the partial file could not be started anew";
        // Stays -1 when the server gives no length.
        m_expected = length;
        return;
    }
    // Only the rest that was asked for, of the version the kept bytes came from, fits onto them.
    const auto range = ParseContentRange(m_contentRange);
    // When no range was asked for, m_validator is empty, so IsSameVersion refuses any 206.
    if (!range || range->m_first != m_offset || !IsSameVersion())
    {
        m_bHttpFailure = true;
        m_httpFailure = "the server sent another part of the file than the one asked for";
        return;
    }
    // Counts the whole file, as m_written does: with 100 bytes kept, a total of "*" and a length
    // of 50 this gives 150; without a length it stays unknown.
    m_expected = range->m_total >= 0 ? range->m_total : (length < 0 ? -1 : static_cast<int64_t>(m_offset) + length);
}

bool CHttpDownloadTransfer::IsSameVersion() const
{
    // A server that honours "If-Range" sends a part only of that version; one that names another lied about it.
    const std::string validator = ValidatorOf(m_etag, m_lastModified);
    return !m_validator.empty() && (validator.empty() || validator == m_validator);
}

bool CHttpDownloadTransfer::StartFileAnew()
{
    if (m_written == 0)
        return true;
    // Truncating does not move the write position: without the seek the next write would leave a
    // gap of zeros at the front.
    if (ftruncate(m_file, 0) != 0 || lseek(m_file, 0, SEEK_SET) != 0)
        return false;
    m_offset = m_written = 0;
    return true;
}

size_t CHttpDownloadTransfer::OnBody(const char* data, size_t size)
{
    if (!m_bAnswerAccepted)
        AcceptAnswer();
    // A refused answer's body is not wanted: stopping here ends the transfer at once.
    if (m_bHttpFailure)
        return 0;
    if (!PAL::Filesystem::WriteAll(m_file, data, size))
    {
        // Taken at once, before another call can change errno. Finish reports a file failure
        // because this is not 0.
        m_writeError = errno;
        return 0;
    }
    m_written += size;
    ReportProgress();
    return size;
}

void CHttpDownloadTransfer::ReportProgress()
{
    // An expected size of 0 forms no percentage: every such report counts as a change.
    if (m_expected != 0)
    {
        // 50 of 200 bytes give 25, and so do 51, which is not reported again. With an unknown size
        // (-1) the result is the negated bytes times 100, which changes from piece to piece, so
        // the reports go on.
        const auto percentage = static_cast<int32_t>(static_cast<int64_t>(m_written) * 100 / m_expected);
        if (m_lastPercentage == percentage)
            return;
        m_lastPercentage = percentage;
    }
    // With an unknown size the bytes so far are given as the expected ones.
    const uint64_t expected = m_expected < 0 ? m_written : static_cast<uint64_t>(m_expected);
    // The function and the numbers are copied, as the transfer may be gone when the callback
    // thread gets to them.
    CHttpSession::Shared().PostCallback([progress = m_events.m_progress, written = m_written, expected]
                                        { progress(written, expected); });
}

std::function<void()> CHttpDownloadTransfer::Finish(CURLcode result)
{
    // An answer without a body is judged here: it may still have to empty the file.
    if (result == CURLE_OK && !m_bAnswerAccepted)
        AcceptAnswer();
    // Stopping the body makes curl give a write error of its own. Looked at first, that would pass
    // a refusal or a full disk off as a broken connection and keep the bytes.
    if (m_bHttpFailure)
        return Ended(EHttpDownloadOutcome::HttpFailure, m_httpFailure);
    if (m_writeError != 0)
        return Ended(EHttpDownloadOutcome::FileFailure);
    if (result != CURLE_OK)
        return Ended(EHttpDownloadOutcome::TransportFailure, TransportFailure(result));
    return Ended(EHttpDownloadOutcome::Delivered);
}

std::function<void()> CHttpDownloadTransfer::FinishStalled()
{
    // Counts as a broken transfer, so the bytes so far are kept and a later start continues them.
    return Ended(EHttpDownloadOutcome::TransportFailure, StallText());
}

std::string CHttpDownloadTransfer::TransportFailure(CURLcode result) const
{
    long systemError = 0;
    if (Handle())
        curl_easy_getinfo(Handle(), CURLINFO_OS_ERRNO, &systemError);
    if (systemError == ECONNRESET)
        return "the connection was reset";
    // The kept bytes count too: 100 from before and 50 new ones of 200 read "150 of 200 bytes".
    if (result == CURLE_PARTIAL_FILE && m_expected >= 0)
        return "the transfer ended after " + std::to_string(m_written) + " of " + std::to_string(m_expected) +
               " bytes";
    return ErrorText(result);
}

std::function<void()> CHttpDownloadTransfer::Ended(EHttpDownloadOutcome outcome, std::string failure)
{
    // Closed before the outcome is handled, which may move or delete the file.
    if (m_file >= 0)
        close(m_file);
    m_file = -1;
    // All values are copied in now, the status included, because the session may have destroyed
    // this transfer before the function runs.
    return [ended = m_events.m_ended, outcome, status = static_cast<int32_t>(ResponseCode()), error = m_writeError,
            failure = std::move(failure)] { ended(outcome, status, error, failure); };
}
}  // namespace PalInternal
