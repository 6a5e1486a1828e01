#pragma once

#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongPosition.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <map>
#include <vector>

// An itinerary saved by an older generation of the system: legs, each with its ends and its own compute
// settings. Only what the import into a route computation reads is kept.
namespace Library::LegacyItf
{
struct ItfRouteComuteSettings
{
    int32_t mComputeType = 0;     // 1 shortest, 2 fastest, 3 economic
    int32_t mVehicle = 0;         // 0 to 8, see the import
    int32_t mRouteUserInput = 1;  // 1 for none
    bool mAvoidUTurns = false;
    bool mIgnoreOneWays = false;
    bool mIgnoreProhibited = false;
};

struct CountryAvoid
{
    int32_t kind = 0;  // one Routing::CAvoids::ECountryAvoid
};

struct ItfGraphElement
{
    uint32_t roadOffset = 0;
};

struct ItfLeg
{
    // Each end is the sum of its two positions, which must stay within LONGPOSITION (the reader sees to it).
    LONGPOSITION start[2]{{0, 0}, {0, 0}};
    LONGPOSITION end[2]{{0, 0}, {0, 0}};
    ItfRouteComuteSettings settings;
    bool avoidFerries = false;
    bool avoidTollRoads = false;
    bool avoidMotorways = false;
    bool avoidSpecialAreas = false;
    bool avoidUnpavedRoads = false;
    std::map<CIso, CountryAvoid> countryAvoids;
    std::vector<ItfGraphElement> roadAvoids;

    LONGPOSITION Start() const { return start[0] + start[1]; }
    LONGPOSITION End() const { return end[0] + end[1]; }
};

struct Itf
{
    std::vector<ItfLeg> legs;
};

// The itinerary of a JSON document:
//
//   {"legs": [{"start": [{"lX": 742000, "lY": 4374000}, {"lX": 0, "lY": 0}], "end": [...],
//              "computeType": 2, "vehicle": 0, "routeUserInput": 1, "avoidUTurns": false, "ignoreOneWays": false,
//              "ignoreProhibited": false, "avoidFerries": false, "avoidTollRoads": false, "avoidMotorways": false,
//              "avoidSpecialAreas": false, "avoidUnpavedRoads": false, "countryAvoids": {"aut": 1},
//              "roadAvoids": [4711]}]}
//
// Every leg needs its two ends of two positions each; the rest may be left out. False, leaving itf as it was, for
// a document that is no such itinerary.
bool ReadItf(const Root::CString& text, Itf& itf);
}  // namespace Library::LegacyItf
