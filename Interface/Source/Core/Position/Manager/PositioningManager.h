#pragma once

// The process-wide entry of positioning: start and stop the updates, receive every new position on the main thread,
// read the last valid one, choose where positions come from, log them, and reach the map matching.
//
//   auto& positioning = Morva::Position::PositioningManager::SharedPositioningManager();
//   positioning.OnPositionUpdated.connect(&listener, &CListener::OnPosition);   // on the main thread
//   positioning.SetPositionDataSource(Morva::Position::CustomPositionDataSource::CreateCustomPositionDataSource());
//   positioning.StartPositioning();
//
// The engine calls are queued on the running engine's dispatcher (LastValidLocation waits for it); each throws
// std::logic_error while no engine with positioning runs. The device source is the source until another is chosen,
// and goes to the engine once it is chosen.

#include "Core/Position/GeoPosition.h"
#include "Core/Position/MapMatching/MapMatching.h"
#include "Core/Position/Sources/PositionDataSource.h"
#include "Core/Private/MorvaSigslot.h"

#include <memory>
#include <string>

namespace Morva::Position
{
class PositioningManagerSignals
{
public:
    // The first fix of each position the engine processed: speed in km/h, course 0 when it has none.
    Sigslot::signal<const GeoPosition&> OnPositionUpdated;
};

class PositioningManager : public PositioningManagerSignals
{
public:
    static PositioningManager& SharedPositioningManager();

    // The engine's position module starts or stops its source; the connection to its positions is kept.
    virtual void StartPositioning() = 0;
    virtual void StopPositioning() = 0;
    // The engine's latest fix, its best estimate first; one that is not valid before any fix.
    virtual GeoPosition LastValidLocation() = 0;
    virtual std::shared_ptr<PositionDataSource> GetPositionDataSource() = 0;
    // Stops the source chosen before at once and hands the new one's engine side to the engine (none for an empty
    // pointer, or a source of a class of the application's own); starting it is the caller's.
    virtual void SetPositionDataSource(std::shared_ptr<PositionDataSource> source) = 0;
    // An NMEA log of every position from now on, in place of the running one, at a path below the engine's writable
    // folder; a file that cannot be made is logged and nothing is written.
    virtual void StartPositionLogging(const std::string& path) = 0;
    virtual void StopPositionLogging() = 0;
    virtual const std::shared_ptr<MapMatching>& GetMapMatchingSharedInstance() const = 0;

protected:
    ~PositioningManager() = default;
};
}  // namespace Morva::Position
