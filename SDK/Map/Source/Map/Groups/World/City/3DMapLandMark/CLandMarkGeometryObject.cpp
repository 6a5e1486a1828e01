/*
 * Decides for each frame whether one landmark model is drawn and places it for that frame's
 * camera. The first visibility test that finds terrain fixes the model's height as ground plus
 * lift, and later tests reuse that value. The lift comes from the bounding box, so the bounds must
 * be set before the first test; changing them afterwards does not move a model already positioned.
 */
#include "Map/Source/Map/Groups/World/City/3DMapLandMark/CLandMarkGeometryObject.h"

#include "Map/Source/Map/Utils/Proximity/ProximityCheck.h"
#include "Map/Source/Map/Utils/Tools/C3DTools.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Renderer/Source/Resources/ResPtrSerializer.h"
#include "Renderer/Source/Terrain/C3DMapHeightmap.h"
#include "Root/Source/Base/RTTIRegistration.h"

#include <algorithm>
#include <limits>

namespace Map
{
namespace
{
constexpr float kLowLift = 1.0f;
constexpr float kLiftFrom = 500.0f;
constexpr float kLiftTo = 1000.0f;
constexpr float kHighLift = 4.0f;
}  // namespace

uint32_t CLandMarkGeometryObject::ms_clrBBox = 0xFFFFFFFFu;
uint32_t CLandMarkGeometryObject::ms_clrBSphere = 0xFFFFFFFFu;

CLandMarkGeometryObject::CLandMarkGeometryObject(const Library::ResPtr<Library::CTexture>& texture,
                                                 const Library::LONGPOSITION& hover)
    : Renderer::CGeometryObject(Root::CString("landmark")), mResTexture(texture), m_posHover(hover)
{
}

CLandMarkGeometryObject::~CLandMarkGeometryObject() = default;

float CLandMarkGeometryObject::GetLift() const
{
    // Only the footprint counts, not the height in y. An extent of 750 gives 1 + 3 * 250 / 500 =
    // 2.5; from 1000 on the clamp holds the result at 4.
    const float extent = std::max(m_BBox.m_ptMax.x - m_BBox.m_ptMin.x, m_BBox.m_ptMax.z - m_BBox.m_ptMin.z);
    if (extent <= kLiftFrom)
        return kLowLift;
    return kLowLift + (kHighLift - kLowLift) * (std::min(extent, kLiftTo) - kLiftFrom) / (kLiftTo - kLiftFrom);
}

bool CLandMarkGeometryObject::IsVisible(const ProximityCheck& proximity, C3DMapView& view)
{
    if (!m_bPositioned)
    {
        const float ground = view.GetHeightmap().GetHeight(m_posHover.lX, m_posHover.lY);
        // The lowest float stands for terrain not loaded yet. m_bPositioned stays false, so the
        // next call asks again.
        if (ground == std::numeric_limits<float>::lowest())
            return false;
        m_fHeight = ground + GetLift();
        m_bPositioned = true;
    }
    if (!proximity.IsVisible(m_posHover))
        return false;
    // Placed for every frame's camera: a matrix at the absolute position would lose the model's detail in floats.
    C3DTools::PlaceFlatObject(*this, m_posHover, m_fHeight, view);
    return true;
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CLandMarkGeometryObject, Renderer::CGeometryObject)
REGISTER_MEMBER_ALIAS(mResTexture, "texture", 0)
REGISTER_STATIC_MEMBER_ALIAS(ms_clrBBox, "ms_clrBBox", 0)
REGISTER_STATIC_MEMBER_ALIAS(ms_clrBSphere, "ms_clrBSphere", 0)
END_REGISTER_CLASS()
