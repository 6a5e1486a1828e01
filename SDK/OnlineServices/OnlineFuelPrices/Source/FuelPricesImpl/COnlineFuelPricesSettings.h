#pragma once

#include "Root/Source/Base/CBaseObject.h"
#include "Root/Source/String/CString.h"

#include <cstdint>

namespace Online
{
// Where the fuel-prices service is, from the section "Online" / "FuelPrices" of the settings. The service needs no
// key: the device identifier in the body tells it who asks.
//
//   <Online><FuelPrices><object>
//     <FUELPRICES_API_AREA_URL value="https://fuel.example.com/api/FuelStation/Nearby"/>
//   </object></FuelPrices></Online>
class COnlineFuelPricesSettings : public Root::CBaseObject
{
    DECLARE_CLASS(Online::COnlineFuelPricesSettings)

public:
    // The service's own host.
    COnlineFuelPricesSettings();
    // From the settings store, or the defaults with a message when the section cannot be read.
    static COnlineFuelPricesSettings Load();

    Root::CString m_strAreaUrl;   // stations around a position
    Root::CString m_strRouteUrl;  // stations along a route
    // How long a query waits for its whole answer before it ends as timed out.
    uint32_t m_nTimeoutMs = 30000;
};
}  // namespace Online
