/*
 * Compares the house numbers that the engine reads from the built map with those worked out again
 * from the build's own data. The ranges are checked road by road, both sides turned into the same
 * text by Describe and compared as lists. The address points are checked as a tally: the houses
 * expected are counted first, the points read are struck off, and what remains is reported. Both
 * checks run through the shared Verification, which supplies the network and the reader and takes
 * the failures.
 */
#include "MapBuilder/Verify/AddressChecks.h"

#include "MapBuilder/Output/AddressRanges.h"
#include "MapBuilder/Output/SearchIndexFile.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/MapObjects/Address.h"
#include "MapReader/Source/MapReader/MapObjects/AddressPointTile.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace MapBuilder
{
namespace
{
// "left 2 to 20 (scheme 0, from tenth 3)"
std::string Describe(bool left, uint32_t first, uint32_t last, uint32_t scheme, uint32_t position)
{
    return std::string(left ? "left " : "right ") + std::to_string(first) + " to " + std::to_string(last) +
           " (scheme " + std::to_string(scheme) + ", from tenth " + std::to_string(position) + ")";
}

// Gives at most one range per side, the left before the right. CheckRanges compares lists in
// order, so this order has to match the one in which the road's addresses are read. A side for
// which RangeOf gives nothing adds no entry.
std::vector<std::string> Expected(const std::vector<const House*>& left, const std::vector<const House*>& right)
{
    std::vector<std::string> ranges;
    for (const auto& [houses, isLeft] : {std::make_pair(&left, true), std::make_pair(&right, false)})
    {
        if (const std::optional<MapWriter::AddressRange> range = RangeOf(*houses, isLeft))
            ranges.push_back(Describe(isLeft, range->first, range->last, range->scheme, range->position));
    }
    return ranges;
}

void CheckRanges(Verification& verification)
{
    // By road, its houses of each side in their order along it, as the build groups them.
    std::map<uint32_t, std::pair<std::vector<const House*>, std::vector<const House*>>> sides;
    for (const House& house : verification.network.houses)
    {
        // Houses marked alone take no part in a range. The others keep their order in
        // network.houses within each side, and a road enters the map only once it has such a
        // house.
        if (!house.alone)
            (house.left ? sides[house.road].first : sides[house.road].second).push_back(&house);
    }
    for (const auto& entry : sides)
    {
        const uint32_t road = entry.first;
        const std::vector<std::string> expected = Expected(entry.second.first, entry.second.second);
        verification.Run(
            "the address ranges of " + verification.Describe(road),
            [&]
            {
                const MapReader::IRoadExtended::Ptr read = verification.ReadRoad(road);
                if (!read)
                    return;
                std::vector<std::string> ranges;
                for (const MapReader::CAddress& address : Take(read->GetAddresses()))
                    ranges.push_back(Describe(address.GetRoadSide() == MapReader::CAddress::Left,
                                              address.GetFirstNumber(), address.GetLastNumber(),
                                              address.GetHouseNumberType(), address.GetHouseNumberPercent()));
                // Compares the whole lists, so a missing, additional or reordered range fails just
                // as a wrong number, scheme or position does.
                if (ranges != expected)
                {
                    std::string text;
                    for (const std::string& range : ranges)
                        text += (text.empty() ? "" : "; ") + range;
                    verification.Fail("the address ranges of " + verification.Describe(road) + " read back as \"" +
                                      text + "\", not as the houses along it give them");
                }
            });
    }
}

void CheckPoints(Verification& verification)
{
    // Every house of a street of the index, by position and number, as many times as the build has it.
    std::map<std::pair<int64_t, std::string>, int> missing;
    // Packs a position into one key, x in the upper 32 bits and y in the lower. The cast to
    // unsigned keeps a negative y from spreading its sign over x: x = 1, y = -1 gives
    // 0x00000001FFFFFFFF.
    const auto key = [](int32_t x, int32_t y) { return (int64_t{x} << 32) | uint32_t(y); };
    // Built anew from the data of the build to learn which houses belong to a street; houses that
    // no street lists are not expected as points.
    const SearchIndexContent index =
        BuildSearchIndex(verification.network, verification.centres, verification.pois, verification.map, {});
    for (const StreetPlaces& street : index.streetPlaces)
    {
        for (const uint32_t house : street.houses)
        {
            const House& data = verification.network.houses[house];
            ++missing[{key(data.position.x, data.position.y), data.number}];
        }
    }
    if (missing.empty())
        return;
    const MapWriter::Bounds& box = verification.map.box;
    const auto tiles = Take(verification.reader.GetAddressPoints(
        Library::LONGRECT(box.left, box.top, box.right, box.bottom), MapReader::Lod::FromNew(0)));
    // Without an enumerator the loop does not run, so the houses stay in the tally and are
    // reported as missing.
    for (auto tile = tiles ? tiles->GetNext() : nullptr; tile; tile = tiles->GetNext())
    {
        const MapReader::IAddressPointTile::Enumerator points = Take(tile->GetData());
        for (auto point = points ? points->GetNext() : nullptr; point; point = points->GetNext())
        {
            const MapReader::IName::Ptr name = Take(point->GetName());
            const Library::LONGPOSITION& at = point->GetPosition();
            const auto found = missing.find({key(at.lX, at.lY), name ? name->ToString().GetBuffer() : ""});
            // Each matching point strikes off one house. Two houses with the same number at the
            // same position start at 2 and need two points before the entry goes. A point that
            // matches no entry is passed over.
            if (found != missing.end() && --found->second == 0)
                missing.erase(found);
        }
    }
    // Takes the key apart again: the shift brings back x with its sign, and the cast of the lower
    // half to a signed number brings back y, so 0xFFFFFFFF is printed as -1.
    for (const auto& [house, count] : missing)
        verification.Fail("the house number " + house.second + " at " + std::to_string(house.first >> 32) + ", " +
                          std::to_string(static_cast<int32_t>(house.first & 0xFFFFFFFF)) +
                          " is no address point of the map (" + std::to_string(count) + " missing)");
}
}  // namespace

void CheckAddresses(Verification& verification)
{
    CheckRanges(verification);
    // The points are one check for the whole map, while CheckRanges registers one for each road
    // with houses along it.
    verification.Run("the address points", [&] { CheckPoints(verification); });
}
}  // namespace MapBuilder
