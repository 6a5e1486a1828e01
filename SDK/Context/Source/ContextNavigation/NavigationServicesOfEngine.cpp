/*
 * Gathers what a navigation module is built with from process-wide entries, the modules'
 * SharedInstance() functions, the singletons and the online service locators, so no engine context
 * has to be passed in. It therefore works only while a context runs and once the modules it reads
 * are made.
 */
#include "Context/Source/ContextNavigation/NavigationServicesOfEngine.h"

#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "OnlineServices/OnlineRemoteControl/Source/RemoteControlServiceLocator.h"
#include "OnlineServices/OnlineRouting/Source/RoutingServiceLocator.h"
#include "OnlineServices/OnlineTraffic/Source/Module/TrafficServiceLocator.h"
#include "Position/Source/Position/Module/Interface/ISDKPosition.h"
#include "Routing/Source/RoutingImpl/ISDKRouting.h"
#include "Search/Source/Search/Module/ISDKSearch.h"
#include "Traffic/Source/Module/SDKTraffic.h"

#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Library/Source/Dispatcher/CTimer.h"
#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "Root/Source/Base/CSingleton.h"

namespace Context
{
Navigation::NavigationServices NavigationServicesOfEngine(Audio::ISDKAudio* audio)
{
    // The position, routing, search and traffic entries throw std::logic_error while no context
    // runs or when their module was not made, so the pointers they return can be dereferenced
    // without a null check.
    Navigation::NavigationServices services{Position::ISDKPosition::SharedInstance(),
                                            *Routing::ISDKRouting::SharedInstance(),
                                            *Search::ISDKSearch::SharedInstance()->GetReverseGeocoder(),
                                            *Traffic::ISDKTraffic::SharedInstance(),
                                            *MapReader::IMapManager::SharedInstance(),
                                            Root::CSingleton<Library::CDispatcher>::ref(),
                                            Root::CSingleton<Library::CTimer>::ref(),
                                            Library::CThreadPoolManager::CommonThreadPool()};
    services.audio = audio;
    // Each Find() gives null for a service not provided so far, and navigation then gets null for
    // it; services provided later are not picked up by this struct.
    services.onlineRouting = Online::RoutingServiceLocator::Find();
    services.onlineTraffic = Online::TrafficServiceLocator::Find();
    services.remoteControl = Online::RemoteControlServiceLocator::Find();
    return services;
}
}  // namespace Context
