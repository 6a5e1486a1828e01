#pragma once

#include "Position/Source/Position/Location/CLocationBundle.h"
#include "Position/Source/PositionDataSource/Simulation/ISDKPositionSimulator.h"

#include "PAL/System/Sigslot.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

namespace Position
{
class CSDKPosition;
}  // namespace Position

namespace MorvaHost
{
// One position the module published, with the replay's progress when it came and, while a route is followed,
// where it lies along the route.
struct PublishedFix
{
    Position::CLocationBundle bundle;
    float progress = 0.0f;             // 0 to 1 through the log
    std::optional<double> alongRoute;  // metres from the route start; none without a route
    bool onRoute = false;
};

// Collects what the position module publishes (on the engine thread) for another thread to take; the progress
// comes from the simulated source that feeds the module. Both are disconnected at destruction.
class PublishedFixes final : public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    PublishedFixes(Position::CSDKPosition& module, Position::ISDKPositionSimulator& source);
    ~PublishedFixes() override;
    PublishedFixes(const PublishedFixes&) = delete;
    PublishedFixes& operator=(const PublishedFixes&) = delete;

    // The fixes published since the last call, oldest first.
    std::vector<PublishedFix> Take();

private:
    void OnPublished(const Position::CLocationBundle& bundle);
    void OnProgress(const Position::CLocationBundle& bundle, float progress);

    Position::CSDKPosition& m_module;
    std::atomic<float> m_progress{0.0f};
    std::mutex m_mutex;
    std::deque<PublishedFix> m_fixes;
};
}  // namespace MorvaHost
