#pragma once

#include "Renderer/Source/3D/Gui/CGuiObject.h"
#include "Renderer/Source/3D/Gui/Panels/StatValues.h"

#include <map>

namespace PAL::Graphics
{
class IHostView;
}  // namespace PAL::Graphics

namespace Renderer
{
class CGui;

// "Basic Renderer Stats": the engine's frame rate and the rate its work alone would allow (green above 30, yellow
// above 20, else red; a click on the numbers averages them over half a second), a graph of the last 100 rates
// (a click on "FPS:" hides it) and the post-process draws and blits since the last draw, pinned to the top right.
class CBasicRendererStatsGuiObject : public CGuiObject
{
public:
    struct TViewStats
    {
        CAveragedValue m_Fps;
        CAveragedValue m_PotentialFps;
        StatValues<100> m_History;
        bool m_bHistoryStarted = false;
    };

    static void Register(CGui& gui);
    void Draw() override;

private:
    bool m_bAveraging = false;
    bool m_bGraph = true;
    std::map<const PAL::Graphics::IHostView*, TViewStats> m_mapViews;
};
}  // namespace Renderer
