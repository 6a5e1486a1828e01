#pragma once

#include "Library/Source/Geo/LongPosition.h"
#include "Root/Source/String/CString.h"

#include <cstdint>

// One labelled place of the built-in country table: its code, the line on the globe along which its name is placed
// (as a rule west end first, both ends at one latitude; 1e-5 degree) and its kind. The name is centred between the
// ends and shown only while it is narrower than twice their distance on screen, so the line's length decides from
// how close the name appears.
struct CCountryIso
{
    enum EIsoType : int32_t
    {
        ItCountry = 0,  // countries, Canadian provinces and territories
        ItState = 3,    // US states and territories, and Mexico
        ItOcean = 4,    // seas and oceans: the ocean text style
    };

    // Three upper-case letters: ISO 3166-1 style for countries, "C.." Canadian provinces, "U.." US states, "O.."
    // seas (Oman's "OMN" too begins with "O").
    Root::CString m_strIso;
    Library::LONGPOSITION m_posLeft;
    Library::LONGPOSITION m_posRight;
    EIsoType m_eType = ItCountry;
};
