#pragma once

#include "Map/Source/Map/Groups/MapLayerKinds.h"
#include "Map/Source/Map/Views/C3DMapView.h"
#include "Map/Source/Map/Window/C3DWindow.h"

#include "Support/MapView/MapViewRig.h"

#include "Support/Engine/MonacoEngineFixture.h"
#include "Support/GL/GLContext.h"
#include "Support/Log/CLogCapture.h"
#include "Support/Pictures/Picture.h"

#include "Library/Source/Geo/DoublePosition.h"
#include "PAL/System/CVirtualClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace Library
{
class CSkinManager;
}  // namespace Library

namespace Navigation
{
class INavigationSignals;
}  // namespace Navigation

namespace Position
{
class CLocation;
class CPositionDataSourceCustom;
}  // namespace Position

namespace MorvaTest
{
// A map view over the built Monaco as an application has one: the engine made through its context on a virtual
// clock (the maps, search, position and the renderer on Mesa's context), and on the engine's thread the project's
// shaders and skins ("default" active), the terrain over the maps, a window without developer GUI and the
// view in it, handed what it needs. Frames run on the engine's thread, each after the clock moved on by its time
// with the engine idle, so that the same frames give the same camera on any machine.
//
//   class MapViewTest : public MorvaTest::MapViewFixture {};
//   TEST_F(MapViewTest, ...) { OnEngine([&] { View().GetViewCamera().SetPosition(p, {}); }); Frames(2); }
class MapViewFixture : public MonacoEngineFixture
{
protected:
    // The engine has position and the renderer, and the modules asked for besides (routing for routes on the map).
    explicit MapViewFixture(Library::CSize size = Library::CSize{256, 192},
                            const std::vector<Context::EModule>& moreModules = {});
    ~MapViewFixture() override;

    void SetUp() override;
    void TearDown() override;

    // Runs the work on the engine's thread and returns once it ran.
    void OnEngine(const std::function<void()>& work) const;
    // Frames of the window, each the clock's step later; with the engine idle between them.
    void Frames(int count, std::chrono::milliseconds step = std::chrono::milliseconds(40));
    // The clock moved on with the engine idle, and no frame.
    void Advance(std::chrono::milliseconds step);
    // The camera straight down over the position at the distance (scene units), at once, and one frame.
    void LookDown(const Library::DOUBLEPOSITION& position, float distance);
    // The last frame presented; empty before the first.
    CPicture LastFrame() const;
    // On the engine's thread: the layers of these kinds drawn from the next frame, every other one off.
    void ShowOnly(std::initializer_list<Map::EGeometryGroup> kinds) const;
    // A fix fed to the position module, handed over to its location once the engine is idle.
    void Feed(const Position::CLocation& location);

    C3DMapView& View() const { return *m_pRig->view; }
    C3DWindow& Window() const { return *m_pRig->window; }
    Library::CSkinManager& Skins() const { return *m_pRig->skins; }
    bool IsES3() const;

    const Library::CSize m_Size;
    PAL::CVirtualClock m_clock{std::chrono::sys_days{std::chrono::year{2024} / 5 / 1}, std::chrono::seconds(1)};
    CMemoryHostView m_HostView;
    CLogCapture m_log;
    std::shared_ptr<Position::CPositionDataSourceCustom> m_pSource;
    // The window's developer GUI; a test sets it in its constructor.
    MapViewGui m_Gui;
    // Navigation's signals the view follows; a test sets them in its constructor.
    Navigation::INavigationSignals* m_pNavigation = nullptr;
    std::unique_ptr<MapViewRig> m_pRig;
};
}  // namespace MorvaTest
