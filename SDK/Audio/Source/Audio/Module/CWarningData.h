#pragma once

#include "Audio/Source/Audio/Voice/CSoundTranslate.h"

#include "Root/Source/String/CString.h"

namespace Audio
{
// One audible warning: its kind, the quantity to speak (km/h, metres or seconds by kind), a free text and two
// parameters by kind (-1 where the kind has none): the radar type of a speed camera; for a dangerous turn its
// direction (0 left, 1 right) and its class (0 easy .. 3 sharp); 1 for a traffic delay of zero.
struct CWarningData
{
    using ESoundWarn = Audio::ESoundWarn;

    CWarningData(ESoundWarn type, double value, const Root::CString& text, int param1, int param2)
        : m_eType(type), m_dValue(value), m_strText(text), m_nParam1(param1), m_nParam2(param2)
    {
    }

    ESoundWarn m_eType;
    double m_dValue;
    Root::CString m_strText;
    int32_t m_nParam1;
    int32_t m_nParam2;
};
}  // namespace Audio
