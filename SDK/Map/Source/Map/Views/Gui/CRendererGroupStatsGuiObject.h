#pragma once

#include "Map/Source/Map/Views/CGeometryGroupToggler.h"

#include "Renderer/Source/3D/Gui/CGuiObject.h"
#include "Root/Source/String/CString.h"

#include <vector>

namespace Renderer
{
class CEngine;
class CGeometryGroup;
class CGui;
}  // namespace Renderer

namespace Map
{
// "Geometry groups": the groups the engine keeps statistics of this frame, each with its update and drawing times as
// graphs, its layer switch, its details (map layers: visible distance, dynamic levels of detail, data tracking, their
// own controls) and its own controls' window; buttons open or close every graph and switch every layer.
class CRendererGroupStatsGuiObject : public Renderer::CGuiObject
{
public:
    // groups: the engine's statistics list of the frame; toggles: the view's layer switches.
    CRendererGroupStatsGuiObject(const std::vector<Renderer::CGeometryGroup*>& groups,
                                 CGeometryGroupToggler::State& toggles)
        : m_pGroups(&groups), m_pToggles(&toggles)
    {
    }

    static void Register(Renderer::CGui& gui, Renderer::CEngine& engine, CGeometryGroupToggler::State& toggles);
    void Draw() override;
    void DrawGroups();

private:
    // The layer switch and the name of a group with an entry in the toggles; a click on the name flips its graph.
    void DrawCheckBox(Renderer::CGeometryGroup& group, ToggleData& toggle, const Root::CString& label, bool collapse,
                      bool expand);

    const std::vector<Renderer::CGeometryGroup*>* m_pGroups;
    CGeometryGroupToggler::State* m_pToggles;
    float m_fGroupsHeight = 100.0f;
};
}  // namespace Map
