#pragma once

#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>

namespace Library::Internal
{
// The meeting point of a RunSync caller on another thread and the handler that runs its work on the
// dispatcher. The caller waits on the call; the queued wrapper holds the only ticket, and the call is over
// when the ticket is finished or destroyed, so a wrapper that a stopping dispatcher drops unrun still
// releases its caller, who learns that the work did not run.
class CSyncCall
{
public:
    class CTicket
    {
    public:
        explicit CTicket(std::shared_ptr<CSyncCall> call) : m_pCall(std::move(call)) {}
        CTicket(const CTicket&) = delete;
        CTicket& operator=(const CTicket&) = delete;
        ~CTicket() { m_pCall->Finish(/*ran=*/false, nullptr); }

        // The work ran; what it threw is rethrown to the waiting caller. The first finish decides.
        void Ran(std::exception_ptr failure) { m_pCall->Finish(/*ran=*/true, std::move(failure)); }

    private:
        std::shared_ptr<CSyncCall> m_pCall;
    };

    // Returns once the call is over: true when the work ran (rethrowing what it threw), false when it was
    // dropped unrun.
    bool Wait()
    {
        std::unique_lock lock(m_mutex);
        m_cvDone.wait(lock, [this] { return m_bDone; });
        if (m_failure)
            std::rethrow_exception(m_failure);
        return m_bRan;
    }

private:
    void Finish(bool ran, std::exception_ptr failure)
    {
        {
            std::lock_guard lock(m_mutex);
            if (m_bDone)
                return;
            m_bDone = true;
            m_bRan = ran;
            m_failure = std::move(failure);
        }
        m_cvDone.notify_one();
    }

    std::mutex m_mutex;
    std::condition_variable m_cvDone;
    bool m_bDone = false;
    bool m_bRan = false;
    std::exception_ptr m_failure;
};
}  // namespace Library::Internal
