#pragma once

#include "Position/Source/Position/Location/CLocationBundle.h"

#include "PAL/System/Sigslot.h"

namespace Position
{
// The signals of every position producer: the position module and each source. Listeners may connect from any
// thread; a producer emits on the thread its own description names.
class IPositionSignals
{
public:
    virtual ~IPositionSignals() = default;

    sigslot::signal_with_thread_policy<sigslot::multi_threaded_local, const CLocationBundle&> m_locationUpdated;
    sigslot::signal_with_thread_policy<sigslot::multi_threaded_local, const CLocationAttitude&> m_attitudeUpdated;
    sigslot::signal_with_thread_policy<sigslot::multi_threaded_local, const CLocationStatus&> m_statusChanged;
};
}  // namespace Position
