#pragma once

#include "Core/Position/GeoPosition.h"
#include "Core/Position/Sources/PositionDataSource.h"

#include <memory>

namespace Morva::Position
{
// Positions the application feeds itself, e.g. from an external receiver:
//
//   auto custom = Morva::Position::CustomPositionDataSource::CreateCustomPositionDataSource();
//   custom->UpdatePosition(Morva::Position::GeoPosition({43.7384, 7.4246}, /*speed=*/36.0, /*course=*/90.0));
//
// Start, Stop and the background flag do nothing (the flag stays false); updates are delivered either way.
class CustomPositionDataSource : public PositionDataSource
{
public:
    // From any thread, returning at once: the engine gets the fix in call order, stamped with the engine's clock
    // when it takes it. Its accuracy is the longitude accuracy; a position that is not valid still becomes a fix,
    // one without a place. Throws std::logic_error while no engine runs.
    virtual void UpdatePosition(const GeoPosition& position) = 0;

    static std::shared_ptr<CustomPositionDataSource> CreateCustomPositionDataSource();
};
}  // namespace Morva::Position
