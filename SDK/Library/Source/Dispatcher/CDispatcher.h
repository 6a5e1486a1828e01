#pragma once

// The engine thread. Every engine state change, signal emission and timer callback runs on the one
// dispatcher thread ("CDispatcher"), which marks itself as the engine's main thread; any thread hands work
// to it, queued (RunAsync, Post) or waiting for it to run (RunSync).
//
//   Library::CDispatcher::CreateThread();                            // engine start-up
//   auto& dispatcher = Root::CSingleton<Library::CDispatcher>::ref();
//   dispatcher.RunAsync(Library::CDispatchedHandler::Create("SetZoom", [=] { view.SetZoom(zoom); }));
//   dispatcher.RunSync(Library::CDispatchedHandler::Create("GetZoom", [&] { zoom = view.GetZoom(); }));
//   dispatcher.EmitSignal(m_routeComputed, route);                    // slots run on the dispatcher
//   ...
//   dispatcher.RunAsync(Library::CDispatchedHandler::Create("Shutdown", [] {
//       StopEngineCore();
//       Root::CSingleton<Library::CDispatcher>::ref().Terminate();
//   }));
//   Library::CDispatcher::WaitForTermination();                       // engine shutdown
//
// Work queued while the dispatcher is not running is dropped with an error message; work that a stopped
// dispatcher drops is destroyed without running.

#include "Library/Source/Async/IExecutor.h"
#include "Library/Source/Dispatcher/CDispatchedHandler.h"
#include "Library/Source/Dispatcher/Internal/CDispatchedWork.h"
#include "PAL/System/CLowThread.h"
#include "PAL/System/Sigslot.h"
#include "Root/Source/Containers/CSynchronizedQueue.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>

namespace Root
{
class CFilePath;
}

namespace Library
{
// The tag of every signal emission queued on the dispatcher, as its logs and listeners see it.
inline constexpr const char* kEmitSignalTag = "EmitSignal";

class CDispatcher final : public IExecutor
{
public:
    // Nothing is ever recorded: both counts stay 0.
    struct EventsStatus
    {
        size_t m_nRecorded = 0;
        size_t m_nCapacity = 0;
    };

    CDispatcher() = default;
    CDispatcher(const CDispatcher&) = delete;
    CDispatcher& operator=(const CDispatcher&) = delete;

    // Starts the dispatcher thread of the process-wide dispatcher and returns once it runs; later calls
    // return the running thread. A dispatcher that terminated starts anew. Empty when the host refuses
    // the thread.
    static std::shared_ptr<CThreadHandle> CreateThread();
    // Joins the dispatcher thread once it has terminated; returns at once when none ran.
    static void WaitForTermination();

    // Queues the handler. Not running or stopping (after Terminate): the handler is dropped with an error
    // message and destroyed without running, whichever thread posts it. A null handler throws
    // std::invalid_argument.
    void RunAsync(std::shared_ptr<CDispatchedHandler> handler);
    // Runs the handler and returns after it ran: at once on the dispatcher thread, else queued. An
    // exception of the handler reaches the caller. True when it ran; false when it could not run (not
    // running, or dropped by a stopping dispatcher), and then the caller returns without waiting for it. A null
    // handler throws std::invalid_argument.
    bool RunSync(std::shared_ptr<CDispatchedHandler> handler);
    // Queues work, named name, on the process-wide dispatcher as RunAsync queues a handler; this is how futures
    // continue on the dispatcher. taskId and taskData are not kept.
    void Post(const char* name, unsigned long taskId, unsigned long taskData, std::function<void()>&& work) override;

    // Emits the signal on the dispatcher thread: now when called there, else through a queued handler with
    // copies of the arguments. The signal is not copied: its owner must outlive every queued emission.
    template <class Policy, class... SignalArgs, class... Args>
    void EmitSignal(sigslot::signal_with_thread_policy<Policy, SignalArgs...>& signal, Args&&... args);

    // Takes one handler from the queue (blocking while it is empty and running) and runs it here.
    void PopAndExecute();

    // Called by the last handler of shutdown, on the dispatcher thread: stops the timer and the queue and
    // drops what is queued; the loop ends once the running handler returns.
    void Terminate();

    // Handlers waiting in the queue, not counting the one running.
    size_t QueueSize() const { return m_queue.Size(); }
    // Handlers queued or running, while the dispatcher runs; 0 once it stopped (Library::CIdleBarrier).
    size_t UnfinishedHandlers() const { return ms_bRunning.load() ? m_nUnfinished.load() : 0; }
    // Handlers accepted since construction: equal at two reads, none was accepted between.
    size_t JobCounter() const { return m_nJobCounter.load(std::memory_order_relaxed); }

    // Event recording does nothing in this engine.
    void EnableEvents(bool enable) { m_bEventsEnabled = enable; }
    EventsStatus GetEventsStatus() const { return {}; }
    void ExportEvents(const Root::CFilePath&) const {}
    void ClearEvents() {}

private:
    static void RunThread();
    // At the process's exit, before the objects its work uses go: the running handler finishes, the queued ones
    // are dropped and the thread is joined.
    static void StopForExit();
    void RunLoop();
    // What RunAsync does with a handler, for any entry.
    void Enqueue(Internal::CDispatchedWork&& work);

    // Runs the work popped from the queue, counted in the unfinished handlers until it is gone.
    void RunPopped(Internal::CDispatchedWork&& work);

    Root::CSynchronizedQueue<Internal::CDispatchedWork> m_queue;
    // Counted before a handler enters the queue and until it has run and is gone, so that no handler is ever
    // uncounted between the queue and its run.
    std::atomic<size_t> m_nUnfinished{0};
    std::atomic<size_t> m_nJobCounter{0};  // counted relaxed: a statistic, and what the idle barrier compares
    std::atomic<bool> m_bEventsEnabled{false};

    // The thread state below is guarded by ms_mutex, which also serves the start handshake.
    static std::shared_ptr<CThreadHandle> ms_thread;
    // The handle Terminate took out of ms_thread: the thread cannot join itself, so the handle waits here
    // for WaitForTermination or the next CreateThread.
    static std::shared_ptr<CThreadHandle> ms_endingThread;
    static std::mutex ms_mutex;
    static std::condition_variable ms_condvar;
    static bool ms_bThreadUp;
    // Mirrors a non-empty ms_thread for RunAsync, which reads it without the lock.
    static std::atomic<bool> ms_bRunning;
};

template <class Policy, class... SignalArgs, class... Args>
void CDispatcher::EmitSignal(sigslot::signal_with_thread_policy<Policy, SignalArgs...>& signal, Args&&... args)
{
    if (CLowThread::ThreadIsMain())
    {
        signal.emit(std::forward<Args>(args)...);
        return;
    }
    Enqueue(Internal::CDispatchedWork(
        kEmitSignalTag, [&signal, ... copies = std::decay_t<SignalArgs>(std::forward<Args>(args))]() mutable
        { signal.emit(copies...); }));
}
}  // namespace Library
