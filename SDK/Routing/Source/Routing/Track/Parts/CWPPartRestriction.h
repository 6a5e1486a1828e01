#pragma once

#include "Root/Source/String/CString.h"

#include <cstddef>
#include <cstdint>

namespace Routing
{
// One restriction kind on a route part, with the text key its summary shows.
class CWPPartRestriction
{
public:
    enum ERestType : int32_t
    {
        none = 0,
        ferries = 1,
        tolls = 2,
        highways = 4,
        restricted = 8,
        specialarea = 16,
        unpaved = 32,
        country = 64,
        roadblock = 128,
        useavoid = 256,
    };

    // The empty text for a value that is no single kind.
    static Root::CString ToString(ERestType type);
    // Case-sensitive; none for any other text.
    static ERestType FromString(const Root::CString& text);

    Root::CString m_strText;
    ERestType m_eType = none;
};

// A run of elements of one restriction kind along a route.
class CWPPartRestrictionEx : public CWPPartRestriction
{
public:
    static constexpr size_t kNoIndex = ~size_t(0);

    // Where it begins and of a kind.
    bool IsValid() const { return m_nPartIndex != kNoIndex && m_nElementIndex != kNoIndex && m_eType != none; }
    // Text and kind stay.
    void Reset();

    double m_dLength = 0.0;             // metres
    double m_dDuration = 0.0;           // seconds
    double m_dPartStartTime = 0.0;      // seconds from the route start to the part where the run begins
    double m_dPartStartDistance = 0.0;  // metres, the same
    size_t m_nPartIndex = kNoIndex;
    size_t m_nElementIndex = kNoIndex;
    size_t m_nElementCount = 0;
};
}  // namespace Routing
