#include "Library/Source/Async/Internal/CReadySignal.h"

#include <memory>

namespace Library::Internal
{
CReadySignal::~CReadySignal()
{
    delete m_pSleep.load(std::memory_order_relaxed);
}

void CReadySignal::WakeAll() const
{
    CSleep* sleep = m_pSleep.load();
    if (sleep == nullptr)
    {
        return;
    }
    // A thread that found the state pending holds the mutex until it sleeps: once the mutex was ours, it sleeps
    // and the wake reaches it. Woken after the mutex is let go, it does not block on it at once, which costs two
    // more context switches where both threads share a core.
    {
        const std::lock_guard lock(sleep->m_mutex);
    }
    sleep->m_cvWoken.notify_all();
}

CReadySignal::CSleep& CReadySignal::Sleep() const
{
    CSleep* sleep = m_pSleep.load();
    if (sleep != nullptr)
    {
        return *sleep;
    }
    auto made = std::make_unique<CSleep>();
    if (m_pSleep.compare_exchange_strong(sleep, made.get()))
    {
        return *made.release();
    }
    // Another thread made it first.
    return *sleep;
}
}  // namespace Library::Internal
