#pragma once

#include "Map/Source/Map/Groups/MapLayerKinds.h"
#include "Map/Source/Map/Groups/World/Route/CRouteGroup.h"
#include "Map/Source/Map/MapModel/CMapRoute.h"
#include "Map/Source/Map/MapModel/CSDKMapModel.h"

#include "Support/Engine/ComputedRoute.h"
#include "Support/MapView/MapViewFixture.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Position/Source/Position/Location/CLocation.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include "Library/Source/Geo/DoublePosition.h"
#include "Library/Source/Geo/LongPosition.h"
#include "PAL/System/CLowTime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace MorvaTest
{
// Degrees from east, counter-clockwise, of the step from a to b on the flat map.
inline double FlatAngle(const Library::DOUBLEPOSITION& a, const Library::DOUBLEPOSITION& b)
{
    constexpr double kPi = 3.14159265358979;
    const double correction = std::cos(a.lY / 1e5 * kPi / 180.0);
    return std::atan2(b.lY - a.lY, (b.lX - a.lX) * correction) * 180.0 / kPi;
}

// A map view over the built Monaco with the routing module: fastest car routes computed between positions and
// shown in the view's map model, where its route layer draws them. The roads layer, which the program holds for the
// roads under the routes, is off until a test turns it on.
//
//   const auto route = ComputeRoute(from, to);
//   const int32_t id = Show(route);   // drawn from the next frame on
class RoutedMapViewFixture : public MorvaTest::MapViewFixture
{
protected:
    explicit RoutedMapViewFixture(Library::CSize size = Library::CSize{256, 192})
        : MorvaTest::MapViewFixture(size, {Context::EModule::Routing})
    {
    }

    void SetUp() override
    {
        MorvaTest::MapViewFixture::SetUp();
        ShowRoads(false);
    }

    // The roads layer on or off from the next frame.
    void ShowRoads(bool shown)
    {
        OnEngine([&] { View().GetGroupToggler().Toggle(Map::EGeometryGroup::Roads, shown); });
    }

    // Null when routing finds none (an end on no road, or out of reach). With searchRecords the route keeps the
    // search's debug records.
    std::shared_ptr<Routing::IRoute> ComputeRoute(const Library::LONGPOSITION& from, const Library::LONGPOSITION& to,
                                                  bool searchRecords = false)
    {
        std::shared_ptr<Routing::IRoute> route = MorvaTest::ComputeFastestCarRoute(*m_engine, from, to, searchRecords);
        EXPECT_TRUE(m_engine->Idle().IsIdle()) << m_engine->Idle().Describe();
        return route;
    }

    // The route's id in the map model.
    int32_t Show(const std::shared_ptr<Routing::IRoute>& route,
                 Map::ERouteDisplay display = Map::ERouteDisplay::Primary)
    {
        int32_t id = 0;
        OnEngine(
            [&]
            {
                Map::CMapRoute shown(Map::CMapObject{}, route, display);
                const std::lock_guard lock(m_pRig->model->m_lock);
                m_pRig->model->AddObjectImpl(shown);
                id = shown.GetId();
            });
        return id;
    }

    void Hide(int32_t id)
    {
        OnEngine(
            [&]
            {
                const std::lock_guard lock(m_pRig->model->m_lock);
                m_pRig->model->ClearObjectImpl(id, Map::CMapRoute::Tag{});
            });
    }

    // The route's position the metres from its start.
    static Library::DOUBLEPOSITION Along(const std::shared_ptr<Routing::IRoute>& route, double metres)
    {
        Routing::CRouteTrace trace(route, 0, 0);
        trace.ResetToStart();
        trace.MoveByDist(std::max(metres, 0.0), false);
        return trace.GetPosition(false);
    }

    // A fix on the route at the metres from its start, heading along it at 10 m/s.
    void FeedAlong(const std::shared_ptr<Routing::IRoute>& route, double metres)
    {
        const Library::DOUBLEPOSITION here = Along(route, metres);
        const Library::DOUBLEPOSITION ahead = Along(route, metres + 5.0);
        const double course = std::fmod(450.0 - FlatAngle(here, ahead), 360.0);
        Feed(Position::CLocation(here, units::length::meter_t(0.0), units::length::meter_t(3.0),
                                 Library::Heading(static_cast<float>(course)), Library::SpeedT<double>(10.0),
                                 Library::Timestamp::Runtime_t::Now(), Library::Timestamp::MorvaUtc_t::Now()));
    }

    Map::CRouteGroup& Routes() const
    {
        auto* layer = static_cast<Map::CRouteGroup*>(View().GetGeometryGroupByClass(&Map::CRouteGroup::m_ClassInfo));
        EXPECT_NE(layer, nullptr);
        return *layer;
    }
};
}  // namespace MorvaTest
