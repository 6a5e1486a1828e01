#pragma once

#include "Library/Source/Async/IExecutor.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// An executor with one thread of its own, so that tests can tell where a continuation ran. Refuse() makes
// every later post throw; DropQueued() destroys queued work unrun (a stopped pool does both).
class CTestExecutor : public Library::IExecutor
{
public:
    CTestExecutor();
    ~CTestExecutor() override;

    void Post(const char* name, unsigned long taskId, unsigned long taskData, std::function<void()>&& work) override;

    // Holds queued work back until Resume, so tests can queue work before anything runs.
    void Pause();
    void Resume();
    void Refuse();
    void DropQueued();

    std::thread::id ThreadId() const { return m_thread.get_id(); }

private:
    void Run();

    std::mutex m_mutex;
    std::condition_variable m_cvWork;
    std::deque<std::function<void()>> m_queue;
    bool m_bPaused = false;
    bool m_bRefusing = false;
    bool m_bStopping = false;
    std::thread m_thread;
};
