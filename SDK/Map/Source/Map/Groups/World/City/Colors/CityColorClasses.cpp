/*
 * Passes the class descriptors of two colour tables and their two texture loaders to the runtime
 * type registry.
 */
#include "Map/Source/Map/Groups/World/City/Colors/CityColorClasses.h"

#include "Map/Source/Map/Groups/World/City/3DMapArea/CAreaColorsTextureLoader.h"
#include "Map/Source/Map/Groups/World/City/3DMapCity2D/CCity2DColorsTextureLoader.h"

#include "Root/Source/Base/CClassInfo.h"
#include "Root/Source/Base/CRTTI.h"

namespace Map
{
void RegisterCityColorClasses()
{
    // The loaders are qualified with :: because they live in the global namespace, unlike the
    // tables.
    for (const Root::CClassInfo* info :
         {&CAreaColors::m_ClassInfo, &C2DCityColors::m_ClassInfo, &::CAreaColorsTextureLoader::m_ClassInfo,
          &::CCity2DColorsTextureLoader::m_ClassInfo})
    {
        Root::CRTTI::RegisterManually(info);
    }
}
}  // namespace Map
