#pragma once

#include "Position/Source/Position/Interpolation/States/CVehicleInterpolationSettings.h"

namespace Position::InterpolationState
{
// What a state knows of the interpolator that runs it: the settings, read-only.
class Machine
{
public:
    virtual ~Machine() = default;
    virtual const CVehicleInterpolationSettings& GetSettings() const = 0;
};
}  // namespace Position::InterpolationState
