/*
 * Runs queued work one piece at a time on a single thread and manages that thread's start, stop
 * and restart. Work from any entry goes through Enqueue into the queue, and RunLoop pops it and
 * runs it with failures logged. RunSync adds a ticket to the queued work so that its caller can
 * wait for the result. Terminate stops the queue and sets the thread handle aside, and
 * WaitForTermination or the next CreateThread joins it.
 */
#include "Library/Source/Dispatcher/CDispatcher.h"

#include "Library/Source/Dispatcher/CTimer.h"
#include "Library/Source/Dispatcher/Internal/CSyncCall.h"
#include "PAL/System/ClockWait.h"
#include "PAL/System/ExitOrder.h"
#include "Root/Source/Base/CSingleton.h"
#include "Root/Source/Log/Log.h"

#include <exception>
#include <stdexcept>

namespace Library
{
std::shared_ptr<CThreadHandle> CDispatcher::ms_thread;
std::shared_ptr<CThreadHandle> CDispatcher::ms_endingThread;
std::mutex CDispatcher::ms_mutex;
std::condition_variable CDispatcher::ms_condvar;
bool CDispatcher::ms_bThreadUp = false;
std::atomic<bool> CDispatcher::ms_bRunning{false};

namespace
{
// An exception that escapes queued work has nobody waiting for it: it is reported and the loop goes on.
void RunReportingFailure(Internal::CDispatchedWork& work)
{
    try
    {
        work.Run();
    }
    catch (const std::exception& exception)
    {
        // The name may be null, so an empty text stands in for it.
        MORVA_LOG(Error) << "Dispatched handler " << (work.GetName() ? work.GetName() : "")
                         << " failed: " << exception.what();
    }
    catch (...)
    {
        MORVA_LOG(Error) << "Dispatched handler " << (work.GetName() ? work.GetName() : "") << " failed";
    }
}
}  // namespace

std::shared_ptr<CThreadHandle> CDispatcher::CreateThread()
{
    std::unique_lock lock(ms_mutex);
    if (ms_thread)
        return ms_thread;
    // The previous loop must be over before its queue is reused.
    CLowThread::ThreadJoin(std::move(ms_endingThread));
    CDispatcher& dispatcher = Root::CSingleton<CDispatcher>::ref();
    dispatcher.m_queue.Reset();
    // What the stopped queue dropped was never run.
    dispatcher.m_nUnfinished = 0;

    // Cleared before the new thread exists; on a restart the flag is still true from the previous
    // run and would end the wait below too early.
    ms_bThreadUp = false;
    ms_thread = CLowThread::ThreadCreate(RunThread, "CDispatcher", CLowThread::Priority::High);
    // A refused thread leaves ms_bRunning false, so Enqueue keeps dropping work, and a later call
    // may try again.
    if (!ms_thread)
        return nullptr;
    ms_bRunning = true;
    // The dispatcher can be started several times, but the exit stop is registered once.
    static std::once_flag stopAtExit;
    std::call_once(stopAtExit, [] { PAL::StopAtExit(PAL::EExitStage::Engine, &CDispatcher::StopForExit); });
    // Waiting releases ms_mutex, which RunThread needs to set the flag. The predicate covers
    // spurious wakes.
    ms_condvar.wait(lock, [] { return ms_bThreadUp; });
    return ms_thread;
}

void CDispatcher::StopForExit()
{
    bool running = false;
    {
        std::lock_guard lock(ms_mutex);
        running = ms_thread != nullptr;
    }
    // The lock is released by now because Terminate takes ms_mutex itself, and a std::mutex must
    // not be locked twice by one thread.
    if (running)
        Root::CSingleton<CDispatcher>::ref().Terminate();
    // Called even when nothing runs: an earlier Terminate may have left a handle in
    // ms_endingThread that still has to be joined.
    WaitForTermination();
}

void CDispatcher::RunThread()
{
    // Marked before ms_bThreadUp is set, so once CreateThread returns, ThreadIsMain already holds
    // on this thread.
    CLowThread::ThreadSetAsMain();
    CDispatcher* dispatcher = nullptr;
    {
        std::lock_guard lock(ms_mutex);
        dispatcher = &Root::CSingleton<CDispatcher>::ref();
        ms_bThreadUp = true;
    }
    ms_condvar.notify_one();
    dispatcher->RunLoop();
    CLowThread::ReleaseMainThread();
}

void CDispatcher::RunLoop()
{
    while (Internal::CDispatchedWork work = m_queue.Pop())
    {
        // Work popped after the queue has stopped is dropped. Its share of m_nUnfinished remains
        // until CreateThread sets the count to 0.
        if (!m_queue.IsRunning())
            break;
        RunPopped(std::move(work));
    }
}

void CDispatcher::RunPopped(Internal::CDispatchedWork&& work)
{
    const PAL::CCountedWork counted(m_nUnfinished, PAL::CCountedWork::ECounted::Already);
    // Declared after the counter guard and so destroyed before it: the work and its captures are
    // gone when the count falls.
    Internal::CDispatchedWork running = std::move(work);
    CLowThread::ThreadRunAutoreleasedImpl([&running] { RunReportingFailure(running); });
}

void CDispatcher::WaitForTermination()
{
    std::shared_ptr<CThreadHandle> thread;
    {
        std::lock_guard lock(ms_mutex);
        thread = ms_thread ? ms_thread : ms_endingThread;
    }
    // Joined without the lock, since the handler that is still running may call Terminate, which
    // needs ms_mutex.
    CLowThread::ThreadJoin(thread);
    std::lock_guard lock(ms_mutex);
    // Another start and stop may have put a newer handle here during the join; that one must stay
    // for its own join.
    if (ms_endingThread == thread)
        ms_endingThread.reset();
}

void CDispatcher::RunAsync(std::shared_ptr<CDispatchedHandler> handler)
{
    if (!handler)
        throw std::invalid_argument("CDispatcher::RunAsync: no handler");
    Enqueue(Internal::CDispatchedWork(std::move(handler)));
}

void CDispatcher::Enqueue(Internal::CDispatchedWork&& work)
{
    if (ms_bRunning.load())
    {
        // Counted before the push: the loop could otherwise run the work and subtract first,
        // wrapping the unsigned count below 0.
        m_nUnfinished.fetch_add(1);
        try
        {
            m_queue.Push(std::move(work));
            m_nJobCounter.fetch_add(1, std::memory_order_relaxed);
            return;
        }
        catch (const std::runtime_error&)
        {
            m_nUnfinished.fetch_sub(1);
            // Terminate stopped the queue after the check: a post from another thread meets the stop like any
            // later one, since nothing on that thread could handle the refusal.
        }
    }
    MORVA_LOG(Error) << "Dispatcher thread handle is empty";
}

bool CDispatcher::RunSync(std::shared_ptr<CDispatchedHandler> handler)
{
    if (!handler)
        throw std::invalid_argument("CDispatcher::RunSync: no handler");
    bool ran = false;
    CLowThread::ThreadRunAutoreleasedImpl(
        [this, &handler, &ran]
        {
            // Queueing from the dispatcher thread would wait for a loop that is itself blocked in
            // this call, so the handler runs directly, ahead of what is queued.
            if (CLowThread::ThreadIsMain())
            {
                m_nJobCounter.fetch_add(1, std::memory_order_relaxed);
                handler->Run();
                ran = true;
                return;
            }
            auto call = std::make_shared<Internal::CSyncCall>();
            auto ticket = std::make_shared<Internal::CSyncCall::CTicket>(call);
            // Read before the call below, because the handler is moved into the lambda there.
            const char* name = handler->GetName();
            // The work owns the ticket, so dropped work destroys the ticket with it. If Enqueue
            // refuses the work, this temporary is gone before Wait begins.
            Enqueue(Internal::CDispatchedWork(name,
                                              [handler = std::move(handler), ticket = std::move(ticket)]
                                              {
                                                  try
                                                  {
                                                      handler->Run();
                                                      ticket->Ran(nullptr);
                                                  }
                                                  catch (...)
                                                  {
                                                      // Caught here so that the exception goes to the
                                                      // waiting caller and not to the log of the loop.
                                                      ticket->Ran(std::current_exception());
                                                  }
                                              }));
            ran = call->Wait();
        });
    return ran;
}

void CDispatcher::Post(const char* name, unsigned long, unsigned long, std::function<void()>&& work)
{
    Root::CSingleton<CDispatcher>::ref().Enqueue(Internal::CDispatchedWork(name, std::move(work)));
}

void CDispatcher::PopAndExecute()
{
    if (Internal::CDispatchedWork work = m_queue.Pop())
    {
        const PAL::CCountedWork counted(m_nUnfinished, PAL::CCountedWork::ECounted::Already);
        Internal::CDispatchedWork running = std::move(work);
        // Runs without RunReportingFailure, so an exception of the work is not logged here as it
        // is in the loop.
        CLowThread::ThreadRunAutoreleasedImpl([&running] { running.Run(); });
    }
}

void CDispatcher::Terminate()
{
    Root::CSingleton<CTimer>::ref().Terminate();
    // Stopped before ms_bRunning falls: a post in between still passes the check in Enqueue and is
    // refused by the queue, which Enqueue handles.
    m_queue.WakeupAndStop();
    std::lock_guard lock(ms_mutex);
    ms_bRunning = false;
    // The move leaves ms_thread empty, which lets CreateThread start a new thread.
    ms_endingThread = std::move(ms_thread);
}
}  // namespace Library
