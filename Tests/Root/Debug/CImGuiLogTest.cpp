#include "Root/Source/Debug/CImGuiLog.h"

#include "ScopedImGuiContext.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <string>

namespace
{
using Root::CImGuiLog;

// Draws the log in a 500 x 400 window "Log" at the origin of a headless ImGui context and presses its
// buttons and filter with the mouse, as a user would. What "Copy" puts on the clipboard shows what is drawn.
class CImGuiLogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ImGuiIO& io = ImGui::GetIO();
        io.ClipboardUserData = &m_strClipboard;
        io.SetClipboardTextFn = [](void* clipboard, const char* text) { *static_cast<std::string*>(clipboard) = text; };
        Frame();
    }

    void Frame()
    {
        ImGui::NewFrame();
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(500, 400));
        ImGui::Begin("Log");
        m_log.Draw();
        ImGui::End();
        ImGui::Render();
    }

    // Centre of the n-th widget of the top row: "Clear", "Copy", then the filter field.
    static ImVec2 TopRow(int n)
    {
        const ImGuiStyle& style = ImGui::GetStyle();
        const float fontSize = ImGui::GetFontSize();
        const float clear = ImGui::CalcTextSize("Clear").x + style.FramePadding.x * 2;
        const float copy = ImGui::CalcTextSize("Copy").x + style.FramePadding.x * 2;
        const float lefts[] = {0, clear + style.ItemSpacing.x, clear + copy + 2 * style.ItemSpacing.x};
        const float y =
            fontSize + style.FramePadding.y * 2 + style.WindowPadding.y + fontSize / 2 + style.FramePadding.y;
        return ImVec2(style.WindowPadding.x + lefts[n] + 10, y);
    }

    void Click(int widget)
    {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = TopRow(widget);
        io.MouseDown[0] = true;
        Frame();
        io.MouseDown[0] = false;
        Frame();
    }

    // What "Copy" puts on the clipboard, without the line break that ImGui's log adds at the end.
    std::string Copied()
    {
        m_strClipboard = "<nothing>";
        Click(1);
        if (!m_strClipboard.empty() && m_strClipboard.back() == '\n')
            m_strClipboard.pop_back();
        return m_strClipboard;
    }

    void Filter(const char* text)
    {
        Click(2);
        for (const char* c = text; *c; ++c)
            ImGui::GetIO().AddInputCharacter(static_cast<unsigned>(*c));
        Frame();
    }

    ScopedImGuiContext m_context;
    std::string m_strClipboard;
    CImGuiLog m_log;
};

TEST_F(CImGuiLogTest, LinesAreShownAsWrittenAndFiltered)
{
    m_log.AddLog("a\n", Root::ELogLevel::Info);
    m_log.AddLog("b %d%s\n", Root::ELogLevel::Error);
    EXPECT_EQ(Copied(), "a\nb %d%s\n");

    Filter("b");
    EXPECT_EQ(Copied(), "b %d%s\n");
}

TEST_F(CImGuiLogTest, ClearLeavesNothingToDraw)
{
    m_log.AddLog("one\ntwo\n", Root::ELogLevel::Info);
    Click(0);
    EXPECT_EQ(Copied(), "");
    m_log.AddLog("three\n", Root::ELogLevel::Info);
    m_log.Clear();
    EXPECT_EQ(Copied(), "");
}
}  // namespace
