#pragma once

#include "Position/Source/Position/Module/Interface/IPositionDataSource.h"

#include <memory>

namespace Position
{
// The device's location service as a position source: its fixes, compass headings and started and stopped
// status, re-emitted on the thread the platform reports them on. Starting and stopping open and close the service.
//
//   position.SetPositionDataSource(Position::IPositionDataSourceDevice::PositionDataSourceDevice());
//   position.StartUpdating();
class IPositionDataSourceDevice : public IPositionDataSource
{
public:
    static std::shared_ptr<IPositionDataSourceDevice> PositionDataSourceDevice();
};
}  // namespace Position
