#pragma once

// The base of the navigation results that warn or inform along the route, told apart by their dynamic type.

namespace Morva::Navigation
{
class WarningInfo
{
public:
    virtual ~WarningInfo() = default;
};
}  // namespace Morva::Navigation
