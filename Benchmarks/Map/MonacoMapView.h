#pragma once

#include "Map/Source/Map/MapModel/CSDKMapModel.h"

#include "Support/MapView/MapViewRig.h"
#include "Support/Roots/ScopedMorvaRoots.h"

#include "PAL/Graphics/GL/CPngHostView.h"

#include <functional>
#include <memory>

namespace Context
{
class CEngineContext;
}  // namespace Context

// A map view over the built Monaco for one benchmark run, as an application has one: the engine made through its
// context (maps, position and the renderer on Mesa's context), and on the engine's thread the project's shaders and
// skins ("default" active), the terrain over the maps, a window without developer GUI and the view in it, its camera
// straight down on the harbour at 2000 units. Of the layer classes only the map objects layer is linked in (by the
// benchmarks of the map objects), which draws nothing while the view's map model is empty.
//
//   MonacoMapView map(Library::CSize{256, 192});
//   map.OnEngine([&] { for (auto _ : state) map.Window().Update(1.0f / 30.0f); });
class MonacoMapView
{
public:
    explicit MonacoMapView(Library::CSize size);
    ~MonacoMapView();
    MonacoMapView(const MonacoMapView&) = delete;
    MonacoMapView& operator=(const MonacoMapView&) = delete;

    // Runs the work on the engine's thread and returns once it ran.
    void OnEngine(const std::function<void()>& work) const;
    C3DMapView& View() const { return *m_pRig->view; }
    C3DWindow& Window() const { return *m_pRig->window; }
    Map::CSDKMapModel& Model() const { return *m_pRig->model; }

private:
    MorvaTest::ScopedMorvaRoots m_roots;
    PAL::Graphics::CPngHostView m_host;
    std::unique_ptr<Context::CEngineContext> m_pEngine;
    std::unique_ptr<MorvaTest::MapViewRig> m_pRig;
};
