/*
 * Turns the owner's position and rotation into a mark's object matrix in two steps.
 * SetTransformation adds the height and rotation of the shared settings and stores the sums;
 * UpdateMatrix reads those sums, so it has to run afterwards, and takes the scale afresh from the
 * camera distance. The settings may be null, and neutral values stand in for them then.
 */
#include "Map/Source/Map/Objects/Marks/C3DMapMarkObject.h"

#include "Map/Source/Map/Views/C3DMapView.h"

#include "Renderer/Source/Resources/ResPtrSerializer.h"

#include "Root/Source/Base/RTTIRegistration.h"

uint32_t C3DMapMarkObject::ms_clrBBox = 0xFFFFFFFFu;
uint32_t C3DMapMarkObject::ms_clrBSphere = 0xFFFFFFFFu;

namespace
{
constexpr float kRadiansPerDegree = 0.017453289f;
}  // namespace

void C3DMapMarkObject::SetTransformation(const Library::Point3d& position, const Library::Point2& rotation)
{
    const C3DMapMarkSettings* settings = m_ptrSettings.Get();
    const double height = settings != nullptr ? settings->GetHeightAboveGround() : 0.0;
    const Library::Point2 offset = settings != nullptr ? settings->GetRotation() : Library::Point2(0.0f, 0.0f);
    // Built from the arguments, not from the stored values, so that repeated calls do not pile up
    // the offsets: z 10 with a height of 5 gives 15 each time.
    m_vPosition = Library::Point3d(position.x, position.y, position.z + height);
    m_vMarkRotation = Library::Point2(rotation.x + offset.x, rotation.y + offset.y);
}

void C3DMapMarkObject::UpdateMatrix(C3DMapView& view)
{
    const Library::Point3 angles(m_vMarkRotation.x * kRadiansPerDegree, m_vMarkRotation.y * kRadiansPerDegree, 0.0f);
    const float scale = GetCurrentModelScale(view.GetViewCamera().GetDistance());
    C3DTools::SetObjectMatrix(*this, Library::Point3d(m_vPosition), scale, view, &angles, /*axisScale=*/nullptr,
                              m_eMatrixType);
}

float C3DMapMarkObject::GetCurrentModelScale(float distance)
{
    const C3DMapMarkSettings* settings = m_ptrSettings.Get();
    return settings != nullptr ? settings->GetScale(distance) : 1.0f;
}

BEGIN_REGISTER_CLASS(C3DMapMarkObject, Renderer::CGeometryObject)
REGISTER_MEMBER_ALIAS(m_ptrSettings, "settings", Root::MfSer)
REGISTER_STATIC_MEMBER(ms_clrBBox, Root::MfExternal)
REGISTER_STATIC_MEMBER(ms_clrBSphere, Root::MfExternal)
END_REGISTER_CLASS()
