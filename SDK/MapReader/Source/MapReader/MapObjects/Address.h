#pragma once

#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"
#include "Root/Source/String/CString.h"

#include <cstdint>

namespace MapReader
{
// One house-number range of one side of a road: where along the road it starts (in tenths), its numbering
// scheme, and its first and last numbers, as plain numbers or as texts such as "12a".
class CAddress
{
public:
    enum ERoadSide : int
    {
        Left = 0,
        Right = 1,
    };

    // A text range: numbers 0.
    CAddress(const CObjectId& roadId, uint8_t schemeType, uint8_t position, const Root::CString& first,
             const Root::CString& last, ERoadSide side);
    // A numeric range: empty texts.
    CAddress(const CObjectId& roadId, uint8_t schemeType, uint8_t position, uint32_t first, uint32_t last,
             ERoadSide side);

    const CObjectId& GetRoadId() const { return m_roadId; }
    uint8_t GetHouseNumberType() const { return m_byType; }
    uint8_t GetHouseNumberPercent() const { return m_byPosition; }  // in tenths of the road, 0..9
    ERoadSide GetRoadSide() const { return m_side; }
    const Root::CString& GetFirstNumberStr() const { return m_strFirst; }
    const Root::CString& GetLastNumberStr() const { return m_strLast; }
    uint32_t GetFirstNumber() const { return m_nFirst; }
    uint32_t GetLastNumber() const { return m_nLast; }
    bool GetIsString() const { return !m_bNumeric; }

private:
    CObjectId m_roadId;
    uint8_t m_byType;
    uint8_t m_byPosition;
    Root::CString m_strFirst;
    Root::CString m_strLast;
    ERoadSide m_side;
    uint32_t m_nFirst;
    uint32_t m_nLast;
    bool m_bNumeric;
};
}  // namespace MapReader
