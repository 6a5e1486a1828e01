#pragma once

#include "Renderer/Source/3D/Gui/CGui.h"
#include "Renderer/Source/3D/Gui/CGuiObject.h"

#include "Support/GL/SceneRendererTest.h"

#include <imgui.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace RendererTest
{
// A developer window of the tests: at a place of its own on first use, drawing what the test gives it.
class CProbePanel : public Renderer::CGuiObject
{
public:
    CProbePanel(std::string name, ImVec2 position, std::function<void()> body)
        : m_strName(std::move(name)), m_vPosition(position), m_fnBody(std::move(body))
    {
    }
    void Draw() override;

private:
    std::string m_strName;
    ImVec2 m_vPosition;
    std::function<void()> m_fnBody;
};

// The developer GUI on Mesa's context, shown, with the project's shaders and the GUI font in fresh roots: frames of
// the whole view (240 x 160) drawn off screen, input fed as a host feeds it.
class GuiFixture : public MorvaTest::SceneRendererTest
{
protected:
    // With fontBytes, the font file's first bytes alone (a cut file).
    explicit GuiFixture(size_t fontBytes = SIZE_MAX);
    void SetUp() override;
    void TearDown() override;

    // One GUI frame over the view, the GUI drawn in viewport pixels as the engine draws it.
    MorvaTest::CPicture Frame();
    // The same over a viewport of the view.
    MorvaTest::CPicture Frame(const Library::CRect& viewport);
    // A press and a release at the point, both before the next frame.
    void Tap(const ImVec2& point);
    // The middle of the check box of the index (from 0) in the window's first column, where the last frame drew it.
    static ImVec2 CheckBox(const char* window, int index);
    // The middle of the item rectangle a panel remembered.
    static ImVec2 Middle(const ImVec2& min, const ImVec2& max) { return ImVec2((min.x + max.x) / 2, (min.y + max.y) / 2); }
    void Register(const char* name, ImVec2 position, std::function<void()> body);

    std::unique_ptr<Renderer::CGui> m_pGui;

private:
    const size_t m_nFontBytes;
};
}  // namespace RendererTest
