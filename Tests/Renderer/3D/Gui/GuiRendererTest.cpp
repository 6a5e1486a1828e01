#include "Renderer/3D/Gui/GuiFixture.h"

#include "Support/GL/GLContext.h"
#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <functional>

namespace
{
using RendererTest::GuiFixture;

constexpr ImU32 kRed = IM_COL32(230, 30, 30, 255);
constexpr ImU32 kGreen = IM_COL32(30, 200, 60, 255);

// Draw commands of the foreground list drawn straight by the tests, over everything the windows draw.
class GLGuiRenderer : public GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        if (HasFatalFailure())
            return;
        OnEngine([&] { OpenTheDialogs(); });
    }
    void OpenTheDialogs()
    {
        Register("Commands", ImVec2(150, 100), [this] {
            ImGui::Text("commands");
            if (m_fnCommands)
                m_fnCommands(*ImGui::GetForegroundDrawList());
        });
        Frame();
        Frame();
        Tap(CheckBox("Dialogs", 0));
        for (int frame = 0; frame < 3; ++frame)
            Frame();
    }

    // The frame's draws with the commands, less those of the frame without them.
    int DrawsOf(const std::function<void(ImDrawList&)>& commands)
    {
        m_fnCommands = nullptr;
        MORVA_GL_COUNTER(glDrawElements) draws;
        Frame();
        const int without = draws.Calls();
        m_fnCommands = commands;
        Frame();
        return draws.Calls() - 2 * without;
    }
    static const uint8_t* Pixel(const MorvaTest::CPicture& picture, int x, int y)
    {
        return &picture.m_vecPixels[static_cast<size_t>((y * picture.m_nWidth + x) * 4)];
    }
    static void ExpectColour(const MorvaTest::CPicture& picture, int x, int y, ImU32 colour)
    {
        const uint8_t* pixel = Pixel(picture, x, y);
        EXPECT_EQ(pixel[0], colour & 0xFF) << x << ", " << y;
        EXPECT_EQ(pixel[1], (colour >> 8) & 0xFF) << x << ", " << y;
        EXPECT_EQ(pixel[2], (colour >> 16) & 0xFF) << x << ", " << y;
    }

    std::function<void(ImDrawList&)> m_fnCommands;
};

// A clip rectangle (10.7, 20.2, 110.9, 60.5) in a viewport 5 pixels from the target's left edge clips to the
// pixels (15, 20) to (115, 60) of the target, with a top-left origin.
TEST_F(GLGuiRenderer, AClipRectangleMovesWithTheViewportAndTruncates)
{
    OnEngine(
        [&]
        {
            m_fnCommands = [](ImDrawList& list)
            {
                list.PushClipRect(ImVec2(10.7f, 20.2f), ImVec2(110.9f, 60.5f));
                list.AddRectFilled(ImVec2(0, 0), ImVec2(200, 150), kRed);
                list.PopClipRect();
            };
            const MorvaTest::CPicture picture = Frame(Library::CRect(5, 0, 205, 160));
            GLint box[4] = {};
            CLowGL::glGetIntegerv(GL_SCISSOR_BOX, box);
            EXPECT_EQ(box[0], 15);
            EXPECT_EQ(box[1], 160 - 60);
            EXPECT_EQ(box[2], 100);
            EXPECT_EQ(box[3], 40);
            ExpectColour(picture, 15, 20, kRed);
            ExpectColour(picture, 114, 59, kRed);
        });
}

// Empty and inverted clip rectangles, and one beyond the target, draw nothing: glScissor is never given a negative
// size, and the cached rectangle stays the one GL has.
TEST_F(GLGuiRenderer, EmptyAndInvertedClipRectanglesDrawNothing)
{
    OnEngine(
        [&]
        {
            const struct
            {
                const char* what;
                ImVec2 min;
                ImVec2 max;
                int draws;
            } cases[] = {{"inverted", ImVec2(50, 50), ImVec2(40, 40), 0},
                         {"empty", ImVec2(50, 50), ImVec2(50, 80), 0},
                         {"beyond the target", ImVec2(300, 200), ImVec2(400, 300), 0},
                         {"half beyond", ImVec2(200, 100), ImVec2(400, 300), 1},
                         {"inside", ImVec2(10, 10), ImVec2(40, 40), 1}};
            // The renderer's start leaves an error of its own behind.
            CLowGL::glGetError();
            for (const auto& c : cases)
            {
                SCOPED_TRACE(c.what);
                EXPECT_EQ(DrawsOf(
                              [&](ImDrawList& list)
                              {
                                  list.PushClipRect(c.min, c.max);
                                  list.AddRectFilled(ImVec2(0, 0), ImVec2(240, 160), kRed);
                                  list.PopClipRect();
                              }),
                          c.draws);
                EXPECT_EQ(CLowGL::glGetError(), static_cast<GLenum>(GL_NO_ERROR));
            }
        });
}

// The reset-render-state marker is no function: the GUI's states are set again and the next command draws. A user
// callback is called and draws nothing; the next command's indices follow the callback's.
TEST_F(GLGuiRenderer, CallbacksAndTheResetMarkerKeepTheCommandsInOrder)
{
    OnEngine(
        [&]
        {
            static int s_calls = 0;
            s_calls = 0;
            m_fnCommands = [](ImDrawList& list)
            {
                list.AddRectFilled(ImVec2(10, 10), ImVec2(30, 30), kGreen);
                list.AddCallback([](const ImDrawList*, const ImDrawCmd*) { ++s_calls; }, nullptr);
                list.AddRectFilled(ImVec2(40, 10), ImVec2(60, 30), kRed);
                list.AddCallback(ImDrawCallback_ResetRenderState, nullptr);
                list.AddRectFilled(ImVec2(70, 10), ImVec2(90, 30), kGreen);
            };
            const MorvaTest::CPicture picture = Frame();
            EXPECT_EQ(s_calls, 1);
            ExpectColour(picture, 20, 20, kGreen);
            ExpectColour(picture, 50, 20, kRed);
            ExpectColour(picture, 80, 20, kGreen);
        });
}

// 17,000 squares are 68,000 vertices: ImGui splits the list at 65,536 by a vertex offset, and the square after the
// split is drawn where it belongs.
TEST_F(GLGuiRenderer, AListPast65536VerticesIsDrawnInPieces)
{
    OnEngine(
        [&]
        {
            bool split = false;
            m_fnCommands = [](ImDrawList& list)
            {
                for (int square = 0; square < 17000; ++square)
                    list.AddRectFilled(ImVec2(1, 1), ImVec2(2, 2), kGreen);
                list.AddRectFilled(ImVec2(100, 20), ImVec2(120, 40), kRed);
            };
            const MorvaTest::CPicture picture = Frame();
            const ImDrawData* data = ImGui::GetDrawData();
            for (int n = 0; n < data->CmdListsCount; ++n)
                for (const ImDrawCmd& command : data->CmdLists[n]->CmdBuffer)
                    split = split || command.VtxOffset > 0;
            EXPECT_TRUE(split);
            EXPECT_GT(data->TotalVtxCount, 65536);
            ExpectColour(picture, 110, 30, kRed);
            ExpectColour(picture, 1, 1, kGreen);
        });
}
}  // namespace
