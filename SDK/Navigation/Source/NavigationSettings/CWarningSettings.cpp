#include "Navigation/Source/NavigationSettings/CWarningSettings.h"

#include "Library/Source/App/CSettings.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Debug/CDebug.h"

namespace Navigation
{
CWarningSettings::CWarningSettings()
{
    ResetToDefault();
    if (!Root::CSingleton<Library::CSettings>::ref().Load(
            {Root::CString("Navigation"), Root::CString("WarningSettings")}, *this))
    {
        Root::CDebug::OutputPrint("Unable to read WarningSettings settings! Setting default values");
        ResetToDefault();
    }
}

void CWarningSettings::ResetToDefault()
{
    std::lock_guard lock(m_mutex);
    m_maxPorDistance = 200000;
    m_maxPorCount = 20;
    m_arrPorCategories = {MapReader::EPoiType::Rest_Area, MapReader::EPoiType::Petrol_Station};
    m_arrPoisCategories = {MapReader::EPoiType::School, MapReader::EPoiType::Kindergarten};
    m_maxPoisDistance = 200;
    m_nextDirectionDistance = 300;
    m_speedLimitInCity = 10;
    m_speedLimit = 10;
    m_speedLimitDistance = 1000;
    m_speedLimitDistanceInCity = 200;
    m_radarWarnDistanceInCity = 300;
    m_radarWarnDistance = 1000;
    m_warnNearRailDistance = 200;
}

std::set<MapReader::EPoiType> CWarningSettings::PorGetPoiCategories() const
{
    std::lock_guard lock(m_mutex);
    return m_arrPorCategories;
}

std::set<MapReader::EPoiType> CWarningSettings::PoisGetPoiCategories() const
{
    std::lock_guard lock(m_mutex);
    return m_arrPoisCategories;
}

void CWarningSettings::PorSetPoiCategories(const std::set<MapReader::EPoiType>& categories)
{
    std::lock_guard lock(m_mutex);
    m_arrPorCategories = categories;
}

void CWarningSettings::PoisSetPoiCategories(const std::set<MapReader::EPoiType>& categories)
{
    std::lock_guard lock(m_mutex);
    m_arrPoisCategories = categories;
}
}  // namespace Navigation

BEGIN_REGISTER_CLASS(Navigation::CWarningSettings, Root::CBaseObject)
REGISTER_MEMBER_ALIAS(m_arrPoisCategories, "pois_categories", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_maxPoisDistance, "pois_max_distance", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_arrPorCategories, "por_categories", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_maxPorDistance, "por_max_distance", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_maxPorCount, "por_max_count", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_nextDirectionDistance, "next_direction_distance", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_speedLimitInCity, "speed_limit_city", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_speedLimit, "speed_limit", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_speedLimitDistance, "speed_limit_distance", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_speedLimitDistanceInCity, "speed_limit_distance_city", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_radarWarnDistanceInCity, "radar_warn_distance_city", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_radarWarnDistance, "radar_warn_distance", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_warnNearRailDistance, "warn_rail_distance", Root::MfSer | Root::MfOptional)
END_REGISTER_CLASS()
