/*
 * Lets the borrowed log draw its own contents inside the window; a null log leaves the window
 * empty, and End is called in either case.
 */
#include "Renderer/Source/3D/Gui/Panels/CLogGuiObject.h"

#include "Renderer/Source/3D/Gui/CGui.h"
#include "Renderer/Source/3D/Gui/ImGuiAdapter.h"

#include "Root/Source/Debug/CImGuiLog.h"

namespace Renderer
{
void CLogGuiObject::Register(CGui& gui, Root::CImGuiLog* log)
{
    gui.RegisterGui(Root::CString("Log"), [log] { return std::make_unique<CLogGuiObject>(log); });
}

void CLogGuiObject::Draw()
{
    if (ImGuiAdapter::BeginWindow("Log", 0) && m_pLog != nullptr)
        m_pLog->Draw();
    ImGui::End();
}
}  // namespace Renderer
