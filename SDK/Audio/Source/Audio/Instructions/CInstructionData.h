#pragma once

#include "Routing/Source/Routing/Common/Settings/RoutingEnums.h"

#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/Heading.h"
#include "Library/Source/Geo/LongPosition.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Routing
{
class CJunctionEntry;
class IRoute;
}  // namespace Routing

namespace Audio
{
// Lanes to take at a junction; a lane count of 0 means no lane advice.
struct VoiceLanesInfo
{
    VoiceLanesInfo() = default;
    VoiceLanesInfo(int lanesCount, int lanesToTake, int lanesOnLeft)
        : m_nLanesCount(lanesCount), m_nLanesToTake(lanesToTake), m_nLanesOnLeft(lanesOnLeft)
    {
    }
    bool operator==(const VoiceLanesInfo&) const = default;

    int32_t m_nLanesCount = 0;
    int32_t m_nLanesToTake = 0;  // adjacent lanes that lead on along the route
    int32_t m_nLanesOnLeft = 0;  // lanes left of those
};

// A destination text of a signpost, with its phonetic form (empty when the map has none).
struct VoiceSingpostInfo
{
    VoiceSingpostInfo(const Root::CString& text, const Root::CString& phoneme, const Root::CString& language,
                      const Library::CIso& iso)
        : m_strText(text), m_strPhoneme(phoneme), m_strLanguage(language), m_iso(iso)
    {
    }
    bool operator==(const VoiceSingpostInfo&) const = default;

    Root::CString m_strText;
    Root::CString m_strPhoneme;
    Root::CString m_strLanguage;
    Library::CIso m_iso;
};

// One announcement from navigation to the audio module: its phase, the junction and the one that follows closely,
// distances, lanes, signposts and the vehicle's situation. Navigation publishes a record only when it differs from
// the last, so equality is part of the contract: the junctions compare by identity, distances nearly.
//
// The junctions belong to their route, which m_pRoute keeps alive for as long as the record lives: a recompute
// that replaces the route does not leave the record pointing into freed memory.
class CInstructionData
{
public:
    enum ESoundFlag : int32_t
    {
        SoundFlagNone = 0,
        SoundFlagPrepare = 1,
        SoundFlagApproaching = 2,
        SoundFlagEarly = 8,
        SoundFlagFollow = 16,
        SoundFlagFrontier = 32,
        SoundFlagStart = 64,
    };

    bool operator==(const CInstructionData& other) const;
    bool operator!=(const CInstructionData& other) const { return !(*this == other); }

    ESoundFlag m_eSoundFlag = SoundFlagNone;
    Routing::ERouteVehicle m_eVehicle = Routing::CarBasic;
    const Routing::CJunctionEntry* m_pJunction = nullptr;
    int32_t m_nLeftStreetCount = -1;  // 1: the turn is the second street on the left, 2 the third; -1 unknown
    int32_t m_nRightStreetCount = -1;
    double m_dLeftStreetDistance = 0;  // metres
    double m_dRightStreetDistance = 0;
    const Routing::CJunctionEntry* m_pNextJunction = nullptr;
    double m_dJunctionDistance = 0;  // metres to m_pJunction; in the follow phase, to follow the road
    double m_dNextJunctionDistance = 0;
    double m_dJunctionsGap = 0;  // metres between the two junctions
    int32_t m_nNextLeftStreetCount = -1;
    int32_t m_nNextRightStreetCount = -1;
    std::vector<Root::CString> m_vecSignpostRoadNumbers;
    std::vector<VoiceSingpostInfo> m_vecSignposts;
    VoiceLanesInfo m_lanes;
    double m_dSpeed = 0;  // km/h
    Library::LONGPOSITION m_gpsPosition;
    Library::LONGPOSITION m_roadPosition;
    bool m_bNoSignal = false;
    Library::Heading m_vehicleHeading = Library::Heading::Invalid;
    Library::Heading m_routeHeading = Library::Heading::Invalid;
    double m_dAccuracy = 0;  // metres
    // Said short, the time too short for the whole sentence: the manoeuvres' words alone, no distance, names or
    // lanes; an approach as "Now turn right".
    bool m_bShort = false;
    // The owner of the junctions; not compared.
    std::shared_ptr<const Routing::IRoute> m_pRoute;
};
}  // namespace Audio
