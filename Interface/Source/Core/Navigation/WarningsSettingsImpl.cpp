#include "Core/Navigation/WarningsSettingsImpl.h"

#include "Navigation/Source/NavigationSettings/CWarningSettings.h"

namespace Morva::Navigation
{
WarningsSettingsImpl::WarningsSettingsImpl(::Navigation::CWarningSettings& engine) : m_engine(engine)
{
    m_engine.ResetToDefault();
}

void WarningsSettingsImpl::ResetToDefault()
{
    m_engine.ResetToDefault();
}

void WarningsSettingsImpl::SetSearchPoiOnRouteMaxDistance(int metres)
{
    m_engine.m_maxPorDistance.exchange(metres);
}

int WarningsSettingsImpl::GetSearchPoiOnRouteMaxDistance() const
{
    return m_engine.m_maxPorDistance.load();
}

void WarningsSettingsImpl::SetSearchPoiOnRouteMaxCount(int count)
{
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
    m_engine.m_speedLimitInCity.exchange(kmh);
}

int WarningsSettingsImpl::GetSpeedLimitDiffInCity() const
{
    return m_engine.m_speedLimitInCity.load();
}

void WarningsSettingsImpl::SetSpeedLimitDiff(int kmh)
{
    m_engine.m_speedLimit.exchange(kmh);
}

int WarningsSettingsImpl::GetSpeedLimitDiff() const
{
    return m_engine.m_speedLimit.load();
}

void WarningsSettingsImpl::SetNextSpeedLimitDistance(int metres)
{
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
    m_engine.m_warnNearRailDistance.exchange(metres);
}

int WarningsSettingsImpl::GetRailwaycrossingSearchDistance() const
{
    return m_engine.m_warnNearRailDistance.load();
}
}  // namespace Morva::Navigation
