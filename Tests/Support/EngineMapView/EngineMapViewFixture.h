#pragma once

#include "Map/Source/Map/Groups/MapLayerKinds.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Support/Engine/MonacoEngineFixture.h"
#include "Support/GL/GLContext.h"
#include "Support/Log/CLogCapture.h"
#include "Support/Pictures/Picture.h"

#include "Library/Source/Geo/DoublePosition.h"
#include "PAL/System/CVirtualClock.h"

#include <chrono>
#include <functional>
#include <initializer_list>
#include <string>

class CSDKMapView;

namespace MorvaTest
{
// A map view as an application has one: the engine made through its context on a virtual clock with the map views,
// the view made by the engine's map view manager on a host view in memory with the skin set asked for, drawn by its
// render timer, a frame every 40 ms of the clock, while the clock moves on with the engine idle. The frames clear to
// the skin's land colour, as the host's do; the view has the roads and the areas among its layers. Monaco is loaded;
// a test loads another extract's map beside it.
//
//   class MyTest : public MorvaTest::EngineMapViewFixture {};
//   TEST_F(MyTest, ...) { LookDown(centre, 600.0f); Draw(); EXPECT_TRUE(...LastFrame()...); }
class EngineMapViewFixture : public MonacoEngineFixture
{
protected:
    explicit EngineMapViewFixture(Library::CSize size = Library::CSize{320, 240}, std::string skin = "default");

    void SetUp() override;
    void TearDown() override;

    // Runs the work on the engine's thread and returns once it ran.
    void OnEngine(const std::function<void()>& work) const;
    // The clock moved on with the engine idle; the view draws on its timer meanwhile.
    void Advance(std::chrono::milliseconds time);
    // The camera straight down over the position at the distance (scene units), at once.
    void LookDown(const Library::DOUBLEPOSITION& position, float distance) const;
    // Frames on the view's timer until what is in view has loaded and the labels have faded in (two seconds of the
    // clock: every read and upload of the extracts' tiles is done by then with the engine idle between frames).
    void Draw();
    // On the engine's thread: the layers of these kinds drawn from the next frame, every other one off.
    void ShowOnly(std::initializer_list<Map::EGeometryGroup> kinds) const;
    // The last frame presented; empty before the first.
    CPicture LastFrame() const;

    // Engine thread only.
    C3DMapView& View() const;

    PAL::CVirtualClock m_clock{std::chrono::sys_days{std::chrono::year{2024} / 5 / 1}, std::chrono::seconds(1)};
    CMemoryHostView m_HostView;
    CLogCapture m_log;

private:
    const std::string m_skin;
    CSDKMapView* m_pView = nullptr;
};
}  // namespace MorvaTest
