#pragma once

namespace Library
{
class IExecutor;
}
namespace MapReader
{
class ISDKMapReader;
class IMapManager;
}  // namespace MapReader

namespace Traffic
{
class CTmcMessageParser;
class ITrafficEntries;

// What the traffic decoders work with, handed to them by the traffic module (and by tests): the map reader's
// facade, the map manager, the TMC event table, the entries already decoded and the two pools their continuations
// run on.
struct TrafficServices
{
    MapReader::ISDKMapReader& reader;
    const MapReader::IMapManager& maps;
    const CTmcMessageParser& events;
    ITrafficEntries& entries;
    Library::IExecutor& trafficPool;  // "Traffic threadpool": steps that wait for map reads
    Library::IExecutor& commonPool;   // "Common threadpool": route-search expansions and the line worker
};
}  // namespace Traffic
