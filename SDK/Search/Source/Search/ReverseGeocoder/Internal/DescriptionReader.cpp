/*
 * Builds the description of a found road as a chain of asynchronous reads. ReadDescription reads
 * the road's names, then its addresses; AddHouseNumbers derives the numbers of both sides from
 * them, and only if one is missing does AddAddressPoint look for the nearest address point. One
 * detail object is passed along and filled on the way, and Deliver stores it in the result at the
 * end. The chain holds the road strongly but the result weakly, so a read does not keep a dropped
 * result alive.
 */
#include "Search/Source/Search/ReverseGeocoder/Internal/DescriptionReader.h"

#include "Search/Source/Search/ReverseGeocoder/CReverseSearchDetail.h"
#include "Search/Source/Search/ReverseGeocoder/CReverseSearchResult.h"
#include "Search/Source/Search/ReverseGeocoder/SelectionRanking.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/WhenAll.h"
#include "Library/Source/Geo/Geometry.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/MapObjects/AddressPoint.h"
#include "MapReader/Source/MapReader/MapObjects/AddressPointTile.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>
#include <vector>

namespace Search
{
namespace
{
using Detail = std::shared_ptr<CReverseSearchDetail>;
using Result = std::weak_ptr<CReverseSearchResult>;
using Names = std::vector<Library::CFuture<MapReader::IName::Ptr>>;
using PointTiles = Root::Enumerator<MapReader::IAddressPointTile::Ptr>;
using Points = std::vector<Library::CFuture<MapReader::IAddressPointTile::Enumerator>>;

// The order matters only in that ReadDescription starts its reads by this table and matches the
// answers back by index; a new entry needs no other change there.
constexpr std::array<std::pair<MapReader::IName::ENameType, ReverseSearchResultType>, 4> kRoadNames = {{
    {MapReader::IName::StreetName, Street},
    {MapReader::IName::FirstFurtherName, RoadNumbers},
    {MapReader::IName::CityName, City},
    {MapReader::IName::BuiltUpAreaName, BuiltUpArea},
}};
// Half the side of the address-point box: 10 units beyond the distance of the road, at most 200 (1e-5 degree).
constexpr int32_t kPointReach = 10;
// 200 units are 0.002 degree, about 220 m from north to south and less from east to west away from
// the equator.
constexpr int32_t kMaxPointReach = 200;

// The caller gets the detail even if the result is gone; just the storing is skipped. Once stored,
// the detail is shared with readers that take no lock on it, so nothing may be filled in
// afterwards.
IReverseSearchDetail::Ptr Deliver(const Result& weak, const Detail& detail)
{
    if (const auto result = weak.lock())
        result->SetDescription(detail);
    return detail;
}

// Gives the one name to each side that has none and leaves a known number alone: left empty, right
// "12" and a point named "7" give left "7", right "12". With both sides empty, both read "7".
void FillEmptySides(CReverseSearchDetail& detail, const MapReader::IName::Ptr& name)
{
    if (!name)
        return;
    for (const ReverseSearchResultType side : {NumberLeft, NumberRight})
    {
        if (!detail.HasName(side))
            detail.SetName(side, name->ToString());
    }
}

// Goes through the points of all tiles and returns null when there are none. A tile whose read
// failed throws from GetValue, which fails the description.
MapReader::IAddressPoint::Ptr
NearestPoint(std::vector<Library::CFuture<MapReader::IAddressPointTile::Enumerator>> tiles,
             const Library::LONGPOSITION& to)
{
    MapReader::IAddressPoint::Ptr nearest;
    double best = std::numeric_limits<double>::max();
    for (auto& tile : tiles)
    {
        const MapReader::IAddressPointTile::Enumerator points = tile.GetValue();
        for (auto point = points ? points->GetNext() : nullptr; point; point = points->GetNext())
        {
            const double distance = Library::Geometry::HaversineDistance(point->GetPosition(), to);
            // Strictly less, so the first of several equally distant points is kept.
            if (distance < best)
            {
                best = distance;
                nearest = point;
            }
        }
    }
    return nearest;
}

Library::CFuture<IReverseSearchDetail::Ptr> AddAddressPoint(const Result& weak, const Detail& detail)
{
    // Kept only for this read: the continuations below hold the result weakly.
    const auto result = weak.lock();
    if (!result)
        return Library::MakeReadyFuture(IReverseSearchDetail::Ptr(detail));
    const Library::LONGPOSITION snapped = result->GetPosition();
    Library::LONGPOSITION queried = result->GetReferencedPosition();
    // The queried position stays invalid until UpdateData or SetRefPosition sets it. The snapped
    // one then stands in, the distance is 0 and the reach is the bare 10 units.
    if (!queried.IsValid())
        queried = snapped;
    const double distance = Library::Geometry::HaversineDistance(snapped, queried);
    // A distance of 35.7 gives 35 + 10 = 45, one of 500 gives 510 and is cut to 200. The inner
    // minimum comes before the cast because converting a double beyond the range of int32_t is
    // undefined.
    const int32_t reach = std::min(static_cast<int32_t>(std::min(distance, 1e6)) + kPointReach, kMaxPointReach);
    const Library::LONGRECT box(queried.lX - reach, queried.lY + reach, queried.lX + reach, queried.lY - reach);
    return result->Reader()
        .GetAddressPoints(box, MapReader::Lod::FromNew(0))
        .Then(
            [](Library::CFuture<PointTiles> found)
            {
                const PointTiles tiles = found.GetValue();
                Points reads;
                for (auto tile = tiles ? tiles->GetNext() : nullptr; tile; tile = tiles->GetNext())
                    reads.push_back(tile->GetData());
                // Waits for all tiles without blocking a thread, so the GetValue calls in
                // NearestPoint find finished reads.
                return Library::WhenAll(reads.begin(), reads.end());
            },
            Library::InlineExecutor())
        .Then(
            [queried](Library::CFuture<Points> all)
            {
                const MapReader::IAddressPoint::Ptr nearest = NearestPoint(all.GetValue(), queried);
                // Without a point an empty name goes on down the chain; FillEmptySides ignores it
                // and the description is delivered with its sides as they are.
                return nearest ? nearest->GetName() : Library::MakeReadyFuture(MapReader::IName::Ptr());
            },
            Library::InlineExecutor())
        .Then(
            [weak, detail](Library::CFuture<MapReader::IName::Ptr> name)
            {
                FillEmptySides(*detail, name.GetValue());
                return Deliver(weak, detail);
            },
            Library::InlineExecutor());
}

Library::CFuture<IReverseSearchDetail::Ptr> AddHouseNumbers(const Result& weak, const Detail& detail,
                                                            const std::shared_ptr<MapReader::IRoadExtended>& road,
                                                            const Library::LONGPOSITION& snapped,
                                                            std::vector<MapReader::CAddress> addresses)
{
    double distanceFromStart = 0.0;
    double length = 0.0;
    // Measures where along the road the snapped point lies; HouseNumbersAt needs this and the full
    // length to pick the numbers from the address ranges.
    DistanceFromStartOfRoad(*road->GetGeometry(), snapped, distanceFromStart, length);
    Root::CString left;
    Root::CString right;
    HouseNumbersAt(addresses, distanceFromStart, length, left, right);
    // A result released meanwhile gets its names only: nobody keeps the description.
    if (weak.expired())
        return Library::MakeReadyFuture(IReverseSearchDetail::Ptr(detail));
    // Stored even when empty: FillEmptySides later recognises a missing side by its empty text.
    detail->SetName(NumberLeft, left);
    detail->SetName(NumberRight, right);
    // Two known numbers end the chain here and save the read of address points; a single missing
    // side is enough to go on.
    if (!left.IsEmpty() && !right.IsEmpty())
        return Library::MakeReadyFuture(Deliver(weak, detail));
    return AddAddressPoint(weak, detail);
}
}  // namespace

// Needs a result with a road, which GetDescription checks before calling; the road is used here
// without a test.
Library::CFuture<IReverseSearchDetail::Ptr> ReadDescription(const std::shared_ptr<CReverseSearchResult>& result)
{
    const std::shared_ptr<MapReader::IRoadExtended> road = result->GetRoadData();
    // Taken at the start, so a later UpdateData does not shift the place for which the house
    // numbers are computed.
    const Library::LONGPOSITION snapped = result->GetPosition();
    const Result weak = result;
    Names names;
    for (const auto& [type, target] : kRoadNames)
        names.push_back(road->GetName(type));
    return Library::WhenAll(names.begin(), names.end())
        .Then(
            "ReverseDescription",
            [road](Library::CFuture<Names> read)
            {
                auto detail = std::make_shared<CReverseSearchDetail>();
                Names all = read.GetValue();
                for (size_t i = 0; i < kRoadNames.size(); ++i)
                {
                    // A name the map does not hold is null and leaves its text empty, whereas a
                    // failed read throws and fails the whole description, so that no partly read
                    // one is kept.
                    if (const MapReader::IName::Ptr name = all[i].GetValue())
                        detail->SetName(kRoadNames[i].second, name->ToString());
                }
                detail->SetName(CountryIso, road->GetIso().GetText());
                // The addresses are still being read at this point. Their future travels in a pair
                // with the detail, so the pool thread need not wait for it.
                return std::make_pair(detail, road->GetAddresses());
            },
            result->Pool())
        .Then(
            [weak, road,
             snapped](Library::CFuture<std::pair<Detail, Library::CFuture<std::vector<MapReader::CAddress>>>> named)
            {
                std::pair<Detail, Library::CFuture<std::vector<MapReader::CAddress>>> parts = named.GetValue();
                const Detail detail = parts.first;
                // Then unwraps a future that is returned directly but not one inside a pair, hence
                // this second step. The captured road keeps the geometry available to
                // AddHouseNumbers even if the result has been released.
                return parts.second.Then(
                    [weak, detail, road, snapped](Library::CFuture<std::vector<MapReader::CAddress>> read)
                    { return AddHouseNumbers(weak, detail, road, snapped, read.GetValue()); },
                    Library::InlineExecutor());
            },
            Library::InlineExecutor());
}
}  // namespace Search
