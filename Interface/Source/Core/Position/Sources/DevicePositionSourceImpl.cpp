#include "Core/Position/Sources/Internal/DevicePositionSourceImpl.h"

#include "Core/Position/Sources/EngineCalls.h"

#include "Position/Source/PositionDataSource/Device/IPositionDataSourceDevice.h"

namespace Morva::Position
{
std::shared_ptr<DevicePositionSource> DevicePositionSource::CreateDevicePositionSource()
{
    return std::make_shared<DevicePositionSourceImpl>();
}

DevicePositionSourceImpl::DevicePositionSourceImpl()
    : m_device(::Position::IPositionDataSourceDevice::PositionDataSourceDevice())
{
}

void DevicePositionSourceImpl::SetBackgroundUpdatesEnabled(bool enabled)
{
    RunOnEngine("SetBackgroundUpdatesEnabled", [&] { m_device->SetBackgroundUpdatesEnabled(enabled); });
}

bool DevicePositionSourceImpl::GetBackgroundUpdatesEnabled()
{
    bool enabled = false;
    RunOnEngine("GetBackgroundUpdatesEnabled", [&] { enabled = m_device->GetBackgroundUpdatesEnabled(); });
    return enabled;
}

std::shared_ptr<::Position::IPositionDataSource> DevicePositionSourceImpl::SdkDataSource()
{
    return m_device;
}
}  // namespace Morva::Position
