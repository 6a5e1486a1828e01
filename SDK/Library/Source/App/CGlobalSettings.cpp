#include "Library/Source/App/CGlobalSettings.h"

#include "Library/Source/App/CSettings.h"
#include "Root/Source/Base/RTTIRegistration.h"

namespace Library
{

CGlobalSettings::CGlobalSettings()
{
    Root::CSingleton<CSettings>::ref().Load(Root::CString("GlobalSettings"), *this);
}

}  // namespace Library

BEGIN_REGISTER_CLASS(Library::CGlobalSettings, Root::CBaseObject)
REGISTER_MEMBER_ALIAS(m_isOnServer, "isOnServer", Root::MfSer)
END_REGISTER_CLASS()
