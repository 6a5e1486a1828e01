/*
 * Draws a lane picture of the roads that navigation reports, with a camera and groups of its own.
 * A lanes signal reaches OnLanes, which stores the info and lets SetRoads rebuild the geometry and
 * its draw calls; Update then poses the camera and hands the groups to the engine, and
 * CLaneAssistGroup copies the draw calls. Geometry and camera are both computed from m_posAnchor
 * and m_fCorrectionX, so these may change only together with the geometry. The draw calls do not
 * own the objects they point at, so the list is emptied whenever the picture is dropped.
 */
#include "Map/Source/Map/Views/LaneAssist3D/CLaneAssist3D.h"

#include "Map/Source/Map/Utils/LaneAssist/Old/LaneAssistGeneratorOld.h"
#include "Map/Source/Map/Utils/LaneAssist/Simple/LaneAssistGeneratorSimple.h"
#include "Map/Source/Map/Views/LaneAssist3D/CLaneAssistGuiControl.h"
#include "Map/Source/Map/Views/LaneAssist3D/CLaneAssistTextureLoader.h"
#include "Map/Source/Map/Views/LaneAssist3D/LaneAssistCameraPose.h"

#include "Navigation/Source/Interface/INavigationSignals.h"
#include "Position/Source/Position/Module/Interface/ISDKPosition.h"
#include "Renderer/Source/3D/Engine/CEngine.h"
#include "Renderer/Source/3D/Rendering/CRenderer.h"
#include "Renderer/Source/3D/Resources/Effects/CEffectManager.h"

#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>

namespace Map
{
namespace
{
constexpr float kNearPlane = 0.2f;
constexpr float kFarPlane = 500.0f;
// The junction sits in the upper part of the picture, the road that leads to it below.
const Library::Point2 kProjectionCentre(0.5f, 0.3f);

// Any other type gives no generator; that is reported only when SetRoads has roads to draw.
std::unique_ptr<ILaneAssistGenerator> MakeGenerator(ELaneAssistType type)
{
    switch (type)
    {
    case LatSimple:
        return std::make_unique<LaneAssistGeneratorSimple>();
    case LatOld:
        return std::make_unique<LaneAssistGeneratorOld>();
    default:
        return nullptr;
    }
}

Library::ResPtr<Library::CEffect> LoadEffect(const char* name, const char* defines, uint32_t flags,
                                             std::vector<Library::CUniformValue> uniforms)
{
    Library::CEffectSettings settings;
    settings.m_shaderFiles = Library::CShaderFiles("common.vsh", "common.psh", defines, "", "");
    settings.m_dwFlags = flags;
    settings.m_vecUniformValues = std::move(uniforms);
    return Root::CDeletableBaseObjectSingleton<Library::CEffectManager>::ref().Load<Library::CEffectLoader>(
        name, settings, /*load=*/true);
}

Library::ResPtr<Library::CEffect> LoadLaneAssistEffect()
{
    // Loaded within the call, because the effect made next takes the texture as a uniform value.
    const Library::ResPtr<Library::CResource> texture(
        Root::CDeletableBaseObjectSingleton<Library::CTextureManager>::ref().Add(new CLaneAssistTextureLoader,
                                                                                 /*bLoad=*/true, /*bSync=*/true));
    std::vector<Library::CUniformValue> uniforms;
    uniforms.emplace_back(Root::CString("u_tAmbient"), texture, /*constTexture=*/true);
    return LoadEffect("effect.laneassist", "TEXTURE0", Library::CEffect::EfAoBlend, std::move(uniforms));
}

// Geometry and debug object both get their properties here, so they share one depth group and one
// transformation and stay aligned.
void ShowInFarBackground(Renderer::CGeometryObject& object)
{
    object.SetProperties(Renderer::CGeometryObject::DgFarBackground, Renderer::CObject3D::TtCameraOnly,
                         Renderer::CGeometryObject::VtNone, /*callUpdate=*/false);
}
}  // namespace

CLaneAssist3D::CLaneAssist3D(ELaneAssistType type, Renderer::CEngine& engine, Position::ISDKPosition& position,
                             Navigation::INavigationSignals& navigation, Renderer::CGui* gui)
    : m_Engine(engine), m_Position(position), m_pGenerator(MakeGenerator(type))
{
    m_ptrLaneAssistEffect = LoadLaneAssistEffect();
    m_ptrDebugEffect = LoadEffect("effect.debugLaneassist", "VERTEX_COLOR",
                                  Library::CEffect::EfAoBlend | Library::CEffect::EfCullFaceDisabled, {});
    // The generator receives the width through the settings, so it must be set before the first
    // roads arrive.
    m_Settings.m_fLaneWidth = type == LatSimple ? 3.0f : 5.0f;
    SetProjection();
    // A quarter turn about X (-pi/2) is the starting pose; it holds until SetCamera finds a pose
    // for a picture.
    m_Camera.SetRotationRad(Library::Point3(-1.570796f, 0.0f, 0.0f));
    m_Camera.SetTranslationGlobal(Library::Point3(0.0f, 200.0f, 0.0f));
    m_Camera.Update();
    auto group = std::make_unique<CLaneAssistGroup>(*this);
    group->SetObjectName("Group3DLaneAssist");
    m_vecGroups.push_back(std::move(group));
    if (gui != nullptr)
        CLaneAssistGuiControl::Register(*gui, *this);
    // Connected last, as OnLanes needs the effects and settings prepared above.
    navigation.m_lanesChanged.connect(this, &CLaneAssist3D::OnLanes);
}

CLaneAssist3D::~CLaneAssist3D()
{
    // Disconnected first, so that no lanes signal can build a new picture during the teardown.
    disconnect_all();
    m_bGeometryValid = false;
    m_vecDrawCalls.clear();
    EmptyVertexBuffer();
}

void CLaneAssist3D::OnLanes(const Navigation::CLanesInfo& info)
{
    if (!info.m_bActive)
    {
        RemoveGeometry();
        return;
    }
    // When the stored info itself is passed in, its road list need not be copied onto itself.
    if (&info != &m_LanesInfo)
        m_LanesInfo.m_roads = info.m_roads;
    m_LanesInfo.m_dDistance = info.m_dDistance;
    m_LanesInfo.m_bActive = info.m_bActive;
    SetRoads(m_LanesInfo.m_roads, /*force=*/false);
}

void CLaneAssist3D::SetRoads(const std::vector<Navigation::CRouteRoadData>& roads, bool force)
{
    // The picture is kept when the same road ids come in the same order and the location is as
    // valid or invalid as the anchor was. The second test matters when roads arrive before a
    // position: nothing is drawn and the anchor is invalid, so once the location is valid the same
    // roads are no longer skipped.
    if (!force &&
        std::equal(m_vecRoadIds.begin(), m_vecRoadIds.end(), roads.begin(), roads.end(),
                   [](const MapReader::CObjectId& id, const Navigation::CRouteRoadData& road)
                   { return id == road.m_id; }) &&
        CurrentLocation().IsValid() == Position::CLocation(m_posAnchor).IsValid())
        return;
    m_pGeometry.reset();
    m_vecDrawCalls.clear();
    if (!roads.empty() && m_pGenerator == nullptr)
        MORVA_LOG(Error) << "No lane assist geometry generator set. Cannot create geometry.";
    else if (!roads.empty())
    {
        // Stored even when invalid, since the comparison above relies on it to notice that a
        // location has appeared.
        m_posAnchor = CurrentLocation().m_position;
        if (Position::CLocation(m_posAnchor).IsValid())
        {
            m_fCorrectionX = Renderer::CCamera::GetCorrectionX(m_posAnchor);
            m_Settings.m_posOrigin = m_posAnchor;
            if (m_bDebugMode)
            {
                // Made before Generate, which gets it through the settings and can fill it only if
                // it exists.
                m_Settings.m_ptrDebugObject = std::make_unique<StaticDebugObject>();
                ShowInFarBackground(*m_Settings.m_ptrDebugObject);
            }
            else
                m_Settings.m_ptrDebugObject.reset();
            m_pGeometry = m_pGenerator->Generate(m_Settings, roads);
            if (m_pGeometry != nullptr)
                m_vecDrawCalls.push_back({m_pGeometry.get(), m_ptrLaneAssistEffect});
            StaticDebugObject* debug = m_Settings.m_ptrDebugObject.get();
            // The debug lines are drawn only with a picture, and only if the generator put
            // something into them.
            if (m_pGeometry != nullptr && debug != nullptr && debug->GetBuffer().HasValidData())
            {
                debug->Commit();
                m_vecDrawCalls.push_back({debug, m_ptrDebugEffect});
            }
        }
    }
    // Recorded even when no picture came out, so a generation that gave nothing is not repeated
    // for the same roads unless forced or the location's validity changes.
    m_vecRoadIds.clear();
    for (const Navigation::CRouteRoadData& road : roads)
        m_vecRoadIds.push_back(road.m_id);
    m_bGeometryValid = m_pGeometry != nullptr;
    if (m_pGeometry != nullptr)
    {
        ShowInFarBackground(*m_pGeometry);
        ++m_nPicturesMade;
    }
    else
        m_vecDrawCalls.clear();
}

// The roads stay in the lanes info, but the picture of them is gone: the next result of the same roads draws it anew.
void CLaneAssist3D::RemoveGeometry()
{
    m_vecRoadIds.clear();
    m_bGeometryValid = false;
    m_vecDrawCalls.clear();
    EmptyVertexBuffer();
}

// Frees the vertex data but keeps the geometry object, so m_bGeometryValid, not the pointer, tells
// whether there is a picture.
void CLaneAssist3D::EmptyVertexBuffer()
{
    if (m_pGeometry != nullptr)
        m_pGeometry->GetBuffer().DeleteStreams(/*emptyOnly=*/false);
}

void CLaneAssist3D::Update(float elapsed)
{
    // The camera is posed before the engine's update, which uses it for this frame. Without a
    // picture it keeps its last pose.
    if (m_bGeometryValid)
        SetCamera();
    m_Engine.Update(elapsed, m_Camera, m_vecGroups);
    Renderer::CView::Update(elapsed);
}

void CLaneAssist3D::SetProjection()
{
    if (Renderer::CRenderer::ms_pRenderer == nullptr)
        Renderer::CRenderer::Instantiate();
    int width = 0;
    int height = 0;
    // Read anew on each call; SetCamera calls this every frame with a picture, so the projection
    // follows a resized view.
    Renderer::CRenderer::ms_pRenderer->GetCurrentViewSize(width, height);
    Renderer::CFOV fov;
    fov.Set(m_fCameraFovY, Library::CSize{width, height});
    fov.SetNearFar(kNearPlane, kFarPlane);
    fov.SetCenter(kProjectionCentre);
    m_Camera.SetFOV(fov);
}

void CLaneAssist3D::SetCamera()
{
    SetProjection();
    std::optional<LaneAssistCameraPose> pose;
    if (m_nCameraMode == CmRouteRoad)
        pose = RouteRoadCameraPose(m_LanesInfo.m_roads, m_nRouteRoadIndex, m_posAnchor, m_fCorrectionX, m_fCameraTilt);
    else if (m_nCameraMode == CmVehicle)
        pose = VehicleCameraPose(CurrentLocation(), m_posAnchor, m_fCorrectionX, m_fCameraTilt);
    // With no pose, for lack of a suitable mode or data, the camera keeps its last rotation and
    // target; only the projection is renewed.
    if (!pose)
        return;
    // LookTo is given just a target and a distance, so the viewing direction has to be set before
    // it.
    m_Camera.SetRotationRad(pose->rotation);
    m_Camera.LookTo(pose->target, m_fCameraDistance);
    m_Camera.Update();
}

Position::CLocation CLaneAssist3D::CurrentLocation() const
{
    // The frame's own location between fixes, else the vehicle on its road.
    const Position::CLocationBundle& bundle = m_Position.GetLocation();
    return bundle.m_interpolated.IsValid() ? bundle.m_interpolated : bundle.SnappedOrRaw();
}

void CLaneAssistGroup::Update(float /*frameTime*/)
{
    // Copied on each update, so an emptied list also empties the group. The address test avoids
    // copying the list onto itself.
    if (&m_vecObjects != &m_Owner.GetDrawCalls())
        m_vecObjects = m_Owner.GetDrawCalls();
}
}  // namespace Map

// Registers the class in the RTTI with Renderer::CView as its base; this stands outside the
// namespace, hence the qualified names.
BEGIN_REGISTER_CLASS(Map::CLaneAssist3D, Renderer::CView)
END_REGISTER_CLASS()
