#pragma once

#include "Root/Source/Base/CBaseObject.h"
#include "Root/Source/Base/RTTIDeclare.h"
#include "Root/Source/String/CString.h"

namespace Online
{
// Where the online traffic server is, from the section "Online" / "Traffic" of the settings: "server" (scheme and
// host, "https://traffic.morvamaps.com" by default) and "allow_loopback_http" (true: the server and its traffic
// files may be on plain http at 127.0.0.1, localhost or [::1], as a test server is; off by default).
//
//   <Online><Traffic><object><server value="https://traffic.example.org"/></object></Traffic></Online>
class CTrafficServiceSettings : public Root::CBaseObject
{
    DECLARE_CLASS(Online::CTrafficServiceSettings)

public:
    CTrafficServiceSettings();
    // From the settings store, or the defaults with a message when the section cannot be read.
    static CTrafficServiceSettings Load();

    // The server followed by "/api/traffic".
    Root::CString TrafficUrl() const;
    // Whether a traffic file may be fetched from an address a reply of the server names: https (or allowed
    // loopback http) to the server's own host and port, without user information.
    bool AcceptsFileUrl(const Root::CString& url) const;

    Root::CString m_strServer;
    bool m_bAllowLoopbackHttp = false;
};
}  // namespace Online
