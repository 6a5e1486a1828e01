#pragma once

#include "Library/Source/Geo/LongPosition.h"
#include "Root/Source/String/CString.h"

#include <cstdint>

namespace Online
{
// One parking place of the parking service's answer.
struct CParkingData
{
    enum EPriceLevel : uint32_t
    {
        NoPriceInformation = 0,
        Free = 1,
        Priced = 2,
    };
    enum EFreeSpace : uint32_t
    {
        NoAvailabilityInformation = 0,
        Low = 1,
        Medium = 2,
        High = 3,
    };
    enum EParkType : uint32_t
    {
        Other = 0,
        CarPark = 1,
        Meter = 2,
        Private = 3,
        Street = 4,
    };

    Root::CString m_strId;  // the service's id, "#", longitude and "#", latitude: unique per place
    Root::CString m_strName;
    Root::CString m_strInformation;
    Library::LONGPOSITION m_position;
    Root::CString m_strAddress;  // the address lines joined with ", "
    Root::CString m_strPhone;
    EPriceLevel m_ePriceLevel = NoPriceInformation;
    Root::CString m_strPrice;  // "2.50EUR / 1 hour"
    Root::CString m_strImageUrl;
    EFreeSpace m_eFreeSpace = NoAvailabilityInformation;
    int32_t m_nAvailableSpaces = -1;  // -1 when the service gives no count
    EParkType m_eType = Other;
};
}  // namespace Online
