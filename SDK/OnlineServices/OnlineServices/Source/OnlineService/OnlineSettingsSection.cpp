/*
 * Reads an online client's settings from the process-wide settings store, under the two-part key
 * "Online" / name.
 */
#include "OnlineServices/OnlineServices/Source/OnlineService/OnlineSettingsSection.h"

#include "Library/Source/App/CSettings.h"
#include "Root/Source/Base/CSingleton.h"

namespace Online
{
bool LoadOnlineSection(const char* name, Root::CBaseObject& settings)
{
    return Root::CSingleton<Library::CSettings>::ref().Load({Root::CString("Online"), Root::CString(name)}, settings);
}
}  // namespace Online
