#pragma once

#include "Root/Source/Base/CBaseObject.h"
#include "Root/Source/String/CString.h"

#include <cstdint>

namespace Online
{
// Where the parking service is and the secret its requests are signed with, from the section "Online" / "Parking"
// of the settings. No secret is built in: the integrator supplies it (18 decimal digits, known to the service). The
// secret travels only inside the signature, never in a log line.
//
//   <Online><Parking><object>
//     <PARKING_SIGNING_SECRET value="..."/>
//   </object></Parking></Online>
class COnlineParkingSettings : public Root::CBaseObject
{
    DECLARE_CLASS(Online::COnlineParkingSettings)

public:
    // The service's own host, no secret.
    COnlineParkingSettings();
    // From the settings store, or the defaults with a message when the section cannot be read.
    static COnlineParkingSettings Load();

    Root::CString m_strSearchUrl;  // the search endpoint, without query
    Root::CString m_strSigningSecret;
    // How long a query waits for its whole answer before it ends as timed out.
    uint32_t m_nTimeoutMs = 30000;
};
}  // namespace Online
