#pragma once

struct CLowLocation;
struct CLowHeading;

// The bridge's location object: turns the service's reports into the bridge's entries and emits them.
// Used only under the bridge's lock.
class GPS
{
public:
    void startUpdating();
    void stopUpdating();
    void enableBackgroundUpdates(bool enable);
    bool isUpdating() const { return m_bUpdating; }

    void didUpdateLocation(const CLowLocation& location);
    void didUpdateHeading(const CLowHeading& heading);

private:
    // Whether the service delivers now; in the background only when asked for.
    bool IsReceiving() const;

    bool m_bUpdating = false;
    bool m_bWasRequestedBackgroundMode = false;
};
