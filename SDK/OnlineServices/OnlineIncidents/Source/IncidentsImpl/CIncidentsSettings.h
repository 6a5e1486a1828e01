#pragma once

#include "Root/Source/Base/CBaseObject.h"
#include "Root/Source/String/CString.h"

#include <cstdint>

namespace Online
{
// Where the incidents service is, how often a cell is asked for again, and the key its requests are signed with,
// from the section "Online" / "Incidents" of the settings. No key is built in: the integrator supplies it, and it
// only enters the signature, never a log line.
//
//   <Online><Incidents><object>
//     <download_incidents_url value="https://incidents.example.com"/>
//     <request_signing_key value="..."/>
//   </object></Incidents></Online>
class CIncidentsSettings : public Root::CBaseObject
{
    DECLARE_CLASS(Online::CIncidentsSettings)

public:
    // The service's own server, 300 s, no key.
    CIncidentsSettings();
    // From the settings store, or the defaults with a message when the section cannot be read.
    static CIncidentsSettings Load();

    Root::CString m_strDownloadIncidentsUrl;  // scheme and server, no path and no trailing slash
    int32_t m_nUpdateIntervalSec;
    int64_t m_nRequestSigningKey;
};
}  // namespace Online
