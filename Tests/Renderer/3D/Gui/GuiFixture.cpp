/*
 * Prepares a font file and a GUI for each test, then draws GUI frames off screen and feeds pointer
 * input. A test registers panels and draws a frame, after which CheckBox can find a window's
 * layout and give Tap a point. The GUI is made and released inside OnEngine.
 */
#include "Renderer/3D/Gui/GuiFixture.h"

#include "Renderer/Source/3D/Gui/ImGuiAdapter.h"

#include "Support/Environment/BuildPaths.h"

#include <imgui_internal.h>

#include <filesystem>

namespace RendererTest
{
void CProbePanel::Draw()
{
    ImGui::SetNextWindowPos(m_vPosition, ImGuiCond_FirstUseEver);
    if (ImGui::Begin(m_strName.c_str(), nullptr, ImGuiWindowFlags_AlwaysAutoResize))
        m_fnBody();
    // ImGui needs End after each Begin, even when Begin returns false and the body is skipped.
    ImGui::End();
}

GuiFixture::GuiFixture(size_t fontBytes) : m_nFontBytes(fontBytes)
{
    m_View.m_nWidth = 240;
    m_View.m_nHeight = 160;
}

void GuiFixture::SetUp()
{
    MorvaTest::SceneRendererTest::SetUp();
    // A fatal failure in the base SetUp leaves that function alone, so it has to be checked here.
    if (HasFatalFailure())
        return;
    const std::filesystem::path fonts = m_Roots.Bundle("res/fonts");
    std::filesystem::create_directories(fonts);
    std::filesystem::copy_file(MorvaTest::FontsFolder() / "regular.ttf", fonts / "regular.ttf");
    // SIZE_MAX keeps the whole file; a size beyond the file's length would extend it instead of
    // cutting it.
    if (m_nFontBytes != SIZE_MAX)
        std::filesystem::resize_file(fonts / "regular.ttf", m_nFontBytes);
    OnEngine(
        [&]
        {
            // The atlas outlives each GUI: emptied, it takes this test's font file, not the one a test before read.
            Renderer::ImGuiAdapter::ClearSharedFontAtlas();
            m_pGui = std::make_unique<Renderer::CGui>();
            m_pGui->SetActive(true);
        });
}

void GuiFixture::TearDown()
{
    // Without an engine, as when SetUp stopped early, there is no GUI to release.
    if (m_Engine)
        OnEngine([&] { m_pGui.reset(); });
    MorvaTest::SceneRendererTest::TearDown();
}

MorvaTest::CPicture GuiFixture::Frame() { return Frame(Library::CRect(0, 0, m_View.m_nWidth, m_View.m_nHeight)); }

MorvaTest::CPicture GuiFixture::Frame(const Library::CRect& viewport)
{
    return DrawOffscreen(0xFF403830u, [&] {
        Renderer().SetViewport(viewport);
        Library::Matrix4 ortho;
        ortho.OrthoRH(viewport.right - viewport.left, viewport.bottom - viewport.top, 0.0f, 1.0f);
        Renderer().SetProjectionMatrix(&ortho);
        m_pGui->NewFrame(viewport, 1.0f / 30.0f);
        m_pGui->FinishFrame();
    });
}

void GuiFixture::Tap(const ImVec2& point)
{
    // Fractions are dropped: 58.5 becomes 58.
    const int x = static_cast<int>(point.x);
    const int y = static_cast<int>(point.y);
    m_pGui->Input(Library::InputPointerMove, x, y);
    m_pGui->Input(Library::InputPointerDown, x, y);
    m_pGui->Input(Library::InputPointerUp, x, y);
}

ImVec2 GuiFixture::CheckBox(const char* window, int index)
{
    const ImGuiWindow* found = ImGui::FindWindowByName(window);
    if (found == nullptr)
    {
        ADD_FAILURE() << "no window " << window;
        return ImVec2();
    }
    const ImGuiStyle& style = ImGui::GetStyle();
    const float side = ImGui::GetFrameHeight();
    // With a frame height of 20 and a spacing of 4, index 2 lies 10 + 2 * 24 = 58 below the
    // content's start.
    return ImVec2(found->DC.CursorStartPos.x + side / 2,
                  found->DC.CursorStartPos.y + side / 2 + static_cast<float>(index) * (side + style.ItemSpacing.y));
}

void GuiFixture::Register(const char* name, ImVec2 position, std::function<void()> body)
{
    // The name is captured as a pointer, so its text must outlive the registered factory.
    m_pGui->RegisterGui(Root::CString(name), [name, position, body] {
        return std::make_unique<CProbePanel>(name, position, body);
    });
}
}  // namespace RendererTest
