#pragma once

#include "Library/Source/Math/Speed.h"
#include "Root/Source/String/CString.h"

#include <cstdint>

namespace MapReader
{
// A direction of traffic that holds during a time domain: code 0 both ways, 1 along the geometry, 2 against it,
// 3 closed.
struct DirInTime
{
    int8_t m_nDirection = 0;
    Root::CString m_timeDomain;
};

// A speed limit that holds under a condition: a plain time domain, or a fuzzy domain (FirstFuzzyDomain + k).
struct ConditionSpeed
{
    enum ECondition : uint32_t
    {
        TimeDomain = 1,
        FirstFuzzyDomain = 2,
        LastFuzzyDomain = FirstFuzzyDomain + 45,
    };

    ECondition m_eCondition = TimeDomain;
    Library::SpeedT<double> m_speed{0.0};
};
}  // namespace MapReader
