/*
 * Drives the vehicle debug window with simulated mouse input and checks the log files it leaves in
 * the caches folder. A click on its check box starts a recording on the fake diagnostics, and the
 * next click stops it, which fetches the records and saves them if there are any. The fixture owns
 * the fake, the pointer position and the Dear ImGui context that the frames share. Results are
 * read from the files, the captured log and the text the window draws.
 */
#include "Map/Source/Map/Groups/VehicleGuiObject.h"

#include "Position/Source/Position/Interpolation/VehicleInterpolator/IInterpolationDiagnostics.h"

#include "Support/Log/CLogCapture.h"
#include "Support/Roots/FileLayerFixture.h"

#include "Library/Source/App/CStorageFolders.h"
#include "PAL/Filesystem/CLowIO.h"

#include "Map/ScopedGuiContext.h"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <string>

namespace
{
// An interpolation that records as many fixes as the test says between a start and a stop.
class CRecordingDiagnostics final : public Position::Diagnostics::IInterpolationDiagnostics
{
public:
    Root::CString GetStateName() const override { return "trajectory interpolation"; }
    // Two lines on purpose: ClickRecording measures an info block of exactly this height to find
    // the check box, so a change here must be made there too.
    Root::CString GetInfo() const override { return "speed 12.5 m/s\nheading 90"; }
    std::vector<Library::DOUBLEPOSITION> GetInterpolatedPoints() const override { return {}; }
    void StartPositionRecording() override { ++starts; }
    void StopPositionRecording(Position::Diagnostics::PositionRecordVector& out) override
    {
        // One record for each fix, so the count loaded back from a saved file must equal fixes; 0
        // stands for a recording that caught nothing.
        for (int i = 0; i < fixes; ++i)
            out.CreateRecord();
    }

    int starts = 0;
    int fixes = 0;
};

Root::CFilePath InCaches(const std::string& name)
{
    return Library::CStorageFolders::GetPath(Library::CStorageFolders::PathCaches, Root::CFilePath(name.c_str()));
}

bool Exists(const std::string& name)
{
    return CLowIO::LowFileExists(InCaches(name).GetBuffer());
}

class VehicleGuiObjectTest : public MorvaTest::FileLayerFixture
{
protected:
    void Frame(Map::VehicleGuiObject& window, bool mouseDown)
    {
        // Input has to be set before NewFrame, which is where Dear ImGui takes over the mouse
        // state for the frame.
        ImGui::GetIO().MousePos = m_pointer;
        ImGui::GetIO().MouseDown[0] = mouseDown;
        ImGui::NewFrame();
        window.Draw();
        ImGui::EndFrame();
    }

    // A click on the check box, below the state line and the two info lines, laid out as the last frames laid it
    // (a new window of its own size shows from its second frame).
    void ClickRecording(Map::VehicleGuiObject& window)
    {
        Frame(window, false);
        Frame(window, false);
        const ImGuiWindow* drawn = ImGui::FindWindowByName("Vehicle");
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_NE(drawn, nullptr);
        const ImGuiStyle& style = ImGui::GetStyle();
        // One line for the state plus three for the info heading and its two lines. The two item
        // spacings added below are the gaps after each of these texts, and half a frame height
        // reaches the middle of the square box.
        const float textBlock = ImGui::CalcTextSize("state: x").y + ImGui::CalcTextSize("info:\nx\ny").y;
        m_pointer =
            ImVec2(drawn->DC.CursorStartPos.x + ImGui::GetFrameHeight() / 2,
                   drawn->DC.CursorStartPos.y + textBlock + 2 * style.ItemSpacing.y + ImGui::GetFrameHeight() / 2);
        // Press and release need a frame each, as a Dear ImGui check box toggles when the button
        // is let go over it.
        Frame(window, true);
        Frame(window, false);
        // Moved off the window, so that later frames neither hover nor click anything.
        m_pointer = ImVec2(-1, -1);
    }

    // The lines the window showed in its last frame, as Dear ImGui logs what a window renders.
    std::string Shown(Map::VehicleGuiObject& window)
    {
        ImGui::GetIO().MousePos = m_pointer;
        return MapTest::ShownText([&] { window.Draw(); });
    }

    CRecordingDiagnostics m_diagnostics;
    ImVec2 m_pointer{-1, -1};
    // The context must exist before a helper touches ImGui::GetIO. As a fixture member it is new
    // for each test, so no window layout carries over.
    MapTest::ScopedGuiContext m_gui{ImVec2(800, 600)};
};

TEST_F(VehicleGuiObjectTest, NumberedLogsSkipThoseThatExistAndEndWithTheUnnumberedOne)
{
    Map::VehicleGuiObject window(m_diagnostics);
    EXPECT_EQ(window.FindNextLogFilename().GetFileName(), Root::CFilePath("interpolation_1.xml"));
    for (const char* name : {"interpolation_1.xml", "interpolation_2.xml"})
        WriteWritable(std::string(InCaches(name).GetBuffer()), "<diags/>");
    ASSERT_TRUE(Exists("interpolation_2.xml"));
    EXPECT_EQ(window.FindNextLogFilename().GetFileName(), Root::CFilePath("interpolation_3.xml"));
    // Fills 3 to 19, which together with 1 and 2 uses up the numbers that are tried.
    for (int number = 3; number < 20; ++number)
        WriteWritable(std::string(InCaches("interpolation_" + std::to_string(number) + ".xml").GetBuffer()), "x");
    EXPECT_EQ(window.FindNextLogFilename().GetFileName(), Root::CFilePath("interpolation.xml"));
    EXPECT_EQ(window.FindNextLogFilename().GetFileName(), Root::CFilePath("interpolation.xml"));
}

TEST_F(VehicleGuiObjectTest, ARecordingIsSavedWhenSwitchedOffAndAnEmptyOneIsNot)
{
    CLogCapture log;
    Map::VehicleGuiObject window(m_diagnostics);
    ClickRecording(window);
    EXPECT_EQ(m_diagnostics.starts, 1);
    EXPECT_NE(Shown(window).find("log filename: interpolation_1.xml"), std::string::npos);
    // Stops with fixes still 0, so no file appears and the number 1 stays free for the recording
    // below.
    ClickRecording(window);
    EXPECT_FALSE(Exists("interpolation_1.xml"));
    EXPECT_EQ(log.Count("D Vehicle Interpolation Diagnostics, log has not been saved because is empty"), 1u)
        << testing::PrintToString(log.Lines());

    m_diagnostics.fixes = 3;
    ClickRecording(window);
    ClickRecording(window);
    ASSERT_TRUE(Exists("interpolation_1.xml"));
    // Loading the file back proves that it holds the records, not merely that it exists.
    Position::Diagnostics::PositionRecordVector saved;
    saved.Load(InCaches("interpolation_1.xml"));
    EXPECT_EQ(saved.GetSize(), 3u);
    EXPECT_EQ(log.Count("D Vehicle Interpolation Diagnostics, log saved in " +
                        std::string(InCaches("interpolation_1.xml").GetBuffer())),
              1u)
        << testing::PrintToString(log.Lines());
    EXPECT_EQ(Shown(window).find("log filename"), std::string::npos);
}

// A file that cannot be written is not reported as saved.
TEST_F(VehicleGuiObjectTest, AFailedSaveIsNotReportedAsSaved)
{
    CLogCapture log;
    m_diagnostics.fixes = 2;
    Map::VehicleGuiObject window(m_diagnostics);
    ClickRecording(window);
    // A folder where the file should go.
    WriteWritable(std::string(InCaches("interpolation_1.xml/blocked").GetBuffer()), "x");
    // The name was already settled when the recording started, so the save now meets the folder
    // and has to fail on opening it.
    ClickRecording(window);
    EXPECT_EQ(log.Count("D Vehicle Interpolation Diagnostics, log saved in " +
                        std::string(InCaches("interpolation_1.xml").GetBuffer())),
              0u)
        << testing::PrintToString(log.Lines());
    EXPECT_GE(log.Count("E Vehicle Interpolation Diagnostics, Could not open file: " +
                        std::string(InCaches("interpolation_1.xml").GetBuffer())),
              1u)
        << testing::PrintToString(log.Lines());
}
}  // namespace
