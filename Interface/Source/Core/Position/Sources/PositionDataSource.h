#pragma once

// Where the positioning manager's positions come from: the device, the application's own fixes, or a replay. The
// manager starts and stops the engine side of the source chosen; these calls concern the public source itself.
//
//   auto device = Morva::Position::DevicePositionSource::CreateDevicePositionSource();
//   device->SetBackgroundUpdatesEnabled(true);

namespace Morva::Position
{
class PositionDataSource
{
public:
    virtual ~PositionDataSource() = default;

    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual void SetBackgroundUpdatesEnabled(bool enabled) = 0;
    virtual bool GetBackgroundUpdatesEnabled() = 0;
};
}  // namespace Morva::Position
