/*
 * Builds model matrices that place map objects on the flat map or the globe, lifts vertices onto
 * the terrain and projects boxes to the screen. On the flat map, longitude runs along x, height
 * along y and latitude along negative z, relative to the camera's world offset. A matrix and the
 * object's offset therefore belong together: the placing methods set both, and the terrain lift
 * reads both back to recover a position. Place an object before lifting its vertices or asking for
 * its screen rectangle.
 */
#include "Map/Source/Map/Utils/Tools/C3DTools.h"

#include "Map/Source/Map/Views/C3DMapView.h"

#include "Renderer/Source/3D/Objects/CGeometryObject.h"
#include "Renderer/Source/Terrain/C3DMapHeightmap.h"

#include "Root/Source/Log/Log.h"

#include <cmath>

namespace
{
// Moves a camera-turned object 0.01 % further out from the globe's centre, so that it lies just
// above the surface instead of in it.
constexpr float kAboveTheSphere = 1.0001f;

Library::Matrix4 Scaled(const Library::Point3& factors)
{
    Library::Matrix4 m = Library::Matrix4::m_Identity;
    m.m_m[0] = factors.x;
    m.m_m[5] = factors.y;
    m.m_m[10] = factors.z;
    return m;
}

// Overwrites the translation alone; the scale and rotation already in the matrix stay.
void SetTranslation(Library::Matrix4& m, const Library::Point3& translation)
{
    m.m_m[12] = translation.x;
    m.m_m[13] = translation.y;
    m.m_m[14] = translation.z;
}
}  // namespace

void C3DTools::SetObjectMatrix(Renderer::CGeometryObject& object, const Library::Point3d& position, float scale,
                               C3DMapView& view, const Library::Point3* rotation, const Library::Point3* axisScale,
                               EMatrixGenType type)
{
    const Renderer::CCamera& camera = view.GetCamera();
    const Library::Point3 axes = axisScale != nullptr ? *axisScale : Library::Point3(1.0f, 1.0f, 1.0f);
    Library::Matrix4& matrix = object.m_matModel;
    if (view.GetLod() > 0)
    {
        // The globe takes longitude and latitude only; position.z has no part in this branch.
        C3DMapView::GeoToMatrix(matrix, Library::Point2(static_cast<float>(position.x), static_cast<float>(position.y)),
                                scale, axisScale, rotation);
        // The globe matrix carries the whole position, so a world offset left over from the flat
        // map would shift the object.
        object.ResetOffset();
        if (type != ObjectTurnsWithCamera)
            return;
        // The translation has to be saved first, because the next assignment replaces the whole
        // matrix, including the orientation GeoToMatrix gave it.
        const Library::Point3 kept = Library::Point3(matrix.m_m[12], matrix.m_m[13], matrix.m_m[14]) * kAboveTheSphere;
        matrix = Scaled(axes * (scale * C3DMapView::ms_fGlobeRadiusesRatio));
        if (rotation != nullptr)
            matrix.RotateLocal(*rotation);
        SetTranslation(matrix, kept);
        matrix.MultiplyRotation(camera.m_matCamera);
        return;
    }
    // The offset is subtracted in double and only the small remainder becomes float: near 4373000
    // a float moves in steps of 0.5, which would make objects jitter. With latitude 4373000 and
    // offset.z -4372000, z becomes -4373000 + 4372000 = -1000. With longitude 742000, offset.x
    // 741000 and a correction of 0.77, x becomes 770.
    const Library::Point3& offset = camera.m_vWorldOffset;
    const Library::Point3 translation(static_cast<float>((position.x - offset.x) * camera.m_fCorrectionX),
                                      static_cast<float>(position.z - offset.y),
                                      static_cast<float>(-position.y - offset.z));
    matrix = Scaled(axes * scale);
    if (rotation != nullptr)
        matrix.RotateLocal(*rotation);
    SetTranslation(matrix, translation);
    if (type == ObjectTurnsWithCamera)
        matrix.MultiplyRotation(camera.m_matCamera);
    // The object records the offset its translation was measured from; AddHeightToVertices adds it
    // back to find the geographic position.
    object.CopyOffset(camera);
}

void C3DTools::SetObjectMatrix(Renderer::CGeometryObject& object, const Library::Point3& position, float scale,
                               C3DMapView& view, const Library::Point3* rotation, const Library::Point3* axisScale,
                               EMatrixGenType type)
{
    SetObjectMatrix(object, position.d(), scale, view, rotation, axisScale, type);
}

float C3DTools::GetHeightSafe(C3DMapHeightmap& heightmap, int x, int y)
{
    // The marker for missing terrain is compared exactly and must not get into vertex heights.
    // Since the error is logged per call, lifting many vertices over unloaded terrain logs once
    // for each; IsTerrainLoadedUnder can be asked beforehand.
    const float height = heightmap.GetHeight(x, y);
    if (height == C3DMapHeightmap::kNotLoaded)
    {
        MORVA_LOG(Error) << "C3DTools::GetHeightSafe() height map not loaded!";
        return 0.0f;
    }
    return height;
}

bool C3DTools::IsTerrainLoadedUnder(C3DMapHeightmap& heightmap, const Library::LONGRECT& rect)
{
    int columns = 0;
    int rows = 0;
    int spacing = 0;
    int levels = 0;
    // GetCellInfo serves only as the test for a terrain grid, its four results being dropped;
    // without a grid the cache is not asked.
    return !heightmap.GetCellInfo(columns, rows, spacing, levels) || heightmap.IsHeightmapCached(rect);
}

void C3DTools::PlaceFlatObject(Renderer::CGeometryObject& object, const Library::LONGPOSITION& origin, float height,
                               C3DMapView& view)
{
    // SetObjectMatrix corrects the origin's longitude itself; this factor does the same for the
    // vertices. At a correction of 0.77, a vertex 100 units east of the origin lands 77 scene
    // units from it.
    const Library::Point3 axes(view.GetCamera().m_fCorrectionX, 1.0f, 1.0f);
    SetObjectMatrix(object, Library::Point3d(origin.lX, origin.lY, height), 1.0f, view, nullptr, &axes,
                    ObjectKeepsOrientation);
}

void C3DTools::AddHeightToVertices(Renderer::CGeometryObject* object, Library::Point3* vertices, unsigned long count,
                                   unsigned long stride, const C3DMapView& view, float offset)
{
    if (object == nullptr)
        return;
    const unsigned long step = stride == 0 ? sizeof(Library::Point3) : stride;
    const Library::Matrix4& matrix = object->m_matModel;
    const Library::Point3& own = object->m_vOffset;
    const Renderer::CCamera& camera = view.GetCamera();
    const Renderer::CObject3D::ETransformationType transformation = object->GetTransformationType();
    auto* bytes = reinterpret_cast<uint8_t*>(vertices);
    for (unsigned long k = 0; k < count; ++k)
    {
        Library::Point3& vertex = *reinterpret_cast<Library::Point3*>(bytes + k * step);
        int32_t x = 0;
        int32_t y = 0;
        // Undoes the flat placement of SetObjectMatrix. With a matrix x of 770, a correction of
        // 0.77 and an offset of 741000, a vertex at x 0 gives 770 / 0.77 + 741000 = 742000. The
        // vertex's own x is added uncorrected, so it must be in longitude units.
        if (transformation == Renderer::CObject3D::TtCameraAndObject ||
            transformation == Renderer::CObject3D::TtCameraAndObjectPosition)
        {
            x = static_cast<int32_t>(vertex.x + matrix.m_m[12] / object->m_fOffsetCorrectionX + own.x);
            y = -static_cast<int32_t>(vertex.z + matrix.m_m[14] + own.z);
        }
        else if (transformation == Renderer::CObject3D::TtCameraOnly)
        {
            // With no offset and no correction the vertices are absolute map positions, and only
            // the sign of z has to be turned.
            if (own.x == 0.0f && own.y == 0.0f && own.z == 0.0f && object->m_fOffsetCorrectionX == 1.0f)
            {
                x = static_cast<int32_t>(vertex.x);
                y = -static_cast<int32_t>(vertex.z);
            }
            else
            {
                // Otherwise the vertices are taken as corrected scene coordinates relative to the
                // view camera's present offset, not the object's own.
                x = static_cast<int32_t>(vertex.x / camera.m_fCorrectionX + camera.m_vWorldOffset.x);
                y = -static_cast<int32_t>(vertex.z + camera.m_vWorldOffset.z);
            }
        }
        else
        {
            // The type is the same for the whole object, so this leaves at the first vertex with
            // nothing changed.
            return;
        }
        // The height is added to the vertex's own y, so a second call on the same vertices raises
        // them again.
        vertex.y += GetHeightSafe(view.GetHeightmap(), x, y) + offset;
    }
}

void C3DTools::AddHeightToVertices(Renderer::CGeometryObject* object, const C3DMapView& view, float offset)
{
    if (object == nullptr || object->GetVertexBufferPointer() == nullptr)
        return;
    Renderer::CVertexStream<Library::Point3>* positions = object->GetVertexBufferPointer()->GetVerticesStream();
    if (positions == nullptr || positions->GetElementCount() == 0)
        return;
    const auto count = static_cast<int32_t>(positions->GetElementCount());
    // The stream is packed positions, hence the stride of one Point3; the lock must be paired with
    // the unlock below, which uploads the changed heights.
    Library::Point3* vertices = positions->Lock(0, count, 0);
    AddHeightToVertices(object, vertices, static_cast<unsigned long>(count), sizeof(Library::Point3), view, offset);
    positions->Unlock(Renderer::UcUpload, false, nullptr);
    // The box still describes the unlifted vertices until it is computed anew.
    object->RecomputeBounds(nullptr, 0, 0);
}

void C3DTools::SetGridMatrix(Renderer::CGeometryObject* object, int x, int y)
{
    object->SetTransformationType(Renderer::CObject3D::TtCameraAndObject);
    object->m_matModel = Library::Matrix4::m_Identity;
    // Latitude is negated because north is negative z. The translation is absolute, so the world
    // offset must be cleared with it: for y 4373000, a vertex at z -7 lies at latitude 4373007.
    SetTranslation(object->m_matModel, Library::Point3(static_cast<float>(x), 0.0f, static_cast<float>(-y)));
    object->ResetOffset();
}

void C3DTools::NullMatrix(Renderer::CGeometryObject* object)
{
    // Under this type AddHeightToVertices leaves the matrix out when it looks for a vertex's
    // position.
    object->SetTransformationType(Renderer::CObject3D::TtCameraOnly);
    object->m_matModel = Library::Matrix4::m_Identity;
    object->ResetOffset();
}

void C3DTools::GeometryObjectToScreenRect(const C3DMapView& view, const Renderer::CGeometryObject* object,
                                          Library::TRect<float>& rect)
{
    // The transformed box depends on the object's matrix, so the object must be placed first; it
    // must not be null.
    BoxToScreenRect(view, object->GetTransformedBBox(), rect);
}

void C3DTools::BoxToScreenRect(const C3DMapView& view, const Library::CBBox& box, Library::TRect<float>& rect)
{
    Library::Point3 corners[8];
    box.GeneratePoints(corners, false);
    for (const Library::Point3& corner : corners)
    {
        Library::Point2 screen;
        // Corners that do not project are left out. If none does, the rectangle stays as passed
        // in, so one started from kNoScreenRect still fails IsScreenRect.
        if (!view.GeoToScreen(screen, corner))
            continue;
        rect.left = std::min(rect.left, screen.x);
        rect.right = std::max(rect.right, screen.x);
        rect.top = std::min(rect.top, screen.y);
        rect.bottom = std::max(rect.bottom, screen.y);
    }
}

bool C3DTools::IsScreenRect(const Library::TRect<float>& rect)
{
    // A single projected point, with left equal to right, counts; the infinities of kNoScreenRect
    // do not.
    return rect.left <= rect.right && rect.top <= rect.bottom;
}

Library::TRect<float> C3DTools::ShrunkScreenRect(const Library::TRect<float>& rect)
{
    // Shrinking kNoScreenRect would add infinity to minus infinity and give NaN edges. An ordinary
    // span of 100 to 200 becomes 110 to 190.
    if (!IsScreenRect(rect))
        return rect;
    const float width = rect.right - rect.left;
    const float height = rect.bottom - rect.top;
    return {rect.left + width / 10.0f, rect.top + height / 10.0f, rect.right - width / 10.0f,
            rect.bottom - height / 10.0f};
}
