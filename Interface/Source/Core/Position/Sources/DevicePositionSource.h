#pragma once

#include "Core/Position/Sources/PositionDataSource.h"

#include <memory>

namespace Morva::Position
{
// The device's location service. Start and Stop do nothing: the service opens and closes as positioning starts and
// stops. Background updates are passed to the service. Needs a running engine.
class DevicePositionSource : public PositionDataSource
{
public:
    static std::shared_ptr<DevicePositionSource> CreateDevicePositionSource();
};
}  // namespace Morva::Position
