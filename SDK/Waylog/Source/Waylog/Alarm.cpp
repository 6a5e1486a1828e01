/*
 * Runs a one-shot timer that logs an error and calls an optional action unless it is stopped in
 * time. Start and Stop both go through the dispatcher's RunSync, so scheduling, cancelling and
 * access to m_nEvent take place in its handlers.
 */
#include "Waylog/Source/Waylog/Alarm.h"

#include "Library/Source/Dispatcher/CDispatchedHandler.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Library/Source/Dispatcher/CTimer.h"
#include "Root/Source/Log/Log.h"

namespace Waylog
{
void Alarm::Start(units::time::second_t seconds)
{
    // Fractions of a millisecond are dropped: 0.0125 s becomes 12. The result has to fit 32 bits,
    // which allows about 24 days.
    const auto milliseconds = static_cast<int32_t>(seconds.value() * 1000.0);
    m_dispatcher.RunSync(Library::CDispatchedHandler::Create(nullptr,
                                                             [this, milliseconds]
                                                             {
                                                                 // The callback gets its own copies of m_pMessage and
                                                                 // m_action and does not use this object; changing
                                                                 // those members later does not affect a timer
                                                                 // already scheduled.
                                                                 m_nEvent = m_timer.Schedule(
                                                                     nullptr, milliseconds,
                                                                     [message = m_pMessage, action = m_action]
                                                                     {
                                                                         MORVA_LOG(Error)
                                                                             << "Alarm! "
                                                                             << (message ? message : "nullptr");
                                                                         // An empty action is allowed; the alarm then just
                                                                         // logs.
                                                                         if (action)
                                                                             action();
                                                                     },
                                                                     /*repeat=*/false);
                                                             }));
}

void Alarm::Stop()
{
    // Cancels the event of the latest Start, the one m_nEvent holds.
    m_dispatcher.RunSync(Library::CDispatchedHandler::Create(nullptr, [this] { m_timer.Cancel(m_nEvent); }));
}
}  // namespace Waylog
