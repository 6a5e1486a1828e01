/*
 * Opens six panels in a running engine from a stored window list and checks each through ImGui's
 * own window record. The settings are written while no GUI exists, so the GUI made next finds them
 * and opens the panels as they register. Three frames are drawn before the windows and the
 * captured log lines are examined.
 */
#include "Renderer/Source/3D/Gui/Panels/CBasicRendererStatsGuiObject.h"
#include "Renderer/Source/3D/Gui/Panels/CFileOpStatsGuiObject.h"
#include "Renderer/Source/3D/Gui/Panels/CLogGuiObject.h"
#include "Renderer/Source/3D/Gui/Panels/CResourceManagerGuiObject.h"
#include "Renderer/Source/3D/Gui/Panels/CResourcesGuiObject.h"
#include "Renderer/Source/3D/Gui/Panels/CThreadingGuiObject.h"

#include "Renderer/3D/Gui/GuiFixture.h"

#include "Library/Source/App/CSettings.h"
#include "Support/Log/CLogCapture.h"

#include "Root/Source/Base/CSingleton.h"
#include "Root/Source/Debug/CImGuiLog.h"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <string>

namespace
{
// These names serve as setting lines, registered names and ImGui window titles at once, so a
// renamed panel has to change both here and in the stored list below.
constexpr const char* kPanels[] = {"Basic Renderer Stats", "Threading", "Renderer resources", "Resource manager",
                                   "File operations", "Log"};

// Every panel opened as a saved window list opens it, then drawn: each window shows with content, and nothing is
// logged at Error on the way.
class GLPanels : public RendererTest::GuiFixture
{
};

TEST_F(GLPanels, EveryPanelDrawsItsWindow)
{
    OnEngine(
        [&]
        {
            // The fixture's GUI goes first, because a GUI with changed settings stores them as it
            // goes and would overwrite the values written next.
            m_pGui.reset();
            Library::CSettings& settings = Root::CSingleton<Library::CSettings>::ref();
            settings[Library::MapGuiVisible] = Root::CString("1");
            settings[Library::MapGuiViews] = Root::CString(
                "Basic Renderer Stats\nThreading\nRenderer resources\nResource manager\nFile operations\nLog");
            m_pGui = std::make_unique<Renderer::CGui>();
            Root::CImGuiLog log;
            log.AddLog("I 12:00:01 Map loaded\n", Root::ELogLevel::Info);
            Renderer::CBasicRendererStatsGuiObject::Register(*m_pGui);
            Renderer::CThreadingGuiObject::Register(*m_pGui, m_Engine->Dispatcher());
            Renderer::CResourcesGuiObject::Register(*m_pGui);
            Renderer::CResourceManagerGuiObject::Register(*m_pGui, m_Engine->Dispatcher());
            Renderer::CFileOpStatsGuiObject::Register(*m_pGui);
            Renderer::CLogGuiObject::Register(*m_pGui, &log);

            // Starts after the registrations, so the check at the end covers the lines logged
            // while the frames are drawn.
            CLogCapture capture;
            // A window of automatic size is hidden in its first frame.
            for (int frame = 0; frame < 3; ++frame)
                Frame();
            for (const char* name : kPanels)
            {
                SCOPED_TRACE(name);
                EXPECT_TRUE(m_pGui->IsWindowOpen(Root::CString(name)));
                const ImGuiWindow* window = ImGui::FindWindowByName(name);
                ASSERT_NE(window, nullptr);
                // ImGui's NewFrame copies Active into WasActive, so after the third frame this
                // says that the window was submitted in the second. A hidden window is submitted
                // too, hence the separate check of Hidden.
                EXPECT_TRUE(window->WasActive);
                EXPECT_FALSE(window->Hidden);
                EXPECT_GT(window->ContentSize.y, 0.0f);
            }
            // rfind from position 0 can match only at the start of the line: it gives 0 for a line
            // beginning with "E " and npos for one such as "I 12:00:01 Map loaded".
            for (const std::string& line : capture.Lines())
                EXPECT_NE(line.rfind("E ", 0), 0u) << line;
            // The GUI goes while the log handed to its panel by address still exists, and before
            // the settings are emptied, so that nothing it stores on going remains.
            m_pGui.reset();
            settings[Library::MapGuiViews] = Root::CString("");
            settings[Library::MapGuiVisible] = Root::CString("");
        });
}
}  // namespace
