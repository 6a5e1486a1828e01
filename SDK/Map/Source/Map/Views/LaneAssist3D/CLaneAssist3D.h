#pragma once

#include "Map/Source/Map/Utils/LaneAssist/ILaneAssistGenerator.h"

#include "Navigation/Source/Analyzers/Results/CLanesInfo.h"
#include "Renderer/Source/3D/Objects/CGeometryGroup.h"
#include "Renderer/Source/3D/Objects/Camera/CCamera.h"
#include "Renderer/Source/3D/UI/CView.h"

#include "Library/Source/Geo/DoublePosition.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"
#include "PAL/System/Sigslot.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Navigation
{
class INavigationSignals;
}  // namespace Navigation

namespace Position
{
class CLocation;
class ISDKPosition;
}  // namespace Position

namespace Renderer
{
class CEngine;
class CGui;
}  // namespace Renderer

namespace Map
{
// Which generator draws a lane-assist view's pictures.
enum ELaneAssistType : int32_t
{
    LatNone = 0,
    LatSimple = 1,
    LatOld = 2
};

// The render view behind a lane-assist view: a small 3D scene of the lanes at the next junction. It listens to
// navigation's lanes, has the generator of its type turn the route roads into one picture around the vehicle, and
// draws it with its own camera, which follows the vehicle or one chosen route road. A picture is made again only
// when the roads (their ids, in order) change, when the vehicle's location becomes valid or invalid, or on a forced
// call; a vehicle that merely moves keeps the picture and the camera follows it in the picture's frame.
//
//   auto view = std::make_shared<Map::CLaneAssist3D>(Map::LatSimple, engine, position, navigation, window.GetGui());
//   window.SetMainView(view);
//   view->Update(frameSeconds);   // every frame, between the engine's StartFrame and FinishFrame
//
// The engine, the position module and the navigation signals must outlive the view; a view given a developer GUI
// registers its tuning window there, and the GUI must not outlive it. Engine thread only.
class CLaneAssist3D : public Renderer::CView, public sigslot::has_slots<sigslot::multi_threaded_local>
{
    DECLARE_CLASS(Map::CLaneAssist3D)

public:
    enum ECameraMode : int32_t
    {
        CmVehicle = 1,
        CmRouteRoad = 2
    };

    CLaneAssist3D(ELaneAssistType type, Renderer::CEngine& engine, Position::ISDKPosition& position,
                  Navigation::INavigationSignals& navigation, Renderer::CGui* gui = nullptr);
    ~CLaneAssist3D() override;

    // A shown result makes its roads the picture's; a hidden one removes the picture and keeps the roads.
    void OnLanes(const Navigation::CLanesInfo& info);
    // force: make the picture even when the roads and the location's validity are as before.
    void SetRoads(const std::vector<Navigation::CRouteRoadData>& roads, bool force);
    // Nothing drawn any more; the picture object stays, without its vertex streams.
    void RemoveGeometry();
    void EmptyVertexBuffer();

    // The camera placed again while a picture is shown, then the frame drawn.
    void Update(float elapsed) override;
    // The projection rebuilt from the renderer's view size and the camera placed for the camera mode.
    void SetCamera();

    const std::vector<Renderer::GeometryDrawCall>& GetDrawCalls() const { return m_vecDrawCalls; }
    const Renderer::CCamera& Camera() const { return m_Camera; }
    const Navigation::CLanesInfo& LanesInfo() const { return m_LanesInfo; }
    // The stored result, edited in place by the tuning window; its roads reach the picture on the next regeneration.
    Navigation::CLanesInfo& LanesInfo() { return m_LanesInfo; }
    bool GeometryValid() const { return m_bGeometryValid; }
    // How many pictures the generator has made: one more whenever a new picture is shown.
    size_t PicturesMade() const { return m_nPicturesMade; }
    const Library::DOUBLEPOSITION& AnchorPosition() const { return m_posAnchor; }

    // Edited in place by the tuning window.
    LaneAssistGeneratorSettings m_Settings;
    int32_t m_nCameraMode = CmVehicle;
    size_t m_nRouteRoadIndex = 0;
    float m_fCameraFovY = 45.0f;
    float m_fCameraDistance = 40.0f;
    float m_fCameraTilt = -30.0f;
    // Debug lines of the generator drawn beside the picture.
    bool m_bDebugMode = false;

private:
    void SetProjection();
    Position::CLocation CurrentLocation() const;

    Renderer::CEngine& m_Engine;
    Position::ISDKPosition& m_Position;
    Navigation::CLanesInfo m_LanesInfo;
    std::unique_ptr<ILaneAssistGenerator> m_pGenerator;
    std::unique_ptr<CLaneAssistObject> m_pGeometry;
    std::vector<std::unique_ptr<Renderer::CGeometryGroup>> m_vecGroups;
    std::vector<Renderer::GeometryDrawCall> m_vecDrawCalls;
    Library::DOUBLEPOSITION m_posAnchor = Library::DOUBLEPOSITION::Invalid;
    float m_fCorrectionX = 1.0f;
    Renderer::CCamera m_Camera;
    Library::ResPtr<Library::CEffect> m_ptrDebugEffect;
    Library::ResPtr<Library::CEffect> m_ptrLaneAssistEffect;
    std::vector<MapReader::CObjectId> m_vecRoadIds;
    bool m_bGeometryValid = false;
    size_t m_nPicturesMade = 0;
};

// The group the engine draws a lane-assist view by: the view's draw calls, seen by the view's camera.
class CLaneAssistGroup : public Renderer::CGeometryGroup
{
public:
    explicit CLaneAssistGroup(const CLaneAssist3D& owner) : m_Owner(owner) {}

    void Update(float frameTime) override;
    const Renderer::CCamera& GetCamera() const override { return m_Owner.Camera(); }

private:
    const CLaneAssist3D& m_Owner;
};
}  // namespace Map
