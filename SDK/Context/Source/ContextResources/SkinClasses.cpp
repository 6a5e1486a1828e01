#include "Context/Source/ContextResources/SkinClasses.h"

#include "Map/Source/Map/Groups/World/Borders/Styles/CBorderSettings.h"
#include "Map/Source/Map/Groups/World/City/Colors/CityColorClasses.h"
#include "Map/Source/Map/Groups/World/Roads/RoadStyleClasses.h"
#include "Map/Source/Map/Objects/Functions/MapStyleClasses.h"
#include "Map/Source/Map/Utils/PathRibbon/CPathGeometry.h"

#include "Renderer/Source/3D/Objects/Fonts/CTextStyle.h"
#include "Renderer/Source/3D/Resources/CColor.h"
#include "Renderer/Source/3D/Resources/CTexture.h"
#include "Renderer/Source/3D/Resources/Effects/CEffect.h"
#include "Renderer/Source/3D/Resources/Shaders/CShader.h"
#include "Renderer/Source/Resources/Common/ValueResources.h"
#include "Renderer/Source/Resources/Fonts/CFont.h"
#include "Root/Source/Base/CClassInfo.h"
#include "Root/Source/Base/CRTTI.h"

namespace Context
{
void RegisterSkinClasses()
{
    for (const Root::CClassInfo* info :
         {&Library::CColor::m_ClassInfo, &Library::CFont::m_ClassInfo, &Library::CTextStyle::m_ClassInfo,
          &Library::CFloatResource::m_ClassInfo, &Library::CVec2Resource::m_ClassInfo,
          &Library::CVec3Resource::m_ClassInfo, &Library::CVec4Resource::m_ClassInfo,
          &Library::CStringResource::m_ClassInfo, &Library::CShader::m_ClassInfo, &Library::CEffect::m_ClassInfo,
          &Library::CTexture::m_ClassInfo})
    {
        Root::CRTTI::RegisterManually(info);
    }
    // The ribbon whose members the route effects bind.
    Root::CRTTI::RegisterManually(&Map::CPathGeometry::m_ClassInfo);
    Map::RegisterMapStyleClasses();
    Map::RegisterRoadStyleClasses();
    Map::RegisterCityColorClasses();
    Root::CRTTI::RegisterManually(&Map::CBorderSettings::m_ClassInfo);
    Root::CRTTI::RegisterManually(&Map::CBorderTypesSettings::m_ClassInfo);
}
}  // namespace Context
