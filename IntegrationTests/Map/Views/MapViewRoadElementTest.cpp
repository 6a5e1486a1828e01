// A single tap on a straight-down view over Monaco whose developer GUI is shown: with the "Road element" window open
// the view's road-element log holds the tapped point and the road there; with it closed the log is left alone. The
// tap goes to the debug layer first, whose marks it selects either way. The view's debug windows open in its GUI.
// The tap lies right of the window's first place (200 to 500 pixels across) and below the "Dialogs" window, where
// the GUI does not hold the pointer.
#include "Map/Views/ViewConstants.h"

#include "Support/Environment/OutputLines.h"
#include "Support/MapView/MapViewFixture.h"

#include "Map/Source/Map/Debug/RoadElement/CRoadElementLogModel.h"
#include "Map/Source/Map/Groups/DebugGroup/CDebugGroup.h"

#include "Library/Source/Input/CPointerEventArgs.h"
#include "PAL/System/CLowTime.h"
#include "Renderer/Source/3D/Gui/CGui.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

namespace
{
using Library::CPointerEventArgs;

constexpr int kTapX = 580;
constexpr int kTapY = 240;

class MapViewRoadElementTest : public MorvaTest::MapViewFixture
{
protected:
    explicit MapViewRoadElementTest(std::vector<std::string> openWindows = {"Road element"})
        : MapViewFixture(Library::CSize{640, 480})
    {
        m_Gui = {.shown = true, .openWindows = std::move(openWindows)};
    }

    // The camera straight down with kMonaco, beside the Avenue de l'Hermitage, under the tap.
    void LookAtTheHermitage()
    {
        LookDown(MapTest::kMonaco, 2000.0f);
        Library::DOUBLEPOSITION centre;
        OnEngine(
            [&]
            {
                const Library::DOUBLEPOSITION tapped = View().ScreenToGeo(Library::Point2i(kTapX, kTapY));
                centre = Library::DOUBLEPOSITION(2.0 * MapTest::kMonaco.lX - tapped.lX,
                                                 2.0 * MapTest::kMonaco.lY - tapped.lY);
            });
        LookDown(centre, 2000.0f);
    }

    void Tap(int x, int y)
    {
        for (const CPointerEventArgs::EType type : {CPointerEventArgs::Pressed, CPointerEventArgs::Released})
        {
            CPointerEventArgs event;
            event.m_eType = type;
            event.m_nPointerId = 0;
            event.m_iX = x;
            event.m_iY = y;
            event.m_dwTime = CLowTime::TimeGetTickApp();
            OnEngine([&] { Window().PointerEvent(event); });
        }
        Frames(1);
    }

    std::string LogText() const
    {
        std::string text;
        OnEngine([&] { text = View().GetRoadElementLog()->GetText(); });
        return text;
    }
};

TEST_F(MapViewRoadElementTest, ATapWritesThePointAndTheRoadThere)
{
    LookAtTheHermitage();
    Library::DOUBLEPOSITION tapped;
    OnEngine([&] { tapped = View().ScreenToGeo(Library::Point2i(kTapX, kTapY)); });
    Tap(kTapX, kTapY);

    const std::vector<std::string> lines = MorvaTest::LinesOf(LogText());
    ASSERT_GE(lines.size(), 4u) << LogText();
    EXPECT_EQ(lines[0], "Clicked: [580, 240]");
    EXPECT_EQ(lines[1],
              "Geo: [" + std::to_string(std::lround(tapped.lX)) + ", " + std::to_string(std::lround(tapped.lY)) + "]");
    EXPECT_EQ(lines[2], "Name: Avenue de l'Hermitage, Monte-Carlo");
    EXPECT_EQ(lines[3].rfind("Dist: ", 0), 0u) << lines[3];

    // A second tap, on the same road and no double tap: its lines alone.
    Advance(std::chrono::milliseconds(400));
    Tap(kTapX, kTapY + 1);
    const std::vector<std::string> again = MorvaTest::LinesOf(LogText());
    ASSERT_EQ(again.size(), lines.size()) << LogText();
    EXPECT_EQ(again[0], "Clicked: [580, 241]");
    EXPECT_EQ(again[2], lines[2]);
}

// The debug layer has the tap before the road-element log, which still writes its road.
TEST_F(MapViewRoadElementTest, ATapSelectsTheDebugMarksThereFirst)
{
    LookAtTheHermitage();
    OnEngine(
        [&]
        {
            const Library::DOUBLEPOSITION tapped = View().ScreenToGeo(Library::Point2i(kTapX, kTapY));
            Map::DebugMark mark;
            mark.m_position = tapped;
            mark.m_fSize = 30.0f;
            mark.m_strDescription = Root::CString("junction probe");
            auto* debug =
                static_cast<Map::CDebugGroup*>(View().GetGeometryGroupByClass(&Map::CDebugGroup::m_ClassInfo));
            ASSERT_NE(debug, nullptr);
            debug->AddDebugMarks({mark});
        });
    Tap(kTapX, kTapY);
    OnEngine(
        [&]
        {
            EXPECT_EQ(std::string(View().m_DebugGuiData.m_strMessage.GetBuffer()),
                      "Selected 1 debug object(s)\n  0: junction probe\n");
        });
    EXPECT_EQ(MorvaTest::LinesOf(LogText()).at(2), "Name: Avenue de l'Hermitage, Monte-Carlo");
}

class MapViewDebugWindowsTest : public MapViewRoadElementTest
{
protected:
    MapViewDebugWindowsTest()
        : MapViewRoadElementTest({"Debug objects", "Collection groups", "Geometry groups", "Map view"})
    {
    }
};

// Registered by the view with their factories: saved as open, each is made and drawn with the view's frames.
TEST_F(MapViewDebugWindowsTest, TheDebugWindowsOpenInTheViewsGui)
{
    Frames(2);
    OnEngine(
        [&]
        {
            for (const char* name : {"Debug objects", "Collection groups", "Geometry groups", "Map view"})
                EXPECT_TRUE(Window().GetGui()->IsWindowOpen(Root::CString(name))) << name;
        });
}

class MapViewRoadElementClosedTest : public MapViewRoadElementTest
{
protected:
    MapViewRoadElementClosedTest() : MapViewRoadElementTest({}) {}
};

TEST_F(MapViewRoadElementClosedTest, ATapWhileTheWindowIsClosedLeavesTheLog)
{
    LookAtTheHermitage();
    Tap(kTapX, kTapY);
    EXPECT_EQ(LogText(), "");
}
}  // namespace
