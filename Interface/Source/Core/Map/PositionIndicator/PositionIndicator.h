#pragma once

// The position indicator of a public map view: the symbol the view draws at the current position and the accuracy
// circle around it, which position and which heading the symbol follows. Called on the application's main thread:
// getters wait for the engine, setters are queued to it in call order, so a getter sees the setters before it. An
// enumeration value outside its table is refused with std::invalid_argument, by a setter before anything is queued.
//
//   Morva::Map::PositionIndicator& indicator = *view->GetPositionIndicator();
//   indicator.SetAccuracyIndicatorColor({255, 0, 0, 128});
//   indicator.SetIndicatorType(Morva::Map::EPositionIndicatorType::RawGPS);

#include "Core/Values/Color.h"

#include <cstdint>

namespace Morva::Map
{
enum class EPositionIndicatorType : std::int32_t
{
    MapMatched = 0,  // the position matched to the road
    RawGPS = 1,      // the positioning source's own
};

enum class EPositionIndicatorRotation : std::int32_t
{
    MapMatched = 0,  // the heading of the matched position
    Attitude = 1,    // the device's compass heading
};

class PositionIndicator
{
public:
    virtual ~PositionIndicator() = default;

    // A colour of no colour returns to the skin's, which the getter then reports.
    virtual Color GetAccuracyIndicatorColor() = 0;
    virtual void SetAccuracyIndicatorColor(const Color& color) = 0;
    virtual bool GetAccuracyIndicatorVisible() = 0;
    virtual void SetAccuracyIndicatorVisible(bool visible) = 0;
    virtual bool GetVisible() = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual EPositionIndicatorType GetIndicatorType() = 0;
    virtual void SetIndicatorType(EPositionIndicatorType type) = 0;
    virtual EPositionIndicatorRotation GetIndicatorRotation() = 0;
    virtual void SetIndicatorRotation(EPositionIndicatorRotation rotation) = 0;
};
}  // namespace Morva::Map
