#pragma once

#include "Renderer/Source/3D/Gui/CGuiObject.h"

namespace Renderer
{
class CGui;

// "Resource manager": the holders, resources and loads of every resource manager and their totals, the memory of
// each target against its limit and its evictions, and buttons that reset the global manager or one manager.
class CResourceManagerGuiObject : public CGuiObject
{
public:
    static void Register(CGui& gui);
    void Draw() override;
    void DrawManagers();
};
}  // namespace Renderer
