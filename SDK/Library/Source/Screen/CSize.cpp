#include "Library/Source/Screen/CSize.h"

#include "Root/Source/Base/RTTIRegistration.h"

BEGIN_REGISTER_POD(Library::CSize)
REGISTER_MEMBER_ALIAS(cx, "x", Root::MfSer)
REGISTER_MEMBER_ALIAS(cy, "y", Root::MfSer)
END_REGISTER_POD()
