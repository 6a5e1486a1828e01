/*
 * Passes the static class info of each listed style class to the class registry, in one loop.
 * Naming a class's m_ClassInfo makes this code depend on the object file that defines it, so a
 * static linker has to bring that file in. The function takes no input, keeps no state of its own
 * and reports no result.
 */
#include "Map/Source/Map/Objects/Functions/MapStyleClasses.h"

#include "Map/Source/Map/Objects/Functions/CFunctionObject.h"
#include "Map/Source/Map/Objects/Functions/CLinearSeqmentsFunction.h"
#include "Map/Source/Map/Objects/Functions/CRangeLNFunctionObject.h"
#include "Map/Source/Map/Objects/Functions/CStepFunction.h"
#include "Map/Source/Map/Objects/Icons/CFontDistance.h"
#include "Map/Source/Map/Objects/Icons/CIconConfig.h"
#include "Map/Source/Map/Objects/Marks/BlinnShadingModel.h"
#include "Map/Source/Map/Objects/Marks/C3DMapMarkObject.h"
#include "Map/Source/Map/Objects/Marks/C3DMapMarkSettings.h"
#include "Map/Source/Map/Objects/Models/C3DMapFileModelObject.h"
#include "Map/Source/Map/Objects/Styles/ArrowStyle.h"
#include "Map/Source/Map/Objects/Styles/CAddressPointConfig.h"
#include "Map/Source/Map/Objects/Styles/CCityCentersConfig.h"
#include "Map/Source/Map/Objects/Styles/CCityConfig.h"
#include "Map/Source/Map/Objects/Styles/CPoiConfig.h"
#include "Map/Source/Map/Objects/Styles/CPoiStyles.h"
#include "Map/Source/Map/Objects/Styles/CSpeedCamConfig.h"
#include "Map/Source/Map/Objects/Styles/CTrafficConfig.h"
#include "Map/Source/Map/Objects/Styles/SmartLabelSettings.h"
#include "Map/Source/Map/Resources/AutozoomSettings.h"
#include "Map/Source/Map/Resources/C3DMapPositionIndicatorSettings.h"
#include "Map/Source/Map/Resources/C3DMapViewFpsControl.h"
#include "Map/Source/Map/Resources/C3DMapViewSettings.h"
#include "Map/Source/Map/Resources/CGroupsVisibility.h"

#include "Root/Source/Base/CClassInfo.h"
#include "Root/Source/Base/CRTTI.h"

namespace Map
{
void RegisterMapStyleClasses()
{
    // A further style class needs both its header above and its address in this list, as an
    // include alone need not make the linker bring the class in. Not every entry has an include of
    // its own name (CZoomLevelRange and CPoiGroup have none). Lookup from inside Map finds the
    // classes of that namespace, such as CStepFunction, as well as global ones, such as
    // CFontDistance. The list itself is a temporary that ends with the loop, but the pointers stay
    // good because they refer to static members.
    for (const Root::CClassInfo* info : {&C3DMapViewSettings::m_ClassInfo,
                                         &CZoomLevelRange::m_ClassInfo,
                                         &C3DMapPositionIndicatorSettings::m_ClassInfo,
                                         &C3DMapViewFpsControl::m_ClassInfo,
                                         &CGroupsVisibility::m_ClassInfo,
                                         &AutozoomSettings::m_ClassInfo,
                                         &CFunctionObject::m_ClassInfo,
                                         &CLinearFunction::m_ClassInfo,
                                         &C3DMapFunctionResult::m_ClassInfo,
                                         &CLinearSeqmentsFunction::m_ClassInfo,
                                         &CLinearSeqmentsTwoColorsFunction::m_ClassInfo,
                                         &CStepFunction::m_ClassInfo,
                                         &CRangeLNFunctionObject::m_ClassInfo,
                                         &CIconConfig::m_ClassInfo,
                                         &CFontDistance::m_ClassInfo,
                                         &CCityConfig::m_ClassInfo,
                                         &CCityCentersConfig::m_ClassInfo,
                                         &CAddressPointConfig::m_ClassInfo,
                                         &CPoiConfig::m_ClassInfo,
                                         &CPoiGroup::m_ClassInfo,
                                         &CPoiCategory::m_ClassInfo,
                                         &CSpeedCamConfig::m_ClassInfo,
                                         &CTrafficConfig::m_ClassInfo,
                                         &ArrowStyle::m_ClassInfo,
                                         &SmartLabelSettings::m_ClassInfo,
                                         &C3DMapMarkSettings::m_ClassInfo,
                                         &C3DMapMarkObject::m_ClassInfo,
                                         &BlinnShadingModel::m_ClassInfo,
                                         &C3DMapFileModelObject::m_ClassInfo})
    {
        // No flag guards the loop, so a second call of the function passes the same infos again;
        // that it is idempotent rests on RegisterManually accepting a class it already has.
        Root::CRTTI::RegisterManually(info);
    }
}
}  // namespace Map
