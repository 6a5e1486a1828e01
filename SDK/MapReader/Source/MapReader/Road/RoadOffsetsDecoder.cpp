/*
 * Turns the tagged words of one side-data record into the entries of RoadFerryOffsets.
 * DecodeRoadOffsets splits each word into tag and value and hands them to Apply, which fills the
 * next free entry of a range, replaces a fixed entry or shifts entries already stored. Words take
 * effect one by one, so a base reaches just the entries set before it, which is why the order of
 * tags matters.
 */
#include "MapReader/Source/MapReader/Road/RoadOffsetsDecoder.h"

#include "Library/Source/File/IStream.h"

#include <algorithm>
#include <cstdint>

namespace MapReader::RoadReader
{
namespace
{
using Entry = RoadFerryOffsets::EEntry;

enum ETag : uint32_t
{
    StreetName = 0,
    FurtherName = 1,
    LaneAssist = 2,
    Signposts = 3,
    LanesConnectivity = 4,
    LanesInformation = 5,
    Logistic = 6,
    SpeedRestriction = 7,
    DirectionInTime = 8,
    Base = 11,
};

bool IsSet(uint32_t entry)
{
    return entry != RoadFerryOffsets::kUnset;
}

// The value goes into the first unset entry of [first, last]; dropped when all are set.
void FillFirstUnset(RoadFerryOffsets& offsets, int first, int last, uint32_t value)
{
    const auto begin = offsets.m_arrEntries.begin() + first;
    const auto end = offsets.m_arrEntries.begin() + last + 1;
    const auto unset = std::find(begin, end, RoadFerryOffsets::kUnset);
    if (unset != end)
    {
        *unset = value;
    }
}

// A base lets offsets pass the 28-bit limit of a value: 0x0FFFFFFF plus a base of 0x100 gives
// 0x100000FF. Entries 12 to 24 are left as they are.
void AddBase(RoadFerryOffsets& offsets, uint32_t base)
{
    for (int entry = Entry::FirstStreetName; entry <= Entry::LastStreetName && IsSet(offsets.m_arrEntries[entry]);
         ++entry)
    {
        offsets.m_arrEntries[entry] += base;
    }
    for (int entry = Entry::FirstFurtherName; entry <= Entry::LanesInformation; ++entry)
    {
        // An unset entry must be skipped, or the sum would turn the all-ones mark into a plausible
        // offset.
        if (IsSet(offsets.m_arrEntries[entry]))
        {
            offsets.m_arrEntries[entry] += base;
        }
    }
}

void Apply(RoadFerryOffsets& offsets, uint32_t tag, uint32_t value)
{
    switch (tag)
    {
    case StreetName:
        FillFirstUnset(offsets, Entry::FirstStreetName, Entry::LastStreetName, value);
        break;
    case FurtherName:
        offsets.m_arrEntries[IsSet(offsets.m_arrEntries[Entry::FirstFurtherName]) ? Entry::SecondFurtherName
                                                                                   : Entry::FirstFurtherName] = value;
        break;
    case LaneAssist:
    case Signposts:
    case LanesConnectivity:
    case LanesInformation:
    case Logistic:
        // The two LaneAssist names differ: Entry::LaneAssist is 8, the bare one is tag 2. Tag 4
        // thus lands in entry 8 + (4 - 2) = 10.
        offsets.m_arrEntries[Entry::LaneAssist + (tag - LaneAssist)] = value;
        break;
    case SpeedRestriction:
        FillFirstUnset(offsets, Entry::FirstSpeedRestriction, Entry::LastSpeedRestriction, value);
        break;
    case DirectionInTime:
        FillFirstUnset(offsets, Entry::FirstDirectionInTime, Entry::LastDirectionInTime, value);
        break;
    case Base:
        AddBase(offsets, value);
        break;
    default:
        break;
    }
}
}  // namespace

RoadFerryOffsets DecodeRoadOffsets(const unsigned char* data, size_t length)
{
    RoadFerryOffsets offsets;
    Library::IStream<unsigned char> words(data, length);
    // Starting at 0 lets the first word have any tag. Equal tags pass the order test too, so
    // repeated words can fill a range.
    uint32_t previousTag = 0;
    while (words.GetRemaining() >= sizeof(uint32_t))
    {
        const auto word = words.Read<uint32_t>();
        const uint32_t tag = word >> 28;
        if (word == 0 || tag < previousTag)
        {
            break;
        }
        Apply(offsets, tag, word & 0x0FFFFFFF);
        previousTag = tag;
    }
    // Set for an empty record as well, which keeps "read, but nothing there" distinct from "not
    // read yet".
    offsets.m_bLoaded = true;
    return offsets;
}
}  // namespace MapReader::RoadReader
