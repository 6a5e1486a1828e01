#pragma once

#include "MapReader/Source/MapReader/MapSignals.h"

#include <atomic>

namespace MorvaTest
{
// Set once the map manager has let maps go, for a thread other than the one that lets them go to watch:
//
//   const MorvaTest::MapsReleasedFlag released(manager.m_signals);
//   while (!released.IsSet()) ...
class MapsReleasedFlag : public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    explicit MapsReleasedFlag(MapReader::MapSignals& signals)
    {
        signals.MapsDidRelease.connect(this, &MapsReleasedFlag::Released);
    }
    bool IsSet() const { return m_bSet; }

private:
    void Released(const MapReader::MapList&) { m_bSet = true; }

    std::atomic<bool> m_bSet{false};
};
}  // namespace MorvaTest
