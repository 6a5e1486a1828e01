#pragma once

#include <units.h>

#include <atomic>
#include <cstdint>
#include <functional>

namespace Library
{
class CDispatcher;
class CTimer;
}  // namespace Library

namespace Waylog
{
// A one-shot watchdog on the engine timer: when it is not stopped within its time it logs the error "Alarm! " and
// its message ("nullptr" without one), then runs its action, if it has one, on the dispatcher. Start and Stop run on
// the dispatcher and wait for it there, so they may be called from any thread that holds no lock the dispatcher may
// wait for.
//
//   auto alarm = std::make_shared<Waylog::Alarm>(dispatcher, timer);
//   alarm->Start(units::time::second_t(10.0));
//   ... the answer comes ...
//   alarm->Stop();
class Alarm
{
public:
    Alarm(Library::CDispatcher& dispatcher, Library::CTimer& timer, const char* message = nullptr,
          std::function<void()> action = {})
        : m_dispatcher(dispatcher), m_timer(timer), m_pMessage(message), m_action(std::move(action))
    {
    }

    void Start(units::time::second_t seconds);
    // An alarm that fired, or never started, is left alone.
    void Stop();

private:
    Library::CDispatcher& m_dispatcher;
    Library::CTimer& m_timer;
    const char* const m_pMessage;
    const std::function<void()> m_action;
    std::atomic<uint32_t> m_nEvent{0};
};
}  // namespace Waylog
