/*
 * Ties the road type table and the settings of the whole roads layer to their skin names, and adds
 * up the memory of the table by walking its records.
 */
#include "Map/Source/Map/Groups/World/Roads/CRoadTypesSettings.h"

#include "Root/Source/Base/RTTIRegistration.h"

int32_t CRoadTypesSettings::GetSize(EMemTarget target) const
{
    if (target != MtMem)
        return 0;
    int32_t size = static_cast<int32_t>(sizeof(m_mapSettings));
    for (const auto& [type, record] : m_mapSettings)
        size += static_cast<int32_t>(sizeof(type) + sizeof(record)) + record.GetSize(target);
    return size;
}

// None of these members is marked optional, unlike many fields of the records inside the table.
BEGIN_REGISTER_CLASS(CRoadTypesSettings, Library::CResource)
REGISTER_MEMBER_ALIAS(m_mapSettings, "type_settings", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_simpleRoadsZoomLevel, "simple_roads_zoom_level", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_signPadding, "sign_padding", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_majorRoadsDelimiter, "major_roads_collection_delimiter", Root::MfSer)
END_REGISTER_CLASS()
