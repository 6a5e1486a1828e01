#pragma once

#include <cstdint>

namespace Position
{
// The status of a position producer: whether it delivers, which kind of source it is, and whether its positions
// are carried on through a tunnel.
class CLocationStatus
{
public:
    enum class ELocationStatus : int32_t
    {
        Stopped = 0,
        Started = 1,
        Paused = 2,  // a simulated source paused
    };

    // 2 and 3 are produced by no source.
    enum class ELocationSource : int32_t
    {
        Unspecified = 0,
        Device = 1,
        Simulation = 4,  // a replayed log, a route drive or a list of points
        Custom = 5,      // fed by the application
    };

    enum class ELocationType : int32_t
    {
        Regular = 0,
        Tunnel = 1,  // carried on by the position module while the vehicle is in a tunnel
    };

    CLocationStatus() = default;
    CLocationStatus(ELocationStatus status, ELocationSource source, ELocationType type)
        : m_status(status), m_source(source), m_type(type)
    {
    }

    bool operator==(const CLocationStatus&) const = default;

    ELocationStatus m_status = ELocationStatus::Stopped;
    ELocationSource m_source = ELocationSource::Unspecified;
    ELocationType m_type = ELocationType::Regular;
};
}  // namespace Position
