// The entries by which the engine's modules are reached process-wide: each hands out the module of the engine
// context that runs (CEngineContext::Running), and throws std::logic_error while none runs. Inside the engine a
// module is handed what it needs when the context makes it; these are for the code around the engine.

#include "Context/Source/ContextEngine/CEngineContext.h"

#include "Audio/Source/Audio/Module/CSDKAudio.h"
#include "Map/Source/LaneAssistView/ILaneAssistView.h"
#include "Map/Source/MapViewManager/CMapViewManager.h"
#include "Position/Source/Position/Module/CSDKPosition.h"
#include "Position/Source/PositionDataSource/Log/CPositionDataSourceLog.h"
#include "Position/Source/PositionDataSource/Simulation/CPositionDataSourceRoute.h"
#include "Position/Source/PositionDataSource/Simulation/CPositionDataSourceSimulator.h"
#include "Routing/Source/RoutingImpl/CSDKRouting.h"
#include "Search/Source/Search/Module/CSDKSearch.h"
#include "Traffic/Source/Module/SDKTraffic.h"
#include "Waylog/Source/Waylog/CSDKWaylog.h"

#include <utility>

// A null return never signals a missing module: Running() throws std::logic_error without a
// context, and so does Search() when the module was not asked for. With modules = {Routing}, this
// entry works, because routing brings search, while the audio entry throws.
Search::ISDKSearch* Search::ISDKSearch::SharedInstance()
{
    return &Context::CEngineContext::Running().Search();
}

std::shared_ptr<Traffic::ISDKTraffic> Traffic::ISDKTraffic::SharedInstance()
{
    // Shares ownership with the context's own handle, so a caller that keeps the pointer keeps the
    // module object alive past the context.
    return Context::CEngineContext::Running().Traffic().shared_from_this();
}

Routing::ISDKRouting* Routing::ISDKRouting::SharedInstance()
{
    return &Context::CEngineContext::Running().Routing();
}

Position::ISDKPosition& Position::ISDKPosition::SharedInstance()
{
    return Context::CEngineContext::Running().Position();
}

Audio::ISDKAudio& Audio::ISDKAudio::SharedInstance()
{
    return Context::CEngineContext::Running().Audio();
}

Waylog::ISDKWaylog& Waylog::ISDKWaylog::SharedInstance()
{
    return Context::CEngineContext::Running().Waylog();
}

Map::ISDKMapViewManager& Map::ISDKMapViewManager::SharedInstance()
{
    // The view manager is made during start-up, so a running context is not enough: start-up must
    // have reached that step.
    return Context::CEngineContext::Running().MapViews();
}

Map::ILaneAssistView* Map::ILaneAssistView::CreateImpl(PAL::Graphics::IHostView* nativeView, ELaneAssistType type)
{
    return Context::CEngineContext::Running().MapViews().CreateLaneAssistViewImpl(nativeView, type);
}

void Map::ILaneAssistView::Delete(ILaneAssistView* view)
{
    // Goes through the manager of the context that runs now, so a view has to be deleted before
    // its context is deinitialized; afterwards Running() throws.
    Context::CEngineContext::Running().MapViews().DestroyView(view);
}

namespace
{
// The dispatcher, timer and common pool each simulator is scheduled on, taken from one lookup so
// that all three belong to the same context.
Position::SimulationScheduling RunningScheduling()
{
    const Context::CEngineContext& running = Context::CEngineContext::Running();
    return {running.Dispatcher(), running.Timer(), running.CommonPool()};
}
}  // namespace

std::shared_ptr<Position::ISDKPositionSimulator>
Position::ISDKPositionSimulator::PositionSimulator(const std::vector<Library::DOUBLEPOSITION>& points)
{
    return std::make_shared<CPositionDataSourceSimulator>(RunningScheduling(), points);
}

std::shared_ptr<Position::ISDKPositionSimulator>
Position::ISDKPositionSimulator::RouteSimulator(std::shared_ptr<Routing::IRoute> route)
{
    // The route simulator also needs the position module, for its trajectories, and throws
    // std::logic_error without it; the point and log simulators need just a running context.
    return std::make_shared<CPositionDataSourceRoute>(RunningScheduling(), std::move(route),
                                                      Context::CEngineContext::Running().Position().Trajectories());
}

std::shared_ptr<Position::ISDKPositionSimulator>
Position::ISDKPositionSimulator::GPSLogSimulator(const Root::CFilePath& path)
{
    return std::make_shared<CPositionDataSourceLog>(RunningScheduling(), path);
}
