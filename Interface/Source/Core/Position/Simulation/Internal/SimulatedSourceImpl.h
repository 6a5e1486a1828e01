#pragma once

#include "Core/Position/Simulation/PositionDataSourceSimulator.h"
#include "Core/Position/Sources/PositionSourceInternal.h"
#include "Core/Private/HasUIThreadDispatch.h"

#include "PAL/System/Sigslot.h"

#include <memory>

namespace Position
{
struct CLocationBundle;
class ISDKPositionSimulator;
enum class ESimulationState : int32_t;
}  // namespace Position

namespace Morva::Position
{
// A public simulated source over an engine simulator: the controls run on the engine's dispatcher, the engine's
// reports go to the main thread through this object (dropped once it is destroyed).
template <class PublicSource>
class SimulatedSourceImpl : public PublicSource,
                            public PositionSourceInternal,
                            public sigslot::has_slots<sigslot::multi_threaded_local>,
                            public HasUIThreadDispatch
{
public:
    enum class ERepeatCall
    {
        Waited,
        Queued,
    };

    explicit SimulatedSourceImpl(ERepeatCall repeatCall);
    ~SimulatedSourceImpl() override;

    // On the dispatcher: the engine simulator made, its reports connected.
    void Attach(std::shared_ptr<::Position::ISDKPositionSimulator> simulator);

    void Start() override;
    void Stop() override;
    void SetBackgroundUpdatesEnabled(bool) override {}
    bool GetBackgroundUpdatesEnabled() override { return false; }
    void Pause() override;
    void Repeat(bool repeat) override;
    void SeekTo(int percent) override;
    void SetSpeedMultiplier(float multiplier) override;
    std::shared_ptr<::Position::IPositionDataSource> SdkDataSource() override;

    // From the dispatcher to the main thread.
    void ReportState(EDataSourceState state);

    // The public form of a replayed fix.
    static GeoPosition PositionOf(const ::Position::CLocationBundle& bundle);

private:
    void DidUpdateSimulatedLocation(const ::Position::CLocationBundle& bundle, float progress);
    void DidUpdateSimulatorState(::Position::ESimulationState state);

    const ERepeatCall m_repeatCall;
    std::shared_ptr<::Position::ISDKPositionSimulator> m_simulator;
};

using GPSLogDataSourceImpl = SimulatedSourceImpl<GPSLogDataSource>;
using PositionArrayDataSourceImpl = SimulatedSourceImpl<PositionArrayDataSource>;
}  // namespace Morva::Position
