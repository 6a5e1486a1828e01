#pragma once

namespace Online
{
// The update of the offline speed-camera database from its download server.
class ISDKOnlineSpeedCams
{
public:
    virtual ~ISDKOnlineSpeedCams() = default;

    // Starts a check when one is due; returns at once. Engine thread only.
    virtual void CheckForUpdate() = 0;
};
}  // namespace Online
