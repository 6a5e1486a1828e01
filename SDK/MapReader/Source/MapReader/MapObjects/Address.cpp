/*
 * Builds a house-number range in one of two forms: the argument types pick the form and m_bNumeric
 * records it. Ask GetIsString first, since a text range answers 0 from the number getters.
 */
#include "MapReader/Source/MapReader/MapObjects/Address.h"

namespace MapReader
{
CAddress::CAddress(const CObjectId& roadId, uint8_t schemeType, uint8_t position, const Root::CString& first,
                   const Root::CString& last, ERoadSide side)
    : m_roadId(roadId), m_byType(schemeType), m_byPosition(position), m_strFirst(first), m_strLast(last), m_side(side),
      m_nFirst(0), m_nLast(0), m_bNumeric(false)
{
}

CAddress::CAddress(const CObjectId& roadId, uint8_t schemeType, uint8_t position, uint32_t first, uint32_t last,
                   ERoadSide side)
    : m_roadId(roadId), m_byType(schemeType), m_byPosition(position), m_side(side), m_nFirst(first), m_nLast(last),
      m_bNumeric(true)
{
}
}  // namespace MapReader
