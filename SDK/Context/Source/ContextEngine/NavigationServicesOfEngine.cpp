/*
 * Gathers the references and pointers a navigation module is built with by asking one given engine
 * context for its modules, its map access, its dispatcher and its timer. The online services come
 * from process-wide locators instead, so the result depends on which of them have been provided by
 * the time of the call.
 */
#include "Context/Source/ContextEngine/NavigationServicesOfEngine.h"

#include "Context/Source/ContextEngine/CEngineContext.h"

#include "OnlineServices/OnlineRemoteControl/Source/RemoteControlServiceLocator.h"
#include "OnlineServices/OnlineRouting/Source/RoutingServiceLocator.h"
#include "OnlineServices/OnlineTraffic/Source/Module/TrafficServiceLocator.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "Position/Source/Position/Module/CSDKPosition.h"
#include "Routing/Source/RoutingImpl/CSDKRouting.h"
#include "Search/Source/Search/Module/CSDKSearch.h"
#include "Traffic/Source/Module/SDKTraffic.h"

#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/LFThreadPool.h"

namespace Context
{
Navigation::NavigationServices NavigationServicesOfEngine(const CEngineContext& engine, Audio::ISDKAudio* audio,
                                                          Search::ISDKReverseGeocoder* reverseGeocoder,
                                                          Library::IExecutor* pool)
{
    // Position, routing and traffic must already be made, as their accessors throw
    // std::logic_error otherwise. Search() is called only when no reverse geocoder is given: with
    // the two default arguments, the search module's geocoder and the common pool are used.
    Navigation::NavigationServices services{engine.Position(),
                                            engine.Position().Trajectories(),
                                            engine.Routing(),
                                            reverseGeocoder ? *reverseGeocoder : *engine.Search().GetReverseGeocoder(),
                                            engine.Traffic(),
                                            engine.Maps(),
                                            engine.MapReader(),
                                            engine.Dispatcher(),
                                            engine.Timer(),
                                            pool ? *pool : Library::CThreadPoolManager::CommonThreadPool()};
    services.audio = audio;
    // Looked up once, here: a service provided after this call does not reach the returned struct,
    // so the online start-up steps have to come first.
    services.onlineRouting = Online::RoutingServiceLocator::Find();
    services.onlineTraffic = Online::TrafficServiceLocator::Find();
    services.remoteControl = Online::RemoteControlServiceLocator::Find();
    return services;
}
}  // namespace Context
