#pragma once

#include "Renderer/Source/3D/Gui/CGuiObject.h"

namespace Renderer
{
class CGui;
}  // namespace Renderer

namespace Map
{
// "Map view": the scale, level of detail, zoom, visible area, cameras, cursor and camera speed of the view whose frame
// ran last (C3DMapView::ms_pCurrentView), with its switches (C3DMapView::DrawDebugInfo).
class CMapViewGuiObject : public Renderer::CGuiObject
{
public:
    static void Register(Renderer::CGui& gui);
    void Draw() override;
};
}  // namespace Map
