/*
 * Draws the debug window of whichever map view is current at that moment; without one the window
 * stays empty, and End still runs because ImGui wants it after every Begin.
 */
#include "Map/Source/Map/Views/Gui/CMapViewGuiObject.h"

#include "Map/Source/Map/Views/C3DMapView.h"

#include "Renderer/Source/3D/Gui/CGui.h"
#include "Renderer/Source/3D/Gui/ImGuiAdapter.h"

namespace Map
{
void CMapViewGuiObject::Register(Renderer::CGui& gui)
{
    gui.RegisterGui(Root::CString("Map view"), [] { return std::make_unique<CMapViewGuiObject>(); });
}

void CMapViewGuiObject::Draw()
{
    if (Renderer::ImGuiAdapter::BeginWindow("Map view", 0) && C3DMapView::ms_pCurrentView != nullptr)
        C3DMapView::ms_pCurrentView->DrawDebugInfo();
    ImGui::End();
}
}  // namespace Map
