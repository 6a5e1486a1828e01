#pragma once

// How far ahead navigation warns and how much speeding it tolerates, as the analyzers read it while they run. Every
// accessor works on the caller's thread, from any thread, and takes effect at once; values are stored as given, zero
// and negative ones too. Reached through the navigation manager's m_settings.
//
//   Morva::Navigation::WarningsSettings& settings = *manager->m_settings;
//   settings.SetRadarSearchDistance(1500);   // metres ahead to speed cameras outside cities
//   settings.ResetToDefault();

#include "Core/Places/PoiClassification.h"

#include <vector>

namespace Morva::Navigation
{
class WarningsSettings
{
public:
    virtual ~WarningsSettings() = default;

    // Every value back to its default, whatever the settings store held.
    virtual void ResetToDefault() = 0;

    // The categories of the places reported along the route; Rest_Area and Petrol_Station by default. Read back
    // in the engine's order of its own types, each once; a value without an engine type reads back as Unknown.
    virtual void SetSearchPoiOnRouteCategories(const std::vector<Places::EPoiCategory>& categories) = 0;
    virtual std::vector<Places::EPoiCategory> GetSearchPoiOnRouteCategories() const = 0;
    // Metres along the route within which places on the route are reported; 200000 by default.
    virtual void SetSearchPoiOnRouteMaxDistance(int metres) = 0;
    virtual int GetSearchPoiOnRouteMaxDistance() const = 0;
    // Places on the route reported at most; 20 by default.
    virtual void SetSearchPoiOnRouteMaxCount(int count) = 0;
    virtual int GetSearchPoiOnRouteMaxCount() const = 0;
    // The categories of the places reported near the vehicle; School and Kindergarten by default. Read back as the
    // categories along the route are.
    virtual void SetSearchPoisCategories(const std::vector<Places::EPoiCategory>& categories) = 0;
    virtual std::vector<Places::EPoiCategory> GetSearchPoisCategories() const = 0;
    // Metres around the vehicle within which places are reported; 200 by default.
    virtual void SetSearchPoisMaxDistance(int metres) = 0;
    virtual int GetSearchPoisMaxDistance() const = 0;
    // Metres ahead within which the manoeuvre after the next is announced with it; 300 by default.
    virtual void SetNextDirectionDistance(int metres) = 0;
    virtual int GetNextDirectionDistance() const = 0;
    // km/h over the legal limit before the driver counts as speeding, in a municipality and elsewhere; 10 each.
    virtual void SetSpeedLimitDiffInCity(int kmh) = 0;
    virtual int GetSpeedLimitDiffInCity() const = 0;
    virtual void SetSpeedLimitDiff(int kmh) = 0;
    virtual int GetSpeedLimitDiff() const = 0;
    // Metres ahead within which the next speed limit is reported: 1000 by default, 200 in a municipality.
    virtual void SetNextSpeedLimitDistance(int metres) = 0;
    virtual int GetNextSpeedLimitDistance() const = 0;
    virtual void SetNextSpeedLimitDistanceInCity(int metres) = 0;
    virtual int GetNextSpeedLimitDistanceInCity() const = 0;
    // Metres ahead within which speed cameras are reported: 1000 by default, 300 in a municipality.
    virtual void SetRadarSearchDistance(int metres) = 0;
    virtual int GetRadarSearchDistance() const = 0;
    virtual void SetRadarSearchDistanceInCity(int metres) = 0;
    virtual int GetRadarSearchDistanceInCity() const = 0;
    // Metres ahead within which level crossings are reported; 200 by default.
    virtual void SetRailwaycrossingSearchDistance(int metres) = 0;
    virtual int GetRailwaycrossingSearchDistance() const = 0;
};
}  // namespace Morva::Navigation
