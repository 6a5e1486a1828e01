#pragma once

#include <memory>

namespace Position
{
class IPositionDataSource;
}  // namespace Position

namespace Morva::Position
{
// The engine source behind a public source, which the positioning manager hands to the position module.
class PositionSourceInternal
{
public:
    virtual ~PositionSourceInternal() = default;

    virtual std::shared_ptr<::Position::IPositionDataSource> SdkDataSource() = 0;
};
}  // namespace Morva::Position
