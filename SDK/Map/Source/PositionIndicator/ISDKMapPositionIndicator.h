#pragma once

#include "Map/Source/Map/Resources/C3DMapPositionIndicatorSettings.h"

#include <cstdint>

namespace Map
{
// The position indicator of one map view as the public interface sees it: the vehicle indicator and the accuracy
// circle around it. Getters and setters run on the engine's dispatcher thread.
class ISDKMapPositionIndicator
{
public:
    virtual ~ISDKMapPositionIndicator() = default;

    // The accuracy circle's colour; the skin's until one is set.
    virtual uint32_t GetAccuracyIndicatorColor() const = 0;
    // 0 returns to the skin's colour.
    virtual void SetAccuracyIndicatorColor(uint32_t colour) = 0;
    virtual bool GetAccuracyIndicatorVisible() const = 0;
    virtual void SetAccuracyIndicatorVisible(bool visible) = 0;
    virtual bool GetVisible() const = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual EIndicatorType GetIndicatorType() const = 0;
    virtual void SetIndicatorType(EIndicatorType type) = 0;
    virtual EIndicatorRotation GetIndicatorRotation() const = 0;
    virtual void SetIndicatorRotation(EIndicatorRotation rotation) = 0;
};
}  // namespace Map
