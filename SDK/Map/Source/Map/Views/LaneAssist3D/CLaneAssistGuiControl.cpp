/*
 * Draws one ImGui window per frame over a borrowed CLaneAssist3D and writes most edits straight
 * into the view's public fields and its stored lanes result. Draw opens the window and runs the
 * three sections in order; the debug section walks from route roads to lanes and leaving roads
 * through the helpers below. Nothing here rebuilds the picture except the Regenerate button, which
 * hands the stored roads back to the view. Each helper must leave ImGui's window, tree and ID
 * stacks as it found them, so every opened node or pushed ID is closed on the same path.
 */
#include "Map/Source/Map/Views/LaneAssist3D/CLaneAssistGuiControl.h"

#include "Map/Source/Map/Views/LaneAssist3D/CLaneAssist3D.h"

#include "Renderer/Source/3D/Gui/CGui.h"
#include "Renderer/Source/3D/Gui/ImGuiAdapter.h"

#include <imgui.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Map
{
namespace
{
constexpr ImGuiTreeNodeFlags kSectionFlags =
    ImGuiTreeNodeFlags_Framed | ImGuiTreeNodeFlags_NoAutoOpenOnLog | ImGuiTreeNodeFlags_DefaultOpen;
// No DefaultOpen here, unlike the sections, so a long list of roads starts folded.
constexpr ImGuiTreeNodeFlags kRoadFlags = ImGuiTreeNodeFlags_Framed | ImGuiTreeNodeFlags_NoAutoOpenOnLog;
constexpr ImGuiTreeNodeFlags kLeavingRoadFlags = ImGuiTreeNodeFlags_Framed | ImGuiTreeNodeFlags_AllowItemOverlap;
// Float inputs show their values unrounded.
constexpr const char* kFloatInput = "%f";

// Uses the index itself as the ImGui ID, so a node keeps its open state when its label text
// changes, for instance when the lane count in "Route road #2 lanes 3" becomes 4. The value is
// never dereferenced. Equal indices collide within one ID scope, which is why callers push an ID
// or sit inside another node.
const void* NodeId(size_t index)
{
    return reinterpret_cast<const void*>(static_cast<intptr_t>(index));
}

// The dumped string is a temporary that lives until the end of the whole Text call, so its buffer
// is still valid while ImGui formats it. Splitting the expression and keeping only the pointer
// would leave it dangling.
void RoadIdText(const MapReader::CObjectId& id)
{
    // Dump throws for an invalid id; an edited or incomplete result must not take the GUI down.
    ImGui::Text("Road id %s", id.IsValid() ? id.Dump().GetBuffer() : "invalid");
}

// The part a route road shares with the roads that leave it.
void RoadPart(Navigation::CRoadData& road)
{
    // These labels repeat for every road; the tree node around each call supplies the ID that
    // keeps the widgets apart.
    ImGui::Checkbox("Exit entrance", &road.m_bHasExitEntranceLane);
    ImGui::SameLine();
    ImGui::Checkbox("Intersection internal", &road.m_bJunctionInternal);
    ImGui::Text("Lane min %zu max %zu", static_cast<size_t>(road.m_nFirstLane), static_cast<size_t>(road.m_nLastLane));
    ImGui::SameLine();
    ImGui::InputInt("offset", &road.m_nConnectedLanesOffset, 1, 100);
}

// Turns one bit of the lane's state and leaves the others alone, so a lane can be forming and
// ending together: with state 3 and bit 2, unticking stores 1 and ticking again stores 3. The lane
// is written only on a click.
void FormingEndingBox(const char* label, CLaneInfo& lane, uint32_t bit)
{
    const uint32_t state = lane.GetFormingEnding();
    bool set = (state & bit) != 0;
    if (ImGui::Checkbox(label, &set))
        lane.SetFormingEnding(static_cast<CLaneInfo::EFormingEndingLane>(set ? state | bit : state & ~bit));
}

// The lanes of a road, with the connectivity rows of the route road at the same lane index.
void Lanes(std::vector<CLaneInfo>& lanes, const Navigation::CRouteRoadData& routeRoad)
{
    // Separates lane nodes from the leaving-road nodes of the same road, since both are numbered
    // from 0.
    ImGui::PushID("LanesInfo");
    for (size_t i = 0; i < lanes.size(); ++i)
    {
        CLaneInfo& lane = lanes[i];
        // A leaf has nothing to fold and reports itself open, so the lane's widgets show at once;
        // it still pushes an ID and needs the TreePop below.
        if (!ImGui::TreeNodeEx(NodeId(i), ImGuiTreeNodeFlags_Leaf, "Lane number %d", static_cast<int>(i)))
            continue;
        bool exitEntrance = lane.IsExitEntrance();
        ImGui::Checkbox("Exit/entr.", &exitEntrance);
        ImGui::SameLine();
        bool highlighted = lane.IsHighlighted();
        ImGui::Checkbox("Highlight", &highlighted);
        lane.SetHighlighted(highlighted);
        ImGui::SameLine();
        FormingEndingBox("Forming", lane, CLaneInfo::Forming);
        ImGui::SameLine();
        FormingEndingBox("Ending", lane, CLaneInfo::Ending);
        // Both per-lane lists of the route road may be shorter than the lanes shown, above all for
        // a leaving road, so each is checked against its own size before it is indexed.
        if (i < routeRoad.m_routeLanes.size())
        {
            ImGui::SameLine();
            bool allowed = routeRoad.m_routeLanes[i];
            ImGui::Checkbox("Allowed", &allowed);
        }
        if (i < routeRoad.m_lanesConnectivity.size())
        {
            ImGui::Text("Connectivity ");
            ImGui::SameLine();
            const std::vector<bool>& row = routeRoad.m_lanesConnectivity[i];
            for (size_t j = 0; j < row.size(); ++j)
            {
                // The element of a vector<bool> is a proxy object, which must not go through a
                // variadic call; the conditional turns it into a plain int.
                ImGui::Text("#%zu: %d", j, row[j] ? 1 : 0);
                ImGui::SameLine();
            }
            // Ends the line that the last SameLine left open, also when the row is empty.
            ImGui::NewLine();
        }
        else
        {
            ImGui::Text("No Connectivity");
        }
        ImGui::TreePop();
    }
    ImGui::PopID();
}

void RouteRoad(Navigation::CRouteRoadData& road)
{
    RoadIdText(road.m_id);
    ImGui::Checkbox("Complex junction", &road.m_bComplexJunction);
    RoadPart(road);
    Lanes(road.m_lanes, road);
    // Leaving road 0 and lane 0 would otherwise compete for the same kind of numeric ID.
    ImGui::PushID("LeavingRoads");
    for (size_t k = 0; k < road.m_leavingRoads.size(); ++k)
    {
        Navigation::CRoadData& leaving = road.m_leavingRoads[k];
        if (!ImGui::TreeNodeEx(NodeId(k), kLeavingRoadFlags, "Leaving road %d", static_cast<int>(k)))
            continue;
        RoadIdText(leaving.m_id);
        RoadPart(leaving);
        Lanes(leaving.m_lanes, road);
        ImGui::TreePop();
    }
    ImGui::PopID();
}
}  // namespace

// Serves as both the registration key and the window title. The string is built on the first call
// and lives until the program ends, so the returned reference stays valid.
const Root::CString& CLaneAssistGuiControl::WindowName()
{
    static const Root::CString name("Lane Assist Gui Control");
    return name;
}

void CLaneAssistGuiControl::Register(Renderer::CGui& gui, CLaneAssist3D& view)
{
    // The factory captures the view by reference and builds a new control on each call, so it must
    // not be called once the view is destroyed.
    gui.RegisterGui(WindowName(), [&view] { return std::make_unique<CLaneAssistGuiControl>(view); });
}

void CLaneAssistGuiControl::Draw()
{
    // ImGui wants End after every begin, even when the window is collapsed and its content is
    // skipped.
    if (!Renderer::ImGuiAdapter::BeginWindow(WindowName().GetBuffer(), 0))
    {
        ImGui::End();
        return;
    }
    if (ImGui::TreeNodeEx("Settings", kSectionFlags))
    {
        DrawSettings();
        ImGui::TreePop();
    }
    if (ImGui::TreeNodeEx("Control", kSectionFlags))
    {
        DrawControl();
        ImGui::TreePop();
    }
    if (ImGui::TreeNodeEx("Debug", kSectionFlags))
    {
        DrawDebug();
        ImGui::TreePop();
    }
    ImGui::End();
}

void CLaneAssistGuiControl::DrawSettings()
{
    LaneAssistGeneratorSettings& settings = m_View.m_Settings;
    ImGui::Checkbox("Debug mode", &m_View.m_bDebugMode);
    // A step of 0 hides the plus and minus buttons, leaving a plain number field.
    ImGui::InputFloat("Lane width", &settings.m_fLaneWidth, 0.0f, 0.0f, kFloatInput);
    ImGui::InputInt("Lane interpolation", &settings.m_nLaneInterpolation, 1, 100);
    ImGui::SliderFloat("Vert per radians", &settings.m_fVertPerRadians, 0.09817475f, 0.785398f, "%.3f");
    ImGui::InputFloat("Road border outer", &settings.m_fRoadBorderOuter, 0.0f, 0.0f, kFloatInput);
    ImGui::SameLine();
    ImGui::InputFloat("Road border inner", &settings.m_fRoadBorderInner, 0.0f, 0.0f, kFloatInput);
    ImGui::SliderFloat("JunctionThreshold", &settings.m_fJunctionThreshold, 0.0f, 1.0f, "%.3f");
    ImGui::SliderFloat("Polyline min cut length", &settings.m_fPolylineMinCutLength, 0.1f, 3.0f, "%.3f");
    ImGui::Checkbox("Connect roads", &settings.m_bConnectRoads);
    ImGui::Checkbox("Generate junctions", &settings.m_bGenerateJunctions);
    ImGui::Checkbox("Generate joins", &settings.m_bGenerateJoins);
    ImGui::Checkbox("Generate miters", &settings.m_bGenerateMiters);
    // Forced, because a changed setting leaves the road ids as they were and an unforced call
    // would keep the old picture. Edits made in the Debug section are picked up here too, from the
    // next frame on, as that section is drawn later.
    if (ImGui::Button("Regenerate"))
        m_View.SetRoads(m_View.LanesInfo().m_roads, /*force=*/true);
}

void CLaneAssistGuiControl::DrawControl()
{
    ImGui::SliderFloat("Camera FovY", &m_View.m_fCameraFovY, 10.0f, 50.0f, "%.3f");
    ImGui::SliderFloat("Camera distance", &m_View.m_fCameraDistance, 20.0f, 300.0f, "%.3f");
    ImGui::SliderFloat("Camera Tilt", &m_View.m_fCameraTilt, -90.0f, -10.0f, "%.3f");
    const Library::Point3 eye = m_View.Camera().GetEyePoint();
    ImGui::Text("X %f, Y %f, Z %f", eye.x, eye.y, eye.z);
    bool routeRoadMode = m_View.m_nCameraMode == CLaneAssist3D::CmRouteRoad;
    ImGui::Checkbox("RouteRoadCameraMode", &routeRoadMode);
    // The mode is written on every draw of this section, so a value that is neither of the two
    // modes becomes CmVehicle.
    if (routeRoadMode)
    {
        m_View.m_nCameraMode = CLaneAssist3D::CmRouteRoad;
        const size_t roads = m_View.LanesInfo().m_roads.size();
        // Raising the count to 1 before subtracting keeps an empty list from wrapping around: 0
        // roads give a last index of 0, and 5 roads give 4.
        const int last = static_cast<int>(std::min<size_t>(std::max<size_t>(roads, 1) - 1, INT32_MAX));
        int index = static_cast<int>(std::min<size_t>(m_View.m_nRouteRoadIndex, INT32_MAX));
        ImGui::SliderInt("Route road index", &index, 0, last, "%d");
        // A slider accepts typed values outside its range, so a negative one is raised to 0 before
        // the unsigned cast. An index past the end is pulled back by RouteRoadCameraPose.
        m_View.m_nRouteRoadIndex = static_cast<size_t>(std::max(index, 0));
    }
    else
    {
        m_View.m_nCameraMode = CLaneAssist3D::CmVehicle;
    }
    // A copy for display: clicking the box changes nothing in the view.
    bool valid = m_View.GeometryValid();
    ImGui::Checkbox("Valid", &valid);
}

void CLaneAssistGuiControl::DrawDebug()
{
    Navigation::CLanesInfo& info = m_View.LanesInfo();
    ImGui::Checkbox("Show", &info.m_bActive);
    // Picks the first road that starts beyond the result's distance: with starts of 100, 400 and
    // 900 and a distance of 350, that is index 1. When no road qualifies the node is left out.
    const auto current = std::find_if(info.m_roads.begin(), info.m_roads.end(),
                                      [&info](const Navigation::CRouteRoadData& road)
                                      { return road.m_dRouteStartDistance > info.m_dDistance; });
    if (current != info.m_roads.end())
    {
        const int index = static_cast<int>(current - info.m_roads.begin());
        // The text ID keeps this node apart from the numbered ones below, so the same road can be
        // open here and folded in the full list.
        if (ImGui::TreeNodeEx("CurrentRouteRoad", kRoadFlags, "Current route road #%d", index))
        {
            RouteRoad(*current);
            ImGui::TreePop();
        }
    }
    // A collapsing header pushes nothing on the tree stack, so returning here needs no TreePop.
    if (!ImGui::CollapsingHeader("All roads"))
        return;
    for (size_t k = 0; k < info.m_roads.size(); ++k)
    {
        Navigation::CRouteRoadData& road = info.m_roads[k];
        if (ImGui::TreeNodeEx(NodeId(k), kRoadFlags, "Route road #%d lanes %zu", static_cast<int>(k),
                              road.m_lanes.size()))
        {
            RouteRoad(road);
            ImGui::TreePop();
        }
    }
}
}  // namespace Map
