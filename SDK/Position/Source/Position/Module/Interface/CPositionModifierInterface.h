#pragma once

#include "Position/Source/Position/Location/CLocationBundle.h"

#include "Library/Source/Async/CFutureFwd.h"

// What the position module passes every bundle through before publishing it (road snapping). A failed future
// means "publish the bundle as it came".
class CPositionModifierInterface
{
public:
    virtual ~CPositionModifierInterface() = default;
    virtual Library::CFuture<Position::CLocationBundle> Modify(const Position::CLocationBundle& bundle) = 0;
    // Forget the recent fixes, as after a change of source.
    virtual void Reset() = 0;
};
