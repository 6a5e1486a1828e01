#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <curl/curl.h>

namespace PalInternal
{
// One curl easy handle driven by the HTTP session's transfer thread: the settings every web transfer shares
// (http and https only, verified TLS, redirects), the watch for a transfer that makes no progress, and the
// hooks through which a kind of transfer takes the answer in. Redirects are followed hop by hop by the session, not
// by curl, so that the host of each hop is looked up by the session too.
class CCurlTransfer
{
public:
    // The host's clock on purpose, for every network time-out: a peer answers in the host's time, whatever the
    // engine's clock says.
    using Clock = std::chrono::steady_clock;

    virtual ~CCurlTransfer();
    CCurlTransfer(const CCurlTransfer&) = delete;
    CCurlTransfer& operator=(const CCurlTransfer&) = delete;

    // Null when the transfer could not be set up: Finish it at once with SetupResult().
    CURL* Handle() const { return m_pEasy; }
    CURLcode SetupResult() const { return m_setupResult; }

    // A host name the session looks up before the transfer runs (CHostLookups).
    struct TNameToLookUp
    {
        std::string host;
        std::string port;  // the one the transfer connects to at that host
        bool bProxy = false;
    };
    // The names the next hop connects to: its host's, or through a proxy from the environment the proxy's (and the
    // host's, for a proxy that has it looked up here); none for addresses or a URL curl cannot read.
    const std::vector<TNameToLookUp>& NamesToLookUp() const { return m_namesToLookUp; }
    // The transfer connects to these addresses of each name, in this order: one list per name.
    void PinAddresses(const std::vector<std::vector<std::string>>& addresses);
    // The result, with curl's own words, of a transfer that one of its names was not found for.
    CURLcode NameNotFound(const TNameToLookUp& name);

    enum class ERedirect
    {
        None,     // the answer is the last one: finish the transfer with it
        Follow,   // set up for the next hop: its names are to be looked up (NamesToLookUp) and the transfer run again
        TooMany,  // finish with CURLE_TOO_MANY_REDIRECTS, its words set
    };
    // After an answer received whole: whether it sends the transfer on to another URL, as curl's own following
    // would (any 3xx answer naming a location, at most 16 hops, the method changed as below).
    ERedirect FollowRedirect();

    virtual bool IsCancelled() const = 0;
    // Whether it made no progress for longer than its time-out.
    bool IsStalled(Clock::time_point now) const { return now - m_lastActivity > m_timeout; }
    Clock::time_point StallDeadline() const { return m_lastActivity + m_timeout; }

    // Turns the result into the work to run on the session's callback thread.
    virtual std::function<void()> Finish(CURLcode result) = 0;
    // As Finish, for a transfer stopped because it stalled.
    virtual std::function<void()> FinishStalled() = 0;

protected:
    // An empty URL is left unset, so that the transfer fails when it runs.
    CCurlTransfer(const std::string& url, std::chrono::milliseconds timeout);

    // Ends the set-up with a failure: the handle is released and the session finishes the transfer at once.
    void FailSetup(CURLcode result, const std::string& message = {});
    // The error buffer's text when curl filled it, else curl's text for the result.
    std::string ErrorText(CURLcode result) const;
    // "no data within 60 s": why a stalled transfer ended.
    std::string StallText() const;
    // The status code of the last answer; 0 when none came.
    long ResponseCode() const;
    void NoteActivity() { m_lastActivity = Clock::now(); }

    // The next hop of a redirect answered with this status goes out; bSameOrigin: to the first URL's scheme, host
    // and port. A 303 turns any method but HEAD into GET, a 301 or 302 turns POST into GET, as browsers do.
    virtual void OnRedirect(long status, bool bSameOrigin) = 0;
    // A piece of the body; a return other than size stops the transfer with CURLE_WRITE_ERROR. The body of an
    // answer that is followed is not handed on.
    virtual size_t OnBody(const char* data, size_t size) = 0;
    // One header line, line break removed; a status line starts the fields of a new answer.
    virtual void OnHeaderLine(const std::string& line) = 0;

private:
    // Sets the hop's proxy, chosen here as curl would choose it from the environment, and the names to look up.
    void PlanHop(const std::string& url);
    // The URL the answer received sends the transfer on to, told by curl once the answer is in (its text, valid
    // until the next hop); null when none.
    const char* RedirectUrl() const;

    static size_t BodyCallback(char* data, size_t size, size_t count, void* transfer);
    static size_t HeaderCallback(char* data, size_t size, size_t count, void* transfer);
    static int ProgressCallback(void* transfer, curl_off_t downloaded, curl_off_t, curl_off_t, curl_off_t uploaded);

    CURL* m_pEasy = nullptr;
    std::vector<TNameToLookUp> m_namesToLookUp;
    std::string m_firstOrigin;  // "scheme://host:port" of the URL the transfer was made with
    long m_redirects = 0;
    bool m_bLocationGiven = false;  // the answer coming in names a location
    curl_slist* m_pPinnedAddresses = nullptr;
    CURLcode m_setupResult = CURLE_OK;
    char m_errorBuffer[CURL_ERROR_SIZE] = {};
    std::chrono::milliseconds m_timeout;
    Clock::time_point m_lastActivity;
    curl_off_t m_progress = 0;
};
}  // namespace PalInternal
