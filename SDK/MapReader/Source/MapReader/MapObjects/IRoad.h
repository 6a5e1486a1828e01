#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongPositionXYZ.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/Lod.h"
#include "MapReader/Source/MapReader/Map/ElementType.h"
#include "MapReader/Source/MapReader/Map/RoadFerryAttribute.h"
#include "MapReader/Source/MapReader/MapObjects/Address.h"
#include "MapReader/Source/MapReader/MapObjects/Name.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"
#include "MapReader/Source/MapReader/MapObjects/RoadConditions.h"
#include "MapReader/Source/MapReader/MapObjects/SignPost.h"
#include "MapReader/Source/MapReader/MapObjects/LanesConectivity.h"
#include "MapReader/Source/MapReader/MapObjects/LanesDirections.h"
#include "Root/Source/Containers/IEnumerator.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace MapReader
{
class ILogisticInfo;

// Road-type flags, one bit a kind of road, in the order of the map view's road types.
enum ERoadType : uint16_t
{
    Motorway = 1,
    MainRoad = 2,
    MajorRoad = 4,
    SecondaryRoad = 8,
    LocalConnectingRoad = 16,
    LocalRoadHighImportance = 32,
    LocalRoad = 64,
    LocalRoadMinorImportance = 128,
    OtherRoad = 256,
    FerryRoad = 512,
    RailwayRoad = 1024,
};

enum ERoadDirection : uint8_t
{
    NoDirection = 0,  // not a road
    AlongGeometry = 1,
    AgainstGeometry = 2,
    BothWays = 3,
    Closed = 4,
};

// The name offsets a road tile hands to each of its roads; -1 for none.
struct CityNameOffsets
{
    int32_t m_nCity = -1;
    int32_t m_nBuiltUpArea = -1;
};

using RoadGeometry = std::vector<Library::LONGPOSITION>;

// A road, ferry or railway element as routing, matching and the map view see it: identity, geometry and
// attributes. Shared and immutable.
class IRoadSimple
{
public:
    using Ptr = std::shared_ptr<IRoadSimple>;

    virtual ~IRoadSimple() = default;

    // The road's offset, taken from its id.
    virtual uint32_t GetOldId() const = 0;
    virtual const Library::CIso& GetIso() const = 0;
    virtual const CObjectId& GetId() const = 0;
    virtual const Library::LONGRECT& GetArea() const = 0;
    virtual const Lod& GetLod() const = 0;
    // Shared with every holder of the road: never changed.
    virtual std::shared_ptr<const RoadGeometry> GetGeometry() const = 0;
    virtual TElementType::EType GetElementType() const = 0;
    virtual ERoadType GetRoadType() const = 0;
    virtual uint8_t GetZLast() const = 0;
    virtual uint8_t GetZFirst() const = 0;
    virtual ERoadDirection GetDirectionOfTraffic() const = 0;
    // Minutes from UTC.
    virtual double GetTimeZone() const = 0;
    virtual bool UseDST() const = 0;
    virtual uint32_t GetFromPointOffset() const = 0;
    virtual uint32_t GetToPointOffset() const = 0;
    virtual Library::LONGPOSITION_XYZ GetXYZFirstPosition() const = 0;
    virtual Library::LONGPOSITION_XYZ GetXYZLastPosition() const = 0;
    virtual const CRoadFerryAttribute& GetAttribute() const = 0;
    virtual const int32_t& GetComplexOffset() const = 0;
    // Metres along the geometry; 0 for fewer than two points.
    virtual double GetRoadLength() const = 0;
    // The forward index when forward is set, else the backward one; -1 for none.
    virtual int32_t GetSpeedProfileIndex(bool forward) const = 0;
};

// A road with its side data: addresses and the offsets of its names, lanes, signs and restrictions.
class IRoadExtended : public IRoadSimple
{
public:
    using Ptr = std::shared_ptr<IRoadExtended>;

    // km/h by speed category (attribute 1): 131, 115, 95, 80, 60, 40, 20, 8.
    static const std::array<uint8_t, 8>& SpeedLevels();

    // A ready empty list for a road without addresses.
    virtual Library::CFuture<std::vector<CAddress>> GetAddresses() const = 0;
    // A reversed copy: the road's own geometry is shared with other threads and stays as it is.
    virtual std::shared_ptr<const RoadGeometry> ReverseGeometry() const = 0;
    virtual uint32_t GetLogisticOffset() const = 0;

    // The name of a type; the empty name for a type the road does not carry. Fails with MapReader::no_map while
    // the road's map is not loaded.
    virtual Library::CFuture<IName::Ptr> GetName(IName::ENameType type) const = 0;
    // The id of the name record of a type (offset -1 when the road has none); the empty id of the name kind for a
    // type above 7 or while the map is not loaded.
    virtual CObjectId GetNameId(IName::ENameType type) const = 0;
    // The ids of the road's street names and of its first further name, those it has, in record order.
    virtual std::vector<CObjectId> GetStreetNames() const = 0;

    // The direction at time (engine seconds): the first time-dependent direction that holds in the road's local
    // time (its zone, and the map's daylight saving where the road keeps it), whatever the host's zone; else the
    // static one (none for ferries and railways). Time 0 reads no time-dependent entry.
    virtual Library::CFuture<ERoadDirection> GetRoadDirection(std::chrono::seconds time) const = 0;
    // The conditional limits that hold in the road's local time, time shifted by offsetMinutes (plus the map's
    // daylight-saving shift when useDst and it applies), whatever the host's zone; ordered by condition. Fails with
    // MapReader::no_map without the map, and with the error of a failed name read.
    virtual Library::CFuture<std::vector<ConditionSpeed>> GetSpeedRestrictionInTime(uint32_t time, bool useDst,
                                                                                   double offsetMinutes) const = 0;
    // The truck restrictions of the road's logistics record; a ready empty pointer for a road without one.
    virtual Library::CFuture<std::shared_ptr<ILogisticInfo>> GetLogisticInfo() const = 0;
    // The signposts at the road's end, in record order; a ready empty pointer for a road without signposts or
    // while its map is not loaded.
    virtual Library::CFuture<std::unique_ptr<Root::IEnumerator<ISignPost::Ptr>>> GetSigns() const = 0;
    // The road's lanes with their directions, and its lane connections into the roads of its junctions; a ready
    // empty pair for a road without a lane record, while its map is not loaded or when the map has no file for it.
    virtual Library::CFuture<std::pair<CLanesDirections, CLanesConectivity>> GetLanes() const = 0;
};
}  // namespace MapReader
