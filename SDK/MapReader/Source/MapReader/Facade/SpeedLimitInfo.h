#pragma once

#include "Library/Source/Codes/CIso.h"

#include <cstdint>
#include <cstring>
#include <map>

namespace MapReader
{
// A country's legal speed limits, as the truck rules of route planning read them. Limits are in the unit that
// bMph names; weights in the units the vehicle profile gives them.
struct CSpeedLimitInfo
{
    bool bPresent = false;
    bool bMph = false;             // the limits are in miles per hour
    bool bMapMph = false;          // the map's speeds are in miles per hour
    bool bMotorwayByRoadClass = false;
    int32_t nCarMotorway = 0;
    int32_t nCarOther = 0;
    int32_t nBuiltUp = 0;
    int32_t nBuiltUpMotorwayLight = 0;
    int32_t nMotorwayLight = 0;
    int32_t nOtherLight = 0;
    int32_t nMotorwayHeavy = 0;
    int32_t nOtherHeavy = 0;
    int32_t nBuiltUpMotorwayHeavy = 0;
    uint32_t nTruckTollWeightThreshold = 0;
    int32_t nCamperMotorway = 0;
    float fWeightThresholdTonnes = 0.0f;
};

// Codes in the order of their texts, so that every distinct code has its own entry.
struct IsoTextOrder
{
    bool operator()(const Library::CIso& a, const Library::CIso& b) const
    {
        return std::strcmp(a.GetText(), b.GetText()) < 0;
    }
};

using SpeedLimitTable = std::map<Library::CIso, CSpeedLimitInfo, IsoTextOrder>;
}  // namespace MapReader
