#pragma once

#include "MapReader/Source/MapReader/Graph/SharedGraphReader.h"
#include "MapReader/Source/MapReader/MapManagerImpl/Internal/MapManagerImpl.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "Routing/Source/Routing/Common/MapAccess/RoutingMaps.h"

#include <memory>

namespace MorvaTest
{
// What routing reads, over a running map manager of the test's own.
//
//   RouteCompute::MapReaderServiceProvider provider(MorvaTest::RoutingMapsOf(m_manager));
inline RouteCompute::RoutingMaps RoutingMapsOf(const std::shared_ptr<MapReader::MapManagerImpl>& manager)
{
    return RouteCompute::RoutingMaps{manager->Facade(), *manager, MapReader::SharedGraphReader(), manager};
}
}  // namespace MorvaTest
