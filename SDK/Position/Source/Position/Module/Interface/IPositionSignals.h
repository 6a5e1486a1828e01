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

    sigslot::signal<const CLocationBundle&, sigslot::multi_threaded_local> m_locationUpdated;
    sigslot::signal<const CLocationAttitude&, sigslot::multi_threaded_local> m_attitudeUpdated;
    sigslot::signal<const CLocationStatus&, sigslot::multi_threaded_local> m_statusChanged;
};
}  // namespace Position
