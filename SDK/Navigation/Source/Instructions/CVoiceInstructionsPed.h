#pragma once

#include "Navigation/Source/Instructions/CVoiceInstructions.h"

#include <memory>

namespace Position
{
class ISDKPosition;
}  // namespace Position

namespace Navigation
{
// Instructions for a walker: only plain manoeuvres (start, straight on, left, right) and the destination, each at
// most twice within 70 m of the junction: once from 70 m to 20 m, once within the last 20 m when the first was said
// beyond 20 m and the walker has come at least 20 m closer since.
class CVoiceInstructionsPed : public CVoiceInstructions
{
public:
    explicit CVoiceInstructionsPed(Position::ISDKPosition& position) : m_position(position) {}

    // The location is not used.
    bool UpdateStatus(Audio::CInstructionData& data, const Position::CLocationBundle& location) override;
    // Takes the position module's current route trace; the trajectory is not kept.
    void PrepareParams(std::unique_ptr<Position::ITrajectory>&& trajectory) override;

private:
    Position::ISDKPosition& m_position;
    std::shared_ptr<Routing::CRouteTrace> m_pRouteTrace;
};
}  // namespace Navigation
