#pragma once

#include "Renderer/Source/3D/Gui/CGuiObject.h"

namespace Renderer
{
class CGui;

// "Renderer resources": the GPU resources of the renderer by kind, with their sizes, and their total.
class CResourcesGuiObject : public CGuiObject
{
public:
    static void Register(CGui& gui);
    void Draw() override;
};
}  // namespace Renderer
