#pragma once

#include "Position/Source/Position/Module/Interface/IPositionSignals.h"

namespace Position
{
// One source of fixes (the device, a replayed log, a simulated drive, or the application's own), held by shared
// pointer. Setting it on the position module does not start it.
class IPositionDataSource : public IPositionSignals
{
public:
    virtual void StartUpdating() = 0;
    virtual void StopUpdating() = 0;
    virtual void SetBackgroundUpdatesEnabled(bool enabled) = 0;
    virtual bool GetBackgroundUpdatesEnabled() = 0;
};
}  // namespace Position
