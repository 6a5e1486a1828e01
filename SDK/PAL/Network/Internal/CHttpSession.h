#pragma once

#include "PAL/Network/Internal/CCallbackQueue.h"
#include "PAL/Network/Internal/CCurlTransfer.h"
#include "PAL/Network/Internal/CHostLookups.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <curl/curl.h>

namespace PalInternal
{
// The process-wide session every request and download goes through: one transfer thread drives all transfers
// with a curl multi handle, and completions run on the session's callback thread, never on the caller's. Host names
// (of each hop of a redirect, and of a proxy) are looked up on the session's own lookup thread before their
// transfers run, so that a cancel ends its transfer at once and leaves no thread behind.
class CHttpSession
{
public:
    // The process's session, resolving by the system's resolver.
    static CHttpSession& Shared();

    explicit CHttpSession(CHostLookups::Resolve resolve);
    ~CHttpSession();

    // Takes the transfer over from any thread; its completion comes on the callback thread.
    void Start(std::unique_ptr<CCurlTransfer> transfer);
    // A transfer was cancelled: it ends without waiting for the network.
    void Wakeup();
    void PostCallback(std::function<void()> callback) { m_callbacks.Post(std::move(callback)); }
    // Ends both threads: the running callback finishes, the others and every later one are dropped, and
    // transfers started later never run. Runs at the process's exit, before the objects callbacks use go.
    void Stop();

    CHttpSession(const CHttpSession&) = delete;
    CHttpSession& operator=(const CHttpSession&) = delete;

private:
    void Run();
    void AdoptStarted();
    void Adopt(std::unique_ptr<CCurlTransfer> transfer);
    void AdoptLookedUp();
    void Perform(std::unique_ptr<CCurlTransfer> transfer);
    // The completion of a transfer that was cancelled or stalled; empty while it goes on.
    static std::function<void()> EndingOf(CCurlTransfer& transfer, CCurlTransfer::Clock::time_point now);
    void EndCancelledAndStalled();
    void EndFinished();
    void End(CURL* easy, std::function<void()> delivery);
    int PollTimeoutMs() const;

    CURLM* m_pMulti = nullptr;
    CCallbackQueue m_callbacks;

    std::mutex m_mutex;
    std::vector<std::unique_ptr<CCurlTransfer>> m_started;
    bool m_bStopping = false;

    // Touched by the transfer thread only: the transfers waiting for their names' addresses, and those curl runs.
    struct CLookingUp
    {
        std::unique_ptr<CCurlTransfer> transfer;
        std::vector<std::shared_ptr<const CHostLookups::CLookup>> lookups;  // one per name to look up
    };
    std::vector<CLookingUp> m_lookingUp;
    std::map<CURL*, std::unique_ptr<CCurlTransfer>> m_running;
    CHostLookups m_lookups;
    std::thread m_thread;
};
}  // namespace PalInternal
