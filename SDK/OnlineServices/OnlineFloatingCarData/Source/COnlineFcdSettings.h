#pragma once

#include "Root/Source/Base/CBaseObject.h"
#include "Root/Source/String/CString.h"

namespace Online
{
// Where the floating-car-data messages go and the shared-access key they are signed with, from the section
// "Online" / "FloatingCarData" of the settings. No key is built in: the integrator supplies it (44 Base64
// characters, whose text keys the signature). The key travels only inside the signature, never in a log line.
//
//   <Online><FloatingCarData><object>
//     <EVENT_HUB_SENDER_KEY value="..."/>
//   </object></FloatingCarData></Online>
class COnlineFcdSettings : public Root::CBaseObject
{
    DECLARE_CLASS(Online::COnlineFcdSettings)

public:
    // The service's own host, no key.
    COnlineFcdSettings();
    // From the settings store, or the defaults with a message when the section cannot be read.
    static COnlineFcdSettings Load();

    Root::CString m_strServiceHost;  // the host the signature names
    Root::CString m_strServiceUrl;   // where the messages are posted
    Root::CString m_strSenderKeyName;
    Root::CString m_strSenderKey;
};
}  // namespace Online
