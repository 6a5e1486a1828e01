/*
 * Places the skin's vehicle model in the map once a frame and passes its marks on as draw calls.
 * Init fetches the model; PrepareData then computes position, matrices, screen rectangle and
 * sorted draw calls, and Update copies those calls into the list the base group draws from. Update
 * computes nothing itself, so PrepareData has to run before it in a frame. The draw calls hold
 * plain pointers to marks owned by the model, which is why both lists are emptied before the marks
 * are destroyed.
 */
#include "Map/Source/Map/Groups/Vehicle/CVehicleGroup.h"

#include "Map/Source/Map/Utils/Tools/C3DTools.h"
#include "Map/Source/Map/Views/C3DMapView.h"
#include "Map/Source/Map/Views/Camera/CCameraPositionValues.h"
#include "Renderer/Source/Skin/CSkinManager.h"

#include "Root/Source/Base/RTTIRegistration.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Map
{
namespace
{
const Root::CString kModelKey("map/models/vehicle");
const Library::Point2 kDepthRange(0.0f, 0.6f);
}  // namespace

Renderer::CGeometryGroup::EProcessingMode CVehicleGroup::ms_eProcessingMode =
    Renderer::CGeometryGroup::PmEnableProcessingAndRendering;

CVehicleGroup::~CVehicleGroup()
{
    Clear();
}

void CVehicleGroup::Init()
{
    Clear();
    m_ptrModel = Library::ResPtr<C3DMapFileModelObject>(m_pMapView->GetSkinManager().Get(kModelKey));
    // The first-pass bit is taken out as well as the second set; setting the second alone would
    // leave the layer in both passes.
    m_GroupRenderPasses.m_dwRenderPasses &= ~static_cast<uint32_t>(Renderer::CRenderPasses::RpFirst);
    m_GroupRenderPasses.m_dwRenderPasses |= Renderer::CRenderPasses::RpSecond;
}

void CVehicleGroup::Clear()
{
    // Both lists point into the model's marks, so they go first.
    m_vecDrawCalls.clear();
    m_vecObjects.clear();
    if (C3DMapFileModelObject* model = m_ptrModel.Get())
    {
        while (!model->mObjects.empty())
            model->mObjects.pop_back();
    }
    m_ptrModel = Library::ResPtr<C3DMapFileModelObject>();
}

void CVehicleGroup::PrepareData(const MapReader::Lod& /*current*/, const MapReader::Lod& /*preferred*/)
{
    // The results of the last frame are reset before the early returns below, so a frame without
    // position, surface or model publishes no draw calls and no stale rectangle.
    m_vecDrawCalls.clear();
    m_screenRect = C3DTools::kNoScreenRect;
    C3DMapView& view = *m_pMapView;
    m_vehiclePosition = view.GetVehiclePosition();
    if (IsNoPosition(m_vehiclePosition))
        return;
    Library::Point3 surface;
    const Library::LONGPOSITION at = m_vehiclePosition.l();
    if (!view.GetSurface3DCoord(surface, at.lX, at.lY))
        return;
    C3DMapFileModelObject* model = m_ptrModel.Get();
    if (model == nullptr)
        return;
    const Library::Point3d position(m_vehiclePosition.lX, m_vehiclePosition.lY, static_cast<double>(surface.y));
    // Turns the heading around and shifts it by a quarter turn: heading 0 gives 90, heading 90
    // gives 0, heading 180 gives -90.
    const Library::Point2 rotation(0.0f, 90.0f - view.GetVehicleRotation().Get());
    const Renderer::CCamera& camera = GetCamera();
    std::vector<std::pair<float, C3DMapMarkObject*>> byDistance;
    for (const std::unique_ptr<C3DMapMarkObject>& mark : model->mObjects)
    {
        // Without a valid sphere there is no centre to measure the distance from, so the mark is
        // left out of both the drawing and the rectangle.
        if (!mark->m_BSphere.m_bValid)
            continue;
        mark->SetTransformation(position, rotation);
        mark->UpdateMatrix(view);
        mark->Recompute(camera);
        mark->m_vDepthRange = kDepthRange;
        Library::Point3 eye;
        // The centre in eye space, where the camera is the origin, so the vector's length is the
        // distance to the camera. The matrix must already be updated for this frame.
        mark->GetModelViewMatrix(&camera).TransformPoint43(eye, mark->m_BSphere.m_ptCenter);
        byDistance.emplace_back(std::sqrt(eye.x * eye.x + eye.y * eye.y + eye.z * eye.z), mark.get());
        C3DTools::GeometryObjectToScreenRect(view, mark.get(), m_screenRect);
    }
    // Shrunk once, after the boxes of the marks are merged; shrinking inside the loop would cut
    // the earlier marks repeatedly.
    m_screenRect = C3DTools::ShrunkScreenRect(m_screenRect);
    std::sort(byDistance.begin(), byDistance.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    // Farthest first: distances 12, 30 and 7 are drawn as 30, 12, 7.
    for (const auto& [distance, mark] : byDistance)
        m_vecDrawCalls.push_back({mark, mark->GetEffect()});
}

void CVehicleGroup::Update(float /*frameSeconds*/)
{
    m_vecObjects = m_vecDrawCalls;
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CVehicleGroup, C3DMapBaseGroup)
REGISTER_STATIC_MEMBER(ms_eProcessingMode, 0x10000)
END_REGISTER_CLASS()
