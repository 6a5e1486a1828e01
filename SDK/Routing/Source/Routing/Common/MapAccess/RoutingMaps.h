#pragma once

#include "MapReader/Source/MapReader/IMapServices.h"

namespace MapReader
{
class CGraphReader;
class CompactGraphs;
class IMapManager;
class ISDKMapReader;
}  // namespace MapReader

namespace RouteCompute
{
// The maps routing reads: the map reader facade, the manager of the loaded maps, the graph reader whose generation
// tells when they changed, and the maps' services through which graph elements read their speed profiles. The
// engine context hands them to the routing module when it makes it, and the module to each computation; all of them
// outlive the module. Where the engine keeps the loaded maps' compact routing graphs, a search reads its junctions
// from them; without (a program of its own maps, a streamed map) it reads them from the map reader.
//
//   RouteCompute::RoutingMaps maps{manager->Facade(), *manager, MapReader::SharedGraphReader(), manager};
//   RouteCompute::MapReaderServiceProvider provider(maps);
struct RoutingMaps
{
    MapReader::ISDKMapReader& facade;
    MapReader::IMapManager& manager;
    const MapReader::CGraphReader& graph;
    MapReader::MapServicesPtr services;
    MapReader::CompactGraphs* compactGraphs = nullptr;
};
}  // namespace RouteCompute
