#pragma once

#include "Navigation/Source/Analyzers/Framework/CBaseAnalyzer.h"
#include "Navigation/Source/Analyzers/Results/CLanesInfo.h"
#include "Navigation/Source/Analyzers/Results/CNaviSignInfo.h"

#include "Audio/Source/Audio/Instructions/CInstructionData.h"
#include "Library/Source/Async/CFuture.h"
#include "Position/Source/Position/Location/CLocationBundle.h"
#include "Routing/Source/Routing/Common/Settings/RoutingEnums.h"

#include <memory>
#include <vector>

namespace Library
{
class IExecutor;
}  // namespace Library

namespace Routing
{
class CRouteTrace;
}  // namespace Routing

namespace Navigation
{
class CVoiceInstructions;

// One run of an instruction builder on a pool: the record it fills for the junction ahead, whatever it returned.
class CInstructionTask
{
public:
    static Library::CFuture<Audio::CInstructionData> CreateTask(std::shared_ptr<CVoiceInstructions> builder,
                                                                const Position::CLocationBundle& location,
                                                                Library::IExecutor& pool);
    bool UpdateStatus(Audio::CInstructionData& data);

private:
    std::shared_ptr<CVoiceInstructions> m_pBuilder;
    Position::CLocationBundle m_location;
};

// The voice instructions (kind Instructions), run once after each fix (EPace::AfterEachFix), with the lanes and
// signposts found of it: each run lets the builder of the route's vehicle (walker or car) fill the record of the
// junction ahead on the analyzers' pool and publishes it on m_instructionReady when it differs from the last;
// ForceInstruction has the next run say the last announcement again. Once the end of the route part the vehicle is on
// has been reached (a waypoint passed, the finish) nothing more is said of that part.
class CInstructionsAnalyzer : public CBaseAnalyzer
{
public:
    // alwaysForced: every builder stays forced for good (and never re-arms a junction).
    explicit CInstructionsAnalyzer(CWarnAnalyzerManager* manager, bool alwaysForced = false);

    void PrepareParams(std::unique_ptr<Position::ITrajectory>&& trajectory) override;
    void AnalyzerTask() override;
    void NotifyWithLastValue(bool reset) override;
    // Dispatcher: the next run is forced and its record published even when unchanged.
    void ForceInstruction();

private:
    // Publication a dispatcher turn later; the run ends.
    void Notify(const Audio::CInstructionData& data);
    // The lanes and signposts last published, for a car builder made after them.
    void KeepLanes(const CLanesInfo& info) { m_lastLanes = info; }
    void KeepSigns(const std::vector<CNaviSignInfo>& signs) { m_lastSigns = signs; }

    Audio::CInstructionData m_lastInstruction;
    std::shared_ptr<Routing::CRouteTrace> m_pRouteTrace;
    Position::CLocationBundle m_location;
    bool m_bAlwaysForced;
    bool m_bForceRequest = false;
    std::shared_ptr<CVoiceInstructions> m_pBuilder;
    Routing::ERouteVehicle m_eBuilderVehicle = Routing::CarBasic;
    CLanesInfo m_lastLanes;
    std::vector<CNaviSignInfo> m_lastSigns;
};
}  // namespace Navigation
