#include "Navigation/Source/Instructions/SpokenLength.h"

#include "Audio/Source/Audio/Instructions/CInstructionData.h"
#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"

#include "Root/Source/String/CString.h"

#include <cstddef>

namespace Navigation
{
namespace
{
using Audio::CInstructionData;
using Routing::CJunctionBaseData;

// Characters of the words each part is said in ("after 200 metres "), and the pace they are said at.
constexpr size_t kPrefix = 11;    // "Attention, "
constexpr size_t kDistance = 17;  // "after 200 metres "
constexpr size_t kThen = 17;      // "then immediately "
constexpr size_t kOnto = 6;       // "onto " before a road's name
constexpr size_t kTowards = 9;    // "towards " before a signpost's text
constexpr size_t kLanes = 25;     // "take the left lane then "
constexpr size_t kRoadNumber = 15;
constexpr double kSecondsPerCharacter = 0.068;
constexpr double kPauses = 0.3;

// Characters of a name as long as the voice takes to say it: a letter of a script other than Latin three, read in
// a language of the voice's own and more slowly (an English voice's Cyrillic names measured at about three times).
size_t NameCharacters(const Root::CString& name)
{
    size_t characters = 0;
    for (const char32_t c : name)
        characters += (c >= 0x0370 && c < 0x2000) || c >= 0x2E80 ? 3 : 1;
    return characters;
}

// The junction's own words: "turn left", "at the roundabout take the second exit", "take the second right".
size_t JunctionWords(const Routing::CJunctionEntry& junction, int leftStreets, int rightStreets)
{
    switch (junction.info)
    {
    case CJunctionBaseData::JIRoundaboutenter:
    case CJunctionBaseData::JIRoundaboutexit:
    case CJunctionBaseData::JIRoundaboutInExit:
        return 38;
    case CJunctionBaseData::JIExit:
        return 26 + junction.exitNumber.GetLength();
    case CJunctionBaseData::JIFerry:
        return 14;
    case CJunctionBaseData::JIMotorway:
        return 17;
    default:
        break;
    }
    const bool secondStreet = (leftStreets == 1 || leftStreets == 2 || rightStreets == 1 || rightStreets == 2);
    switch (junction.type)
    {
    case CJunctionBaseData::JTEnd:
        return 33;
    case CJunctionBaseData::JTStraight:
        return 14;
    case CJunctionBaseData::JTUTurnleft:
    case CJunctionBaseData::JTUTurnright:
        return 26;
    case CJunctionBaseData::JTSharpleft:
    case CJunctionBaseData::JTSharpright:
        return secondStreet ? 21 : 16;
    default:
        return secondStreet ? 21 : 12;
    }
}

size_t NameWords(const Routing::CJunctionEntry& junction)
{
    return junction.nextRoad.IsEmpty() ? 0 : kOnto + NameCharacters(junction.nextRoad);
}

size_t ManoeuvreWords(const CInstructionData& data)
{
    size_t characters = 0;
    if (data.m_pJunction)
        characters += JunctionWords(*data.m_pJunction, data.m_nLeftStreetCount, data.m_nRightStreetCount);
    if (data.m_pNextJunction)
        characters +=
            kThen + JunctionWords(*data.m_pNextJunction, data.m_nNextLeftStreetCount, data.m_nNextRightStreetCount);
    return characters;
}

double SecondsOf(size_t characters)
{
    return kPauses + kSecondsPerCharacter * double(characters);
}
}  // namespace

double ManoeuvreSeconds(const CInstructionData& data)
{
    return SecondsOf(kPrefix + ManoeuvreWords(data));
}

double SpokenSeconds(const CInstructionData& data)
{
    size_t characters = kPrefix;
    const Routing::CJunctionEntry* junction = data.m_pJunction;
    switch (data.m_eSoundFlag)
    {
    case CInstructionData::SoundFlagStart:
        characters += 30;
        break;  // "continue along the road west"
    case CInstructionData::SoundFlagFollow:
        characters += 40;
        break;  // "follow the road for 3 kilometres"
    case CInstructionData::SoundFlagFrontier:
        characters += 30;
        break;  // "you are approaching a border"
    case CInstructionData::SoundFlagEarly:
    case CInstructionData::SoundFlagPrepare:
    case CInstructionData::SoundFlagApproaching:
    {
        const bool approach = data.m_eSoundFlag == CInstructionData::SoundFlagApproaching;
        characters += ManoeuvreWords(data);
        // Short: an approach as "now ..."; the others without distance, names and lanes.
        if (data.m_bShort)
        {
            characters += approach ? 4 : 0;
            break;
        }
        if (!approach)
            characters += kDistance;
        if (junction)
            characters += NameWords(*junction);
        if (data.m_lanes.m_nLanesCount > 0 && !approach)
            characters += kLanes;
        if (!data.m_vecSignposts.empty())
            characters += kTowards + NameCharacters(data.m_vecSignposts.front().m_strText);
        if (!data.m_vecSignpostRoadNumbers.empty())
            characters += kRoadNumber;
        break;
    }
    default:
        return 0.0;
    }
    return SecondsOf(characters);
}
}  // namespace Navigation
