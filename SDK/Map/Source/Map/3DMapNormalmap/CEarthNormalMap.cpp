/*
 * Defines the texture pointer, ground window and light that the class shares as statics, and
 * registers the window and the light under their names.
 */
#include "Map/Source/Map/3DMapNormalmap/CEarthNormalMap.h"

#include "Root/Source/Base/RTTIRegistration.h"

namespace Map
{
Library::ResPtr<Library::CTexture> CEarthNormalMap::ms_ptrNormalmapTexture;
Library::Point4 CEarthNormalMap::ms_vInfo;
Library::Point3 CEarthNormalMap::ms_vLight(1.0f, 0.0f, 0.0f);
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CEarthNormalMap, Library::CTexture)
REGISTER_STATIC_MEMBER_ALIAS(ms_vInfo, "ms_vInfo", 0)
REGISTER_STATIC_MEMBER_ALIAS(ms_vLight, "ms_vLight", 0)
END_REGISTER_CLASS()
