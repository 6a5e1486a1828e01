#pragma once

#include "Renderer/Source/3D/Gui/CGuiObject.h"

#include "Navigation/Source/Analyzers/Results/CLanesInfo.h"

#include "Root/Source/String/CString.h"

#include <vector>

namespace Renderer
{
class CGui;
}  // namespace Renderer

namespace Map
{
class CLaneAssist3D;

// The developer window "Lane Assist Gui Control" of a lane-assist view: its generator settings and camera edited
// live, a forced regeneration, and the route roads, lanes and lane connectivity navigation delivered, shown and
// edited in place. Every widget binds to the view's own values, so an edit takes effect at once and reaches the
// picture on its next regeneration.
class CLaneAssistGuiControl : public Renderer::CGuiObject
{
public:
    // The view is borrowed: the GUI must not draw a window of a view that is gone.
    explicit CLaneAssistGuiControl(CLaneAssist3D& view) : m_View(view) {}

    static const Root::CString& WindowName();
    static void Register(Renderer::CGui& gui, CLaneAssist3D& view);

    void Draw() override;

private:
    void DrawSettings();
    void DrawControl();
    void DrawDebug();

    CLaneAssist3D& m_View;
};
}  // namespace Map
