/*
 * Writes one address record for each road that has plainly numbered houses, and notes where each
 * record starts. EncodeAddressFile sorts the houses into two lists per road, and RangeOf reduces
 * each list to its bounds, position and scheme. Nothing here sorts by position: the houses of a
 * side must already come in their order along the road in network.houses.
 */
#include "MapBuilder/Output/AddressRanges.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace MapBuilder
{
namespace
{
constexpr uint32_t kMissingNumber = 65535;

enum EScheme : uint8_t
{
    kOneParity = 0,
    kConsecutive = 1,
    kIrregular = 2,
};

// The value of a number of digits alone that a range can hold.
std::optional<uint16_t> PlainNumber(const std::string& text)
{
    // At most five digits reach stoul, so it cannot throw; "12a" gives none and "007" gives 7.
    if (text.empty() || text.size() > 5 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const unsigned long value = std::stoul(text);
    if (value == 0 || value >= kMissingNumber)
        return std::nullopt;
    return static_cast<uint16_t>(value);
}
}  // namespace

std::optional<MapWriter::AddressRange> RangeOf(const std::vector<const House*>& side, bool left)
{
    std::vector<uint16_t> numbers;
    double start = 0;
    for (const House* house : side)
    {
        if (const std::optional<uint16_t> number = PlainNumber(house->number))
        {
            // The position is that of the first house with a plain number, not of the first house
            // of the side.
            if (numbers.empty())
                start = house->along;
            numbers.push_back(*number);
        }
    }
    if (numbers.empty())
        return std::nullopt;
    MapWriter::AddressRange range;
    range.left = left;
    range.first = numbers.front();
    range.last = numbers.back();
    // Tenths of the road: 0.37 gives 3, and 1.0 would give 10 and is held to 9.
    range.position = static_cast<uint8_t>(std::clamp(std::floor(start * 10), 0.0, 9.0));
    const bool rising = std::is_sorted(numbers.begin(), numbers.end());
    const bool falling = std::is_sorted(numbers.rbegin(), numbers.rend());
    const bool oneParity = std::all_of(numbers.begin(), numbers.end(),
                                       [&numbers](uint16_t number) { return number % 2 == numbers.front() % 2; });
    // Equal neighbours break neither order: 2, 4, 4, 8 is one parity, 1, 2, 5 consecutive and 2,
    // 8, 4 irregular. A single number counts as one parity.
    range.scheme = !rising && !falling ? kIrregular : oneParity ? kOneParity : kConsecutive;
    return range;
}

AddressFile EncodeAddressFile(const RoadNetwork& network)
{
    // Two lists a road: the left side of road r at 2r, the right side at 2r + 1.
    std::vector<std::vector<const House*>> sides(2 * network.roads.size());
    for (const House& house : network.houses)
    {
        // A house that stands alone is no house of the road it stands by.
        if (!house.alone)
            sides[2 * house.road + (house.left ? 0 : 1)].push_back(&house);
    }
    AddressFile file{{}, std::vector<uint32_t>(network.roads.size(), kNoAddressRecord)};
    for (size_t road = 0; road < network.roads.size(); ++road)
    {
        MapWriter::AddressRecord record;
        for (const bool left : {true, false})
        {
            if (std::optional<MapWriter::AddressRange> range = RangeOf(sides[2 * road + (left ? 0 : 1)], left))
                record.ranges.push_back(*range);
        }
        if (record.ranges.empty())
            continue;
        // Taken before the record is appended, so it is the record's first byte.
        file.recordOffsets[road] = static_cast<uint32_t>(file.content.size());
        MapWriter::AppendBytes(file.content, MapWriter::EncodeAddressRecord(record));
    }
    return file;
}
}  // namespace MapBuilder
