#pragma once

#include "Core/Position/Sources/DevicePositionSource.h"
#include "Core/Position/Sources/PositionSourceInternal.h"

#include <memory>

namespace Position
{
class IPositionDataSourceDevice;
}  // namespace Position

namespace Morva::Position
{
class DevicePositionSourceImpl : public DevicePositionSource, public PositionSourceInternal
{
public:
    DevicePositionSourceImpl();

    void Start() override {}
    void Stop() override {}
    // Both wait for the engine's dispatcher.
    void SetBackgroundUpdatesEnabled(bool enabled) override;
    bool GetBackgroundUpdatesEnabled() override;
    std::shared_ptr<::Position::IPositionDataSource> SdkDataSource() override;

private:
    const std::shared_ptr<::Position::IPositionDataSourceDevice> m_device;
};
}  // namespace Morva::Position
