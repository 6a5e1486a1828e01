#pragma once

#include "Root/Source/Base/CBaseObject.h"
#include "Root/Source/String/CString.h"

namespace Online
{
// Where the online search service is and the key it is called with, from the section "Online" / "OnlineSearch" of
// the settings. No key is built in: the integrator supplies it. The key travels in the query, which no log line
// shows (Library::UrlForLog).
//
//   <Online><OnlineSearch><object>
//     <MORVA_SEARCH_API_KEY value="..."/>
//   </object></OnlineSearch></Online>
class COnlineSearchSettings : public Root::CBaseObject
{
    DECLARE_CLASS(Online::COnlineSearchSettings)

public:
    // The service's own host, no key.
    COnlineSearchSettings();
    // From the settings store, or the defaults with a message when the section cannot be read.
    static COnlineSearchSettings Load();

    Root::CString m_strSearchUrl;  // the autocomplete endpoint, without query
    Root::CString m_strDetailUrl;  // the details endpoint, without query
    Root::CString m_strApiKey;
};
}  // namespace Online
