#pragma once

namespace Audio
{
class ISDKAudio;
}  // namespace Audio

namespace Library
{
class CDispatcher;
class CTimer;
class IExecutor;
}  // namespace Library

namespace MapReader
{
class IMapManager;
class ISDKMapReader;
}  // namespace MapReader

namespace Online
{
class ISDKOnlineComputing;
class ISDKOnlineRemoteControl;
class ISDKOnlineTraffic;
}  // namespace Online

namespace Position
{
class ISDKPosition;
}  // namespace Position

namespace Position::Trajectory
{
class CTrajectoryFactory;
}  // namespace Position::Trajectory

namespace Routing
{
class ISDKRouting;
}  // namespace Routing

namespace Search
{
class ISDKReverseGeocoder;
}  // namespace Search

namespace Traffic
{
class ISDKTraffic;
}  // namespace Traffic

namespace Navigation
{
// What navigation works with, handed to it when it is made: the modules it follows and asks, the engine thread, its
// timer and the common pool. Each must outlive the navigation module. The optional ones may be null: without audio
// warnings stay silent, without the online routing service every recompute and scout is offline, without online
// traffic nothing is asked of it, and without the remote control its flags are empty.
//
//   Navigation::NavigationServices services{position, position.Trajectories(), routing,
//                                           *search.GetReverseGeocoder(), traffic, maps, mapReader, dispatcher, timer,
//                                           Library::CThreadPoolManager::CommonThreadPool()};
//   services.audio = &audio;
struct NavigationServices
{
    Position::ISDKPosition& position;
    // Where the analyzers get the trajectory ahead of the vehicle: the position module's.
    Position::Trajectory::CTrajectoryFactory& trajectories;
    Routing::ISDKRouting& routing;
    Search::ISDKReverseGeocoder& reverseGeocoder;
    Traffic::ISDKTraffic& traffic;
    MapReader::IMapManager& maps;
    // Where the analyzers read the roads, cameras, crossings and places ahead, and their names.
    MapReader::ISDKMapReader& mapReader;
    Library::CDispatcher& dispatcher;
    Library::CTimer& timer;
    Library::IExecutor& commonPool;
    Audio::ISDKAudio* audio = nullptr;
    Online::ISDKOnlineComputing* onlineRouting = nullptr;
    Online::ISDKOnlineTraffic* onlineTraffic = nullptr;
    Online::ISDKOnlineRemoteControl* remoteControl = nullptr;
};
}  // namespace Navigation
