#pragma once

#include "Library/Source/Geo/LongPosition.h"
#include "MapReader/Source/MapReader/Map/ElementType.h"
#include "Root/Source/String/CString.h"

namespace Navigation
{
// The road under the vehicle as the current street analyzer names it; default-constructed, no road. The house
// numbers are given by side in the direction of travel.
class CStreetInfo
{
public:
    // The element type of the record without a road.
    static constexpr MapReader::TElementType::EType kNoElement = static_cast<MapReader::TElementType::EType>(7);

    CStreetInfo() = default;
    CStreetInfo(const Library::LONGPOSITION& position, const Root::CString& countryIso, const Root::CString& city,
                const Root::CString& roadNumber, const Root::CString& area, const Root::CString& street,
                const Root::CString& numberLeft, const Root::CString& numberRight,
                MapReader::TElementType::EType elementType)
        : m_position(position), m_strCountryIso(countryIso), m_strCity(city), m_strRoadNumber(roadNumber),
          m_strArea(area), m_strStreet(street), m_strNumberLeft(numberLeft), m_strNumberRight(numberRight),
          m_eElementType(elementType)
    {
    }

    // Every field; the texts byte for byte.
    bool operator==(const CStreetInfo& other) const = default;

    Library::LONGPOSITION m_position;  // of the fix that was geocoded
    Root::CString m_strCountryIso;     // the map's three-character code
    Root::CString m_strCity;
    Root::CString m_strRoadNumber;
    Root::CString m_strArea;
    Root::CString m_strStreet;
    Root::CString m_strNumberLeft;
    Root::CString m_strNumberRight;
    MapReader::TElementType::EType m_eElementType = kNoElement;
};
}  // namespace Navigation
