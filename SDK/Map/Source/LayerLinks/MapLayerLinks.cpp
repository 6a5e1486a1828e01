/*
 * Hands the class information of a fixed list of map layers to the runtime type registry. Taking
 * the address of each class's static information also gives the linker a reference to the layer's
 * object file, which it could otherwise leave out of a static library, as nothing here calls the
 * layers directly.
 */
#include "Map/Source/LayerLinks/MapLayerLinks.h"

#include "Map/Source/Map/Groups/DebugGroup/CDebugGroup.h"
#include "Map/Source/Map/Groups/Vehicle/CVehicleGroup.h"
#include "Map/Source/Map/Groups/World/Borders/BordersGroup.h"
#include "Map/Source/Map/Groups/World/City/3DMapArea/Layer/CAreaGroup.h"
#include "Map/Source/Map/Groups/World/City/3DMapCity2D/Layer/CCity2DGroup.h"
#include "Map/Source/Map/Groups/World/City/3DMapLandMark/CLandMarkGroup.h"
#include "Map/Source/Map/Groups/World/City/CAddressPointGroup.h"
#include "Map/Source/Map/Groups/World/City/CCityCenterGroup.h"
#include "Map/Source/Map/Groups/World/Country/CCountryGroup.h"
#include "Map/Source/Map/Groups/World/Globe/CGlobeGroup.h"
#include "Map/Source/Map/Groups/World/MapObjects/CMapObjectsGroup.h"
#include "Map/Source/Map/Groups/World/Pois/CPoisGroup.h"
#include "Map/Source/Map/Groups/World/Sky/CSkyGroup.h"
#include "Map/Source/Map/Groups/World/SmartLabels/Layer/SmartLabelGroup.h"
#include "Map/Source/Map/Groups/World/SpeedCams/CSpeedCamsGroup.h"
#include "Map/Source/Map/Groups/World/Terrain/CTerrainGroup.h"
#include "Map/Source/Map/Groups/World/Traffic/CTrafficGroup.h"

#include "Root/Source/Base/CRTTI.h"

namespace Map
{
void LinkMapLayers()
{
    // The layers are registered in the order of this list. A new layer that is made by its class
    // needs both its include above and an entry here; the include alone creates no reference to
    // the class's static data, so it would not pull the layer in.
    for (const Root::CClassInfo* layer :
         {&Map::CCountryGroup::m_ClassInfo, &Map::CCityCenterGroup::m_ClassInfo, &Map::CPoisGroup::m_ClassInfo,
          &Map::CAddressPointGroup::m_ClassInfo, &Map::CSpeedCamsGroup::m_ClassInfo, &Map::CAreaGroup::m_ClassInfo,
          &Map::CCity2DGroup::m_ClassInfo, &Map::BordersGroup::m_ClassInfo, &Map::CLandMarkGroup::m_ClassInfo,
          &Map::CTerrainGroup::m_ClassInfo, &Map::CMapObjectsGroup::m_ClassInfo, &Map::CTrafficGroup::m_ClassInfo,
          &Map::CVehicleGroup::m_ClassInfo, &Map::SmartLabelGroup::m_ClassInfo, &Map::CGlobeGroup::m_ClassInfo,
          &Map::CSkyGroup::m_ClassInfo, &Map::CDebugGroup::m_ClassInfo})
        Root::CRTTI::RegisterManually(layer);
}
}  // namespace Map
