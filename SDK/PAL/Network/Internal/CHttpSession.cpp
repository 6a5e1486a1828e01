/*
 * Drives curl transfers on a thread of its own and posts their endings to a separate callback
 * queue. A transfer given to Start waits in m_started, then in m_lookingUp while its host names
 * are resolved, then runs in m_running under the multi handle; a redirect sends it back to the
 * lookup step. The lock covers only m_started and m_bStopping: the other two lists belong to the
 * transfer thread, and the destructor touches them only after that thread has been joined.
 */
#include "PAL/Network/Internal/CHttpSession.h"

#include "PAL/Network/Internal/CCurlTransfer.h"
#include "PAL/System/ExitOrder.h"

#include <algorithm>
#include <chrono>

namespace PalInternal
{
namespace
{
// The longest sleep of the transfer thread; cancels and new transfers wake it earlier.
constexpr int kMaxPollMs = 1000;
}  // namespace

CHttpSession& CHttpSession::Shared()
{
    // The outer static makes the registration for the exit happen once, after the session has been
    // built.
    static CHttpSession& session = []() -> CHttpSession&
    {
        static CHttpSession shared(&CHostLookups::ResolveBySystem);
        PAL::StopAtExit(PAL::EExitStage::Sources, [] { shared.Stop(); });
        return shared;
    }();
    return session;
}

CHttpSession::CHttpSession(CHostLookups::Resolve resolve) : m_lookups([this] { Wakeup(); }, std::move(resolve))
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_pMulti = curl_multi_init();
    // Started last, because Run reads the multi handle at once.
    m_thread = std::thread(&CHttpSession::Run, this);
}

CHttpSession::~CHttpSession()
{
    Stop();
    // The handles leave the multi handle before the transfers that own them are destroyed.
    // Transfers still here get no Finish, so they report no end.
    for (auto& [easy, transfer] : m_running)
        curl_multi_remove_handle(m_pMulti, easy);
    m_running.clear();
    m_lookingUp.clear();
    m_started.clear();
    curl_multi_cleanup(m_pMulti);
    curl_global_cleanup();
}

void CHttpSession::Stop()
{
    m_lookups.Stop();
    {
        std::lock_guard lock(m_mutex);
        m_bStopping = true;
    }
    Wakeup();
    // Stop runs at the exit and again from the destructor; the check lets the second call pass.
    // The callbacks stop after the join, since the transfer thread may post to them until then.
    if (m_thread.joinable())
        m_thread.join();
    m_callbacks.Stop();
}

void CHttpSession::Start(std::unique_ptr<CCurlTransfer> transfer)
{
    {
        std::lock_guard lock(m_mutex);
        m_started.push_back(std::move(transfer));
    }
    Wakeup();
}

void CHttpSession::Wakeup()
{
    // A wake-up sent while the thread is not polling makes its next poll return at once, so it is
    // not lost.
    if (m_pMulti)
        curl_multi_wakeup(m_pMulti);
}

void CHttpSession::Run()
{
    if (!m_pMulti)
        return;
    for (;;)
    {
        {
            std::lock_guard lock(m_mutex);
            if (m_bStopping)
                return;
        }
        // New and looked-up transfers are taken in before cancels are checked, so one cancelled
        // early ends without curl running it. The poll comes last, when its time-out can take in
        // all that the round has changed.
        AdoptStarted();
        AdoptLookedUp();
        EndCancelledAndStalled();
        int running = 0;
        curl_multi_perform(m_pMulti, &running);
        EndFinished();
        curl_multi_poll(m_pMulti, nullptr, 0, PollTimeoutMs(), nullptr);
    }
}

void CHttpSession::AdoptStarted()
{
    std::vector<std::unique_ptr<CCurlTransfer>> started;
    {
        std::lock_guard lock(m_mutex);
        // Swapped out under the lock, so that the adopting runs without it and Start is not held
        // up.
        started.swap(m_started);
    }
    for (auto& transfer : started)
        Adopt(std::move(transfer));
}

void CHttpSession::Adopt(std::unique_ptr<CCurlTransfer> transfer)
{
    // A transfer without a handle takes the other branch: Perform reports its failed set-up.
    if (transfer->Handle() && !transfer->NamesToLookUp().empty())
    {
        CLookingUp waiting{std::move(transfer), {}};
        // Asked in the order of the names; AdoptLookedUp finds a name by the position of its
        // lookup.
        for (const CCurlTransfer::TNameToLookUp& name : waiting.transfer->NamesToLookUp())
            waiting.lookups.push_back(m_lookups.Ask(name.host));
        m_lookingUp.push_back(std::move(waiting));
    }
    else
    {
        Perform(std::move(transfer));
    }
}

void CHttpSession::AdoptLookedUp()
{
    const auto isDone = [](const auto& lookup) { return lookup->IsDone(); };
    for (auto it = m_lookingUp.begin(); it != m_lookingUp.end();)
    {
        // One name still open holds back the whole transfer, since the addresses are pinned
        // together.
        if (!std::all_of(it->lookups.begin(), it->lookups.end(), isDone))
        {
            ++it;
            continue;
        }
        std::unique_ptr<CCurlTransfer> transfer = std::move(it->transfer);
        const auto notFound = std::find_if(it->lookups.begin(), it->lookups.end(),
                                           [](const auto& lookup) { return lookup->Addresses().empty(); });
        if (notFound != it->lookups.end())
        {
            const auto& name = transfer->NamesToLookUp()[static_cast<size_t>(notFound - it->lookups.begin())];
            // The transfer was not yet given to the multi handle, so there is nothing to remove
            // from it.
            m_callbacks.Post(transfer->Finish(transfer->NameNotFound(name)));
        }
        else
        {
            std::vector<std::vector<std::string>> addresses;
            for (const auto& lookup : it->lookups)
                addresses.push_back(lookup->Addresses());
            transfer->PinAddresses(addresses);
            Perform(std::move(transfer));
        }
        it = m_lookingUp.erase(it);
    }
}

void CHttpSession::Perform(std::unique_ptr<CCurlTransfer> transfer)
{
    CURL* easy = transfer->Handle();
    if (!easy || curl_multi_add_handle(m_pMulti, easy) != CURLM_OK)
    {
        const CURLcode result = easy ? CURLE_OUT_OF_MEMORY : transfer->SetupResult();
        // The transfer is destroyed when this returns, so the function from Finish must not lean
        // on it.
        m_callbacks.Post(transfer->Finish(result));
        return;
    }
    m_running.emplace(easy, std::move(transfer));
}

// An empty function means that the transfer goes on, so Finish and FinishStalled have to give a
// non-empty one. A cancel is looked at before a stall.
std::function<void()> CHttpSession::EndingOf(CCurlTransfer& transfer, CCurlTransfer::Clock::time_point now)
{
    if (transfer.IsCancelled())
        return transfer.Finish(CURLE_ABORTED_BY_CALLBACK);
    if (transfer.IsStalled(now))
        return transfer.FinishStalled();
    return nullptr;
}

void CHttpSession::EndCancelledAndStalled()
{
    const auto now = CCurlTransfer::Clock::now();
    // A lookup under way is abandoned, not waited for.
    for (auto it = m_lookingUp.begin(); it != m_lookingUp.end();)
    {
        if (std::function<void()> delivery = EndingOf(*it->transfer, now))
        {
            it = m_lookingUp.erase(it);
            m_callbacks.Post(std::move(delivery));
        }
        else
        {
            ++it;
        }
    }
    for (auto it = m_running.begin(); it != m_running.end();)
    {
        CURL* easy = it->first;
        CCurlTransfer& transfer = *it->second;
        // Moved on first, because End erases the entry the iterator stood on.
        ++it;
        if (std::function<void()> delivery = EndingOf(transfer, now))
            End(easy, std::move(delivery));
    }
}

void CHttpSession::EndFinished()
{
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(m_pMulti, &queued))
    {
        if (message->msg != CURLMSG_DONE)
            continue;
        const auto found = m_running.find(message->easy_handle);
        if (found == m_running.end())
            continue;
        CURL* easy = found->first;
        CCurlTransfer& transfer = *found->second;
        // Read before the handle is removed: curl's message does not outlive that.
        const CURLcode result = message->data.result;
        const CCurlTransfer::ERedirect redirect =
            result == CURLE_OK ? transfer.FollowRedirect() : CCurlTransfer::ERedirect::None;
        if (redirect == CCurlTransfer::ERedirect::Follow)
        {
            // The next hop waits for its host's lookup like a new transfer.
            curl_multi_remove_handle(m_pMulti, easy);
            // Taken out of the entry first; erasing it would otherwise destroy the transfer that
            // goes on.
            std::unique_ptr<CCurlTransfer> next = std::move(found->second);
            m_running.erase(found);
            Adopt(std::move(next));
            continue;
        }
        // Finish is evaluated before End is entered, while the transfer still exists.
        End(easy, transfer.Finish(redirect == CCurlTransfer::ERedirect::TooMany ? CURLE_TOO_MANY_REDIRECTS : result));
    }
}

void CHttpSession::End(CURL* easy, std::function<void()> delivery)
{
    // Removed from the multi handle before the erase, which destroys the transfer. The ending is
    // posted after both, so the transfer is gone when its callback runs.
    curl_multi_remove_handle(m_pMulti, easy);
    m_running.erase(easy);
    m_callbacks.Post(std::move(delivery));
}

int CHttpSession::PollTimeoutMs() const
{
    const auto now = CCurlTransfer::Clock::now();
    auto timeout = std::chrono::milliseconds(kMaxPollMs);
    const auto watch = [&](const CCurlTransfer& transfer)
    {
        // Rounded up: 0.4 ms left gives 1 ms. Rounded down to 0, the loop would spin until the
        // deadline.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(transfer.StallDeadline() - now);
        // The time-out can only shrink: from 1000 ms, a deadline 1500 ms away leaves it, one 300
        // ms away makes it 300, and one already passed makes it 0.
        timeout = std::clamp(left, std::chrono::milliseconds(0), timeout);
    };
    for (const auto& [easy, transfer] : m_running)
        watch(*transfer);
    for (const CLookingUp& waiting : m_lookingUp)
        watch(*waiting.transfer);
    return static_cast<int>(timeout.count());
}
}  // namespace PalInternal
