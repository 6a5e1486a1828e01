/*
 * Passes the public warning settings on to the engine's CWarningSettings through m_engine, where
 * the values are stored. Numbers are written with exchange and read with load, without conversion
 * or range check. Category lists are translated in both directions and travel as sets of engine
 * types. The settings start from the engine's defaults, as the constructor resets them.
 */
#include "Core/Navigation/WarningsSettingsImpl.h"

#include "Navigation/Source/NavigationSettings/CWarningSettings.h"

#include <set>

namespace Morva::Navigation
{
namespace
{
// Each engine type once, in the engine's order.
std::set<MapReader::EPoiType> EngineTypes(const std::vector<Places::EPoiCategory>& categories)
{
    // The set drops repeated types and sorts the rest, so the caller's order is lost. Public
    // categories that map to the same engine type collapse into one entry.
    std::set<MapReader::EPoiType> types;
    for (const Places::EPoiCategory category : categories)
        types.insert(TypeLinkerTempl<Places::EPoiCategory, MapReader::EPoiType>()(category));
    return types;
}

// Walks the set in its sorted order, which gives the getters a stable order whatever order the
// categories were set in.
std::vector<Places::EPoiCategory> PublicCategories(const std::set<MapReader::EPoiType>& types)
{
    std::vector<Places::EPoiCategory> categories;
    for (const MapReader::EPoiType type : types)
        categories.push_back(TypeLinkerTempl<MapReader::EPoiType, Places::EPoiCategory>()(type));
    return categories;
}
}  // namespace

// Values the engine settings held before construction are replaced by the defaults, so settings to
// be kept must be applied afterwards.
WarningsSettingsImpl::WarningsSettingsImpl(::Navigation::CWarningSettings& engine) : m_engine(engine)
{
    m_engine.ResetToDefault();
}

void WarningsSettingsImpl::ResetToDefault()
{
    m_engine.ResetToDefault();
}

void WarningsSettingsImpl::SetSearchPoiOnRouteCategories(const std::vector<Places::EPoiCategory>& categories)
{
    // An empty list is passed on as an empty set; it does not bring back the default categories.
    m_engine.PorSetPoiCategories(EngineTypes(categories));
}

std::vector<Places::EPoiCategory> WarningsSettingsImpl::GetSearchPoiOnRouteCategories() const
{
    // The result can differ from the list that was set: School, Kindergarten, School comes back
    // without the repeated School, and in engine order.
    return PublicCategories(m_engine.PorGetPoiCategories());
}

void WarningsSettingsImpl::SetSearchPoisCategories(const std::vector<Places::EPoiCategory>& categories)
{
    m_engine.PoisSetPoiCategories(EngineTypes(categories));
}

std::vector<Places::EPoiCategory> WarningsSettingsImpl::GetSearchPoisCategories() const
{
    return PublicCategories(m_engine.PoisGetPoiCategories());
}

void WarningsSettingsImpl::SetSearchPoiOnRouteMaxDistance(int metres)
{
    // The old value that exchange returns is not needed and is dropped. The setters below work the
    // same way.
    m_engine.m_maxPorDistance.exchange(metres);
}

int WarningsSettingsImpl::GetSearchPoiOnRouteMaxDistance() const
{
    return m_engine.m_maxPorDistance.load();
}

void WarningsSettingsImpl::SetSearchPoiOnRouteMaxCount(int count)
{
    // A count of places, not a distance, although it is stored beside the distance for the same
    // search.
    m_engine.m_maxPorCount.exchange(count);
}

int WarningsSettingsImpl::GetSearchPoiOnRouteMaxCount() const
{
    return m_engine.m_maxPorCount.load();
}

void WarningsSettingsImpl::SetSearchPoisMaxDistance(int metres)
{
    m_engine.m_maxPoisDistance.exchange(metres);
}

int WarningsSettingsImpl::GetSearchPoisMaxDistance() const
{
    return m_engine.m_maxPoisDistance.load();
}

void WarningsSettingsImpl::SetNextDirectionDistance(int metres)
{
    m_engine.m_nextDirectionDistance.exchange(metres);
}

int WarningsSettingsImpl::GetNextDirectionDistance() const
{
    return m_engine.m_nextDirectionDistance.load();
}

void WarningsSettingsImpl::SetSpeedLimitDiffInCity(int kmh)
{
    // Despite its name the engine field holds the tolerance above the limit in km/h, not a limit:
    // with 10, a limit of 50 tolerates up to 60.
    m_engine.m_speedLimitInCity.exchange(kmh);
}

int WarningsSettingsImpl::GetSpeedLimitDiffInCity() const
{
    return m_engine.m_speedLimitInCity.load();
}

void WarningsSettingsImpl::SetSpeedLimitDiff(int kmh)
{
    // Also a tolerance, for roads outside a municipality. It is a separate field, so setting it
    // leaves the one for municipalities unchanged.
    m_engine.m_speedLimit.exchange(kmh);
}

int WarningsSettingsImpl::GetSpeedLimitDiff() const
{
    return m_engine.m_speedLimit.load();
}

void WarningsSettingsImpl::SetNextSpeedLimitDistance(int metres)
{
    // Holds the metres ahead to look for the next limit; the municipality has its own field, set
    // separately below.
    m_engine.m_speedLimitDistance.exchange(metres);
}

int WarningsSettingsImpl::GetNextSpeedLimitDistance() const
{
    return m_engine.m_speedLimitDistance.load();
}

void WarningsSettingsImpl::SetNextSpeedLimitDistanceInCity(int metres)
{
    m_engine.m_speedLimitDistanceInCity.exchange(metres);
}

int WarningsSettingsImpl::GetNextSpeedLimitDistanceInCity() const
{
    return m_engine.m_speedLimitDistanceInCity.load();
}

void WarningsSettingsImpl::SetRadarSearchDistance(int metres)
{
    // The distances for cameras are a pair too: changing this one does not alter the range used in
    // a municipality.
    m_engine.m_radarWarnDistance.exchange(metres);
}

int WarningsSettingsImpl::GetRadarSearchDistance() const
{
    return m_engine.m_radarWarnDistance.load();
}

void WarningsSettingsImpl::SetRadarSearchDistanceInCity(int metres)
{
    m_engine.m_radarWarnDistanceInCity.exchange(metres);
}

int WarningsSettingsImpl::GetRadarSearchDistanceInCity() const
{
    return m_engine.m_radarWarnDistanceInCity.load();
}

void WarningsSettingsImpl::SetRailwaycrossingSearchDistance(int metres)
{
    // Level crossings have a single distance, with no separate value for municipalities.
    m_engine.m_warnNearRailDistance.exchange(metres);
}

int WarningsSettingsImpl::GetRailwaycrossingSearchDistance() const
{
    return m_engine.m_warnNearRailDistance.load();
}
}  // namespace Morva::Navigation
