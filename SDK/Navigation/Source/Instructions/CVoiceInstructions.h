#pragma once

#include <atomic>
#include <memory>

namespace Audio
{
class CInstructionData;
}  // namespace Audio

namespace Position
{
class ITrajectory;
struct CLocationBundle;
}  // namespace Position

namespace Routing
{
class CJunctionEntry;
class CRouteTrace;
}  // namespace Routing

namespace Navigation
{
// A voice instruction builder: fed with the trajectory on the dispatcher before each run, then asked on a worker to
// fill one instruction record for the junction ahead. What has been announced of a junction lives on the junction
// (its announced set, first seen tick and last announced distance), so it survives a change of builder and is new
// with every route.
class CVoiceInstructions
{
public:
    virtual ~CVoiceInstructions() = default;

    // Worker: true when an announcement was put into data.
    virtual bool UpdateStatus(Audio::CInstructionData& data, const Position::CLocationBundle& location) = 0;
    // Dispatcher, before the run.
    virtual void PrepareParams(std::unique_ptr<Position::ITrajectory>&& trajectory) = 0;

    // The coming run is forced: the junction's last announcement is made due again and the time gates are lifted.
    void SetForced(bool forced) { m_bForced = forced || m_bAlwaysForced; }
    bool IsForced() const { return m_bForced; }
    // Forced for good; the announcement state is then never re-armed.
    void SetAlwaysForced(bool always)
    {
        m_bAlwaysForced = always;
        m_bForced = m_bForced || always;
    }
    bool IsAlwaysForced() const { return m_bAlwaysForced; }

    // In a forced run, takes the junction's last announcement (the first of frontier, approaching, prepare, early,
    // follow that it holds) out of its announced set and marks it first seen long ago, so that it is said again.
    void PrepareForceInstruction(Routing::CJunctionEntry* junction) const;

    // Whether the vehicle is still inside the junction area of the manoeuvre before junctionIndex: it is on a road
    // internal to an intersection, right after an existing junction of a valid part, with the next one not the end.
    // Moves the trajectory's cursor over the internal roads ahead, to the first road that is not.
    bool IsInsideJunction(const std::shared_ptr<Routing::CRouteTrace>& routeTrace,
                          const std::shared_ptr<Position::ITrajectory>& trajectory, int junctionIndex) const;

private:
    std::atomic<bool> m_bForced{false};
    std::atomic<bool> m_bAlwaysForced{false};
};

// |value + 1| within one double epsilon, relatively: the "never" of a distance or a remainder.
bool IsMinusOne(double value);
}  // namespace Navigation
