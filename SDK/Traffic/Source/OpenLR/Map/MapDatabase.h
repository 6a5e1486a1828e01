#pragma once

#include "Library/Source/Async/CFutureFwd.h"
#include "Traffic/Source/OpenLR/Map/OpenLRLine.h"

#include <memory>
#include <vector>

namespace Library
{
class IExecutor;
}
namespace MapReader
{
class CRoadFerryAttribute;
class ISDKMapReader;
}  // namespace MapReader

namespace OpenLR
{
// The map's roads as the OpenLR network: the road class and form of way of a road, and the lines that continue a
// line through the routing graph. Steps after a read still on its way run on the given pool; after a read that
// has already completed, on the spot.
class MapDatabase : public std::enable_shared_from_this<MapDatabase>
{
public:
    MapDatabase(MapReader::ISDKMapReader& reader, Library::IExecutor& pool) : m_reader(reader), m_pool(pool) {}

    // Road class 0 to 4 as FRC0 to FRC4, any other FRC3.
    static CFunctionalRoadClass ResolveFRC(const MapReader::CRoadFerryAttribute& attributes);
    static CFormOfWay ResolveFOW(const MapReader::CRoadFerryAttribute& attributes);

    // The lines that can be entered at the line's end node, the line's own road left out; empty at once for a road
    // without map or graph node. With the filter, minor roads are left out. A failed map read fails the result.
    Library::CFuture<std::vector<CAbstractOpenLRLine::Ptr>> GetNextLines(const CAbstractOpenLRLine& line,
                                                                         bool minorRoadFilter) const;

private:
    MapReader::ISDKMapReader& m_reader;
    Library::IExecutor& m_pool;
};
}  // namespace OpenLR
