#pragma once

#include "MapReader/Source/PoiTypes.h"

#include "Root/Source/Base/CBaseObject.h"

#include <atomic>
#include <mutex>
#include <set>

namespace Navigation
{
// How near and how far navigation warns, the speeding tolerances, and which POI categories it looks for near the
// vehicle and along the route. Stored under "Navigation", "WarningSettings"; one process-wide object,
// Root::CSingleton<Navigation::CWarningSettings>::ref(), read by the analyzers on any thread and written by the
// public interface: the numbers are atomics, the category sets are copied in and out under the mutex.
//
//   const auto& settings = Root::CSingleton<Navigation::CWarningSettings>::ref();
//   const double tolerance = settings.m_speedLimitInCity / 3.6;   // m/s over the limit in a city
class CWarningSettings : public Root::CBaseObject
{
    DECLARE_CLASS(Navigation::CWarningSettings)

public:
    // The defaults, then the stored section over them (a section may leave out any key); a section that cannot be
    // read leaves the defaults, with a debug message.
    CWarningSettings();

    void ResetToDefault();

    std::set<MapReader::EPoiType> PorGetPoiCategories() const;
    std::set<MapReader::EPoiType> PoisGetPoiCategories() const;
    void PorSetPoiCategories(const std::set<MapReader::EPoiType>& categories);
    void PoisSetPoiCategories(const std::set<MapReader::EPoiType>& categories);

    std::atomic<int> m_maxPoisDistance{0};           // m around the vehicle
    std::atomic<int> m_maxPorDistance{0};            // m along the route
    std::atomic<int> m_maxPorCount{0};               // places along the route reported at most
    std::atomic<int> m_nextDirectionDistance{0};     // m ahead
    std::atomic<int> m_speedLimitInCity{0};          // km/h over the limit in a city
    std::atomic<int> m_speedLimit{0};                // km/h over the limit elsewhere
    std::atomic<int> m_speedLimitDistance{0};        // m ahead to the next limit outside cities
    std::atomic<int> m_speedLimitDistanceInCity{0};  // m, in a city
    std::atomic<int> m_radarWarnDistanceInCity{0};   // m to speed cameras on a city road
    std::atomic<int> m_radarWarnDistance{0};         // m, elsewhere
    std::atomic<int> m_warnNearRailDistance{0};      // m to railway crossings

private:
    mutable std::mutex m_mutex;                         // guards the two sets
    std::set<MapReader::EPoiType> m_arrPoisCategories;  // near the vehicle
    std::set<MapReader::EPoiType> m_arrPorCategories;   // along the route
};
}  // namespace Navigation
