/*
 * Shows the road-element log in an ImGui window. Register gives the GUI a factory that makes the
 * window object on demand, and Draw fetches the log's text anew at each call, so lines added since
 * the last one show up.
 */
#include "Map/Source/Map/Debug/RoadElement/CRoadElementGuiObject.h"

#include "Map/Source/Map/Debug/RoadElement/CRoadElementLogModel.h"

#include "Renderer/Source/3D/Gui/CGui.h"
#include "Renderer/Source/3D/Gui/ImGuiAdapter.h"

#include <string>

namespace Map
{
const Root::CString& CRoadElementGuiObject::WindowName()
{
    static const Root::CString name("Road element");
    return name;
}

void CRoadElementGuiObject::Register(Renderer::CGui& gui, const CRoadElementLogModel* log)
{
    gui.RegisterGui(WindowName(), [log] { return std::make_unique<CRoadElementGuiObject>(log); });
}

void CRoadElementGuiObject::Draw()
{
    // A place and size saved in the GUI settings win over these.
    ImGui::SetNextWindowPos(ImVec2(200.0f, 40.0f), ImGuiCond_FirstUseEver);
    const ImVec2 firstUseSize(300.0f, 800.0f);
    if (Renderer::ImGuiAdapter::BeginWindow(WindowName().GetBuffer(), 0, &firstUseSize))
    {
        const std::string text = m_pLog->GetText();
        ImGui::TextUnformatted(text.c_str(), text.c_str() + text.size());
    }
    // ImGui wants an End for every Begin, even when Begin returned false.
    ImGui::End();
}
}  // namespace Map
