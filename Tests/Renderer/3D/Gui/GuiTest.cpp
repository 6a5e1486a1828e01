#include "Renderer/3D/Gui/GuiFixture.h"

#include "Renderer/Source/3D/Gui/CGuiGeometryObject.h"

#include "Library/Source/App/CSettings.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/Log/CLogCapture.h"
#include "Support/Pictures/PixelMatch.h"

#include "Root/Source/Base/CSingleton.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <string>

namespace
{
using Renderer::CGui;
using RendererTest::GuiFixture;
using Root::CString;

Library::CSettings::CSettingValue Stored(Library::ESetting setting)
{
    return Root::CSingleton<Library::CSettings>::ref()[setting];
}

class GLGui : public GuiFixture
{
protected:
    // Ticks the check box of the index in "Dialogs" once the window shows (a window of automatic size is hidden in
    // its first frame), and draws the frames of the press and the release, then the window's hidden first frame and
    // its first shown one.
    void Tick(int index)
    {
        Frame();
        Frame();
        Tap(CheckBox("Dialogs", index));
        for (int frame = 0; frame < 3; ++frame)
            Frame();
    }

    void ExpectPicture(const char* name, const MorvaTest::CPicture& picture)
    {
        EXPECT_TRUE(MorvaTest::MatchesRender(
            picture, MorvaTest::SourceFolder() / "Tests/Renderer/3D/Gui/Pictures" / (std::string(name) + ".png"),
            std::string("GLGui.") + name));
    }
};

// The "Dialogs" window lists the two registered windows; a tap on the second check box opens "Counter", whose button
// two taps press twice (each tap a press and a release between two frames). The picture shows both windows.
TEST_F(GLGui, ATapOnACheckBoxOpensAWindowAndTapsClickItsButton)
{
    OnEngine(
        [&]
        {
            int presses = 0;
            ImVec2 button;
            Register("Counter", ImVec2(150, 8),
                     [&]
                     {
                         if (ImGui::Button("Add"))
                             ++presses;
                         button = Middle(ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
                         ImGui::Text("pressed %d", presses);
                     });
            Register("Also", ImVec2(120, 70), [] { ImGui::Text("also"); });
            Frame();
            EXPECT_FALSE(m_pGui->IsWindowOpen(CString("Counter")));
            Tick(1);
            EXPECT_TRUE(m_pGui->IsWindowOpen(CString("Counter")));
            EXPECT_FALSE(m_pGui->IsWindowOpen(CString("Also")));
            for (int tap = 0; tap < 2; ++tap)
            {
                Tap(button);
                Frame();
                Frame();
            }
            EXPECT_EQ(presses, 2);
            ExpectPicture("dialogs-and-counter", Frame());
        });
}

// ImGui sees the button down in the frame after the press and up in the next, though both events came before the
// first.
TEST_F(GLGui, APressAndReleaseBetweenFramesAreSeenAFrameApart)
{
    OnEngine(
        [&]
        {
            std::vector<bool> down;
            ImVec2 where;
            Register("Probe", ImVec2(8, 70),
                     [&]
                     {
                         down.push_back(ImGui::GetIO().MouseDownDuration[ImGuiMouseButton_Left] >= 0.0f);
                         ImGui::Text("probe");
                         where = Middle(ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
                     });
            Tick(0);
            down.clear();
            Tap(where);
            Frame();
            Frame();
            EXPECT_EQ(down, (std::vector<bool>{true, false}));
        });
}

// Ctrl+A (code 14) then Backspace empties a text field that took three characters; 14 stands for the Ctrl key too,
// so its release clears the modifier even while another shortcut key (15) is held.
TEST_F(GLGui, ShortcutCodesCarryTheirCtrl)
{
    OnEngine(
        [&]
        {
            char text[32] = "";
            ImVec2 field;
            Register("Edit", ImVec2(8, 70),
                     [&]
                     {
                         ImGui::InputText("##text", text, sizeof(text));
                         field = Middle(ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
                     });
            Tick(0);
            Tap(field);
            Frame();
            Frame();
            for (const char c : std::string("abc"))
            {
                m_pGui->Input(Library::InputChar, c, 0);
                Frame();
            }
            EXPECT_STREQ(text, "abc");
            m_pGui->Input(Library::InputKeyDown, 14, 0);
            EXPECT_TRUE(ImGui::GetIO().KeyCtrl);
            Frame();
            m_pGui->Input(Library::InputKeyUp, 14, 0);
            Frame();
            m_pGui->Input(Library::InputKeyDown, 8, 0);
            Frame();
            m_pGui->Input(Library::InputKeyUp, 8, 0);
            Frame();
            EXPECT_STREQ(text, "");

            m_pGui->Input(Library::InputKeyDown, 15, 0);
            m_pGui->Input(Library::InputKeyDown, 14, 0);
            m_pGui->Input(Library::InputKeyUp, 14, 0);
            EXPECT_FALSE(ImGui::GetIO().KeyCtrl);
            m_pGui->Input(Library::InputKeyUp, 15, 0);
        });
}

// A wheel step with a = 0 scrolls down: the region's scroll grows; one with a > 0 scrolls back up.
TEST_F(GLGui, TheWheelScrollsTheRegionUnderThePointer)
{
    OnEngine(
        [&]
        {
            float scroll = -1.0f;
            ImVec2 region;
            Register("Lines", ImVec2(8, 60),
                     [&]
                     {
                         ImGui::BeginChild("lines", ImVec2(120, 60), true);
                         for (int line = 0; line < 40; ++line)
                             ImGui::Text("line %d", line);
                         scroll = ImGui::GetScrollY();
                         ImGui::EndChild();
                         region = Middle(ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
                     });
            Tick(0);
            m_pGui->Input(Library::InputPointerMove, static_cast<int>(region.x), static_cast<int>(region.y));
            Frame();
            EXPECT_EQ(scroll, 0.0f);
            m_pGui->Input(Library::InputWheel, 0, 0);
            Frame();
            Frame();
            const float down = scroll;
            EXPECT_GT(down, 0.0f);
            m_pGui->Input(Library::InputWheel, 1, 0);
            Frame();
            Frame();
            EXPECT_LT(scroll, down);
        });
}

TEST_F(GLGui, InputOutsideItsRangesChangesNothing)
{
    OnEngine(
        [&]
        {
            CLogCapture log;
            Frame();
            const ImGuiIO& io = ImGui::GetIO();
            const struct
            {
                Library::EInput kind;
                int a;
            } ignored[] = {{Library::InputKeyDown, 300}, {Library::InputKeyDown, -1},
                           {Library::InputKeyUp, 256},   {Library::InputChar, 0},
                           {Library::InputChar, 70000},  {static_cast<Library::EInput>(9), 1}};
            for (const auto& input : ignored)
            {
                SCOPED_TRACE(input.a);
                m_pGui->Input(input.kind, input.a, 0);
                EXPECT_EQ(io.InputQueueCharacters.Size, 0);
                EXPECT_FALSE(io.KeyCtrl);
            }
            EXPECT_EQ(log.CountContaining("ignored"), 6u);
        });
}

// A hidden GUI takes no input: a press made meanwhile is not remembered once it is shown again.
TEST_F(GLGui, AHiddenGuiIgnoresInput)
{
    OnEngine(
        [&]
        {
            m_pGui->SetActive(false);
            m_pGui->Input(Library::InputPointerDown, 10, 10);
            m_pGui->SetActive(true);
            Frame();
            EXPECT_FALSE(ImGui::GetIO().MouseDown[0]);
        });
}

TEST_F(GLGui, ARegisteredNameKeepsItsFirstFactory)
{
    OnEngine(
        [&]
        {
            int made = 0;
            m_pGui->RegisterGui(CString("Log"),
                                [&]
                                {
                                    ++made;
                                    return std::make_unique<RendererTest::CProbePanel>("Log", ImVec2(), [] {});
                                });
            m_pGui->RegisterGui(CString("Log"),
                                [&]() -> std::unique_ptr<Renderer::CGuiObject>
                                {
                                    ADD_FAILURE() << "the second factory was called";
                                    return nullptr;
                                });
            Tick(0);
            EXPECT_EQ(made, 1);
            EXPECT_TRUE(m_pGui->IsWindowOpen(CString("Log")));
        });
}

// What is shown and open is stored when the GUI goes: "1" once shown, and the open windows one a line in name order;
// a GUI made again opens them at registration, before its first frame.
TEST_F(GLGui, ShownStateAndOpenWindowsOutliveTheGui)
{
    OnEngine(
        [&]
        {
            m_pGui.reset();
            EXPECT_EQ(CString(Stored(Library::MapGuiVisible)), CString("1"));
            m_pGui = std::make_unique<CGui>();
            EXPECT_TRUE(m_pGui->IsActive());
            EXPECT_FALSE(m_pGui->GetSettings().IsDirty());
            Register("Threading", ImVec2(8, 70), [] {});
            Register("Log", ImVec2(8, 70), [] {});
            Register("Other", ImVec2(8, 70), [] {});
            Tick(0);
            Tick(2);
            m_pGui.reset();
            EXPECT_EQ(CString(Stored(Library::MapGuiViews)), CString("Log\nThreading"));

            m_pGui = std::make_unique<CGui>();
            Register("Log", ImVec2(8, 70), [] {});
            EXPECT_TRUE(m_pGui->IsWindowOpen(CString("Log")));
        });
}

TEST_F(GLGui, StoredValuesThatAreNoSettingsAreIgnored)
{
    OnEngine(
        [&]
        {
            m_pGui.reset();
            const struct
            {
                const char* visible;
                const char* views;
                bool active;
                bool logged;
                bool logOpen;
            } cases[] = {
                {"", "", false, false, false},
                {"TRUE", "Log", true, false, true},
                {"0", "\n\nLog\n", false, true, true},
                {"yes", "", false, true, false},
            };
            for (const auto& c : cases)
            {
                SCOPED_TRACE(c.visible);
                Stored(Library::MapGuiVisible) = CString(c.visible);
                Stored(Library::MapGuiViews) = CString(c.views);
                CLogCapture log;
                Renderer::CGuiSettings settings;
                settings.Load();
                EXPECT_EQ(settings.IsActive(), c.active);
                EXPECT_EQ(settings.GetWindowState(CString("Log")), c.logOpen);
                EXPECT_EQ(log.CountContaining("developer GUI"), c.logged ? 1u : 0u);
            }
        });
}

// A GUI loaded as shown and never changed writes nothing; setting the same value is no change.
TEST_F(GLGui, OnlyChangedSettingsAreWritten)
{
    OnEngine(
        [&]
        {
            m_pGui.reset();
            Stored(Library::MapGuiVisible) = CString("true");
            m_pGui = std::make_unique<CGui>();
            m_pGui->SetActive(true);
            m_pGui.reset();
            EXPECT_EQ(CString(Stored(Library::MapGuiVisible)), CString("true"));
        });
}
}  // namespace
