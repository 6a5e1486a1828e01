#pragma once

#include "Library/Source/Geo/LongPosition.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <vector>

namespace Online
{
// One price of a station: always with a currency and above 0.
struct CFuelPrice
{
    enum EFuelType : uint32_t
    {
        Petrol = 0,
        Diesel = 1,
        Cng = 2,
        Lpg = 3,
    };

    EFuelType m_eFuelType = Petrol;
    Root::CString m_strCurrency;
    Root::CString m_strFuelTypeName;  // the service's own name of the product
    float m_fPrice = 0.0f;
};

// One petrol station of the fuel-prices service's answer: always with an id and a valid position.
struct CPetrolStation
{
    Root::CString m_strId;
    Root::CString m_strName;
    Root::CString m_strBrand;
    Library::LONGPOSITION m_position;
    std::vector<CFuelPrice> m_prices;  // in answer order
};
}  // namespace Online
