#pragma once

#include "Core/Position/Sources/CustomPositionDataSource.h"
#include "Core/Position/Sources/PositionSourceInternal.h"

#include <memory>

namespace Position
{
class CLocation;
class CPositionDataSourceCustom;
}  // namespace Position

namespace Morva::Position
{
class CustomPositionSourceImpl : public CustomPositionDataSource, public PositionSourceInternal
{
public:
    CustomPositionSourceImpl();

    void Start() override {}
    void Stop() override {}
    void SetBackgroundUpdatesEnabled(bool) override {}
    bool GetBackgroundUpdatesEnabled() override { return false; }
    void UpdatePosition(const GeoPosition& position) override;
    std::shared_ptr<::Position::IPositionDataSource> SdkDataSource() override;

    // The engine fix of a public position, stamped with the engine clock's now.
    static ::Position::CLocation FixOf(const GeoPosition& position);

private:
    // Held by every queued update too, so that an update outlives the public source.
    const std::shared_ptr<::Position::CPositionDataSourceCustom> m_engineSource;
};
}  // namespace Morva::Position
