/*
 * Shows a map view's debug settings and writes most changes straight into the shared data, where
 * the drawing layers read them. The vehicle marks are the exception: the window keeps its own
 * choice and copies it over at the end of every Draw, even when the window body is skipped.
 */
#include "Map/Source/Map/Views/Gui/DebugGuiObject.h"

#include "Map/Source/Map/Views/DebugGuiData.h"

#include "Renderer/Source/3D/Gui/CGui.h"
#include "Renderer/Source/3D/Gui/ImGuiAdapter.h"

#include <string>

namespace Map
{
namespace
{
constexpr const char* kWindowName = "Debug objects";
}  // namespace

void DebugGuiObject::Register(Renderer::CGui& gui, DebugGuiData& data)
{
    // The data is captured by reference and must outlive the registration and the windows made
    // from it.
    gui.RegisterGui(Root::CString(kWindowName), [&data] { return std::make_unique<DebugGuiObject>(data); });
}

void DebugGuiObject::Draw()
{
    if (Renderer::ImGuiAdapter::BeginWindow(kWindowName, 0))
    {
        ImGui::Checkbox("Draw marker rects", &m_data.m_bDrawMarkerRects);
        ImGui::Checkbox("Draw marker clickable rects", &m_data.m_bDrawMarkerClickableRects);
        ImGui::Checkbox("Draw visible rect", &m_data.m_bDrawVisibleRect);
        ImGui::Checkbox("Draw collections rects", &m_data.m_bDrawCollectionsRects);
        ImGui::Checkbox("Draw collections grid", &m_data.m_bDrawCollectionsGrid);
        ImGui::Checkbox("Draw all collections", &m_data.m_bDrawAllCollections);
        // The three buttons share one variable; clicking one stores its last argument there, which
        // deselects the others.
        ImGui::RadioButton("Draw vehicle marks: none", &m_nVehicleMarksChoice, 0);
        ImGui::RadioButton("Draw vehicle marks: trajectory", &m_nVehicleMarksChoice, 1);
        ImGui::RadioButton("Draw vehicle marks: interpolated", &m_nVehicleMarksChoice, 2);
        // The label names the current maximum, for example "4 = all". ImGui derives an item's
        // identity from its label, so a new maximum makes this a new slider.
        const std::string graphLabel =
            "Routing marks - graph level\n(-1 = none, " + std::to_string(m_data.m_nGraphLevelMax) + " = all)";
        ImGui::SliderInt(graphLabel.c_str(), &m_data.m_nGraphLevel, -1, m_data.m_nGraphLevelMax, "%d");
        // While m_nSelectedMarkMax is -1 both ends meet and -1 is the only position.
        ImGui::SliderInt("Selected routing mark\n(-1 = all)", &m_data.m_nSelectedMark, -1, m_data.m_nSelectedMarkMax,
                         "%d");
        ImGui::BeginChild("Debug message", ImVec2(0.0f, 0.0f), /*border=*/true);
        ImGui::TextUnformatted(m_data.m_strMessage.GetBuffer());
        ImGui::EndChild();
    }
    ImGui::End();
    // Every frame while open, so a new window (choice none) turns the vehicle marks off.
    m_data.m_nVehicleMarks = m_nVehicleMarksChoice == 1 || m_nVehicleMarksChoice == 2 ? m_nVehicleMarksChoice : 0;
}
}  // namespace Map
