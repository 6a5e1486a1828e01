#pragma once

#include "MapReader/Source/MapReader/IMapServices.h"

namespace MapReader
{
class CGraphReader;
class IMapManager;
class ISDKMapReader;
}  // namespace MapReader

namespace RouteCompute
{
// The maps routing reads: the map reader facade, the manager of the loaded maps, the graph reader whose generation
// tells when they changed, and the maps' services through which graph elements read their speed profiles. The
// engine context hands them to the routing module when it makes it, and the module to each computation; all of them
// outlive the module.
//
//   RouteCompute::RoutingMaps maps{manager->Facade(), *manager, MapReader::SharedGraphReader(), manager};
//   RouteCompute::MapReaderServiceProvider provider(maps);
struct RoutingMaps
{
    MapReader::ISDKMapReader& facade;
    MapReader::IMapManager& manager;
    const MapReader::CGraphReader& graph;
    MapReader::MapServicesPtr services;
};
}  // namespace RouteCompute
