/*
 * Hands the class descriptors of four road classes to the runtime class registry. The descriptors
 * are static members, so no object of these classes has to exist first.
 */
#include "Map/Source/Map/Groups/World/Roads/RoadStyleClasses.h"

#include "Map/Source/Map/Groups/World/Roads/CPathBorderControl.h"
#include "Map/Source/Map/Groups/World/Roads/CRoadSettings.h"
#include "Map/Source/Map/Groups/World/Roads/CRoadType.h"
#include "Map/Source/Map/Groups/World/Roads/CRoadTypesSettings.h"

#include "Root/Source/Base/CClassInfo.h"
#include "Root/Source/Base/CRTTI.h"

namespace Map
{
void RegisterRoadStyleClasses()
{
    // A further class that skins create by name needs its descriptor in this list.
    for (const Root::CClassInfo* info : {&CRoadType::m_ClassInfo, &CRoadSettings::m_ClassInfo,
                                         &CRoadTypesSettings::m_ClassInfo, &CPathBorderControl::m_ClassInfo})
    {
        Root::CRTTI::RegisterManually(info);
    }
}
}  // namespace Map
