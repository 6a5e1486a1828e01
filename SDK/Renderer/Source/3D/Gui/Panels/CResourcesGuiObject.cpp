/*
 * Asks each resource state of the current renderer for its size and its description on every draw,
 * keeping nothing between frames. Sizes are summed as the states are listed, so the total comes
 * last.
 */
#include "Renderer/Source/3D/Gui/Panels/CResourcesGuiObject.h"

#include "Renderer/Source/3D/Gui/CGui.h"
#include "Renderer/Source/3D/Gui/ImGuiAdapter.h"
#include "Renderer/Source/3D/Gui/Panels/PanelText.h"
#include "Renderer/Source/3D/Rendering/CRenderer.h"
#include "Renderer/Source/3D/Resources/Types/CRendererResourceState.h"

#include <vector>

namespace Renderer
{
void CResourcesGuiObject::Register(CGui& gui)
{
    gui.RegisterGui(Root::CString("Renderer resources"), [] { return std::make_unique<CResourcesGuiObject>(); });
}

void CResourcesGuiObject::Draw()
{
    if (ImGuiAdapter::BeginWindow("Renderer resources", 0))
    {
        long long total = 0;
        for (const CRendererResourceState* state : CRenderer::Current().GetResourceStates())
        {
            total += state->GetTotalSize();
            // Declared inside the loop so that each state starts with empty strings and an empty
            // line list.
            Root::CString name;
            Root::CString description;
            std::vector<Root::CString> lines;
            state->GetResourceInfo(name, description, lines);
            ImGui::BulletText("%s: %s", name.GetBuffer(), description.GetBuffer());
            ImGui::Indent();
            // Passing the text through "%s" keeps a percent sign in it from being read as a
            // format.
            for (const Root::CString& line : lines)
                ImGui::BulletText("%s", line.GetBuffer());
            // Must balance the Indent above, or each further state would move to the right.
            ImGui::Unindent();
        }
        ImGui::Separator();
        ImGui::Bullet();
        ImGui::TextColored(ImVec4(1, 1, 0, 1), "Total: %s", KiloBytes(total).c_str());
    }
    ImGui::End();
}
}  // namespace Renderer
