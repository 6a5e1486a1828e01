#pragma once

#include "MapReader/Source/MapReader/Logistic/LogisticAttribute.h"

#include <cstdint>

namespace MapReader
{
// What the map reader asks of a vehicle when it filters roads by their truck restrictions; routing hands it a
// snapshot of its settings for one vehicle.
class ILogisticOptions
{
public:
    virtual ~ILogisticOptions() = default;

    virtual bool IsLoadDangerous() const = 0;
    virtual bool IsLoadWater() const = 0;
    virtual bool IsUsingTruckAttributes() const = 0;
    virtual bool IsTruck() const = 0;
    virtual bool IsVan() const = 0;
    virtual bool IsCamper() const = 0;
    virtual bool IsOnlyDimensionallyRestricted() const = 0;
    virtual bool ShouldAvoidParkways() const = 0;
    // The vehicle's own value of a dimensional limit, in the maps' units (kilograms, millimetres); 0 for none.
    virtual uint32_t GetDimensionalRestriction(LogisticAttribute::EType type) const = 0;
    // A bit mask of vehicle kinds, as the logistic attributes bind them.
    virtual uint16_t GetVehicleType() const = 0;
    virtual uint32_t GetADRCode() const = 0;
    // Hazardous-load classes, one bit each (bits 0 to 19).
    virtual uint32_t GetLoadRestrictions() const = 0;
};
}  // namespace MapReader
