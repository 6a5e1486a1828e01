#pragma once

#include "PAL/System/Sigslot.h"

#include <cstdint>

namespace Position
{
class ISDKPosition;
}  // namespace Position

namespace Navigation
{
// How far along the navigated route the vehicle is, in whole metres, from the position module's route trace, read
// afresh at every call.
class CRouteProgress : public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    explicit CRouteProgress(Position::ISDKPosition& position) : m_position(position) {}

    // The route's length; 0 without a route.
    int32_t ProgressTotal() const;
    // The length minus the distance still to go; 0 without a route, and never below 0.
    int32_t ProgressPassed() const;

private:
    Position::ISDKPosition& m_position;
};
}  // namespace Navigation
