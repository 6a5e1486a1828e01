#include "ReflectedTestTypes.h"

#include "Root/Source/Base/RTTIRegistration.h"
#include "Support/RegistryEnvironment.h"

bool TestReflection::CVehicle::ms_bFleet = false;

BEGIN_REGISTER_ENUM(TestReflection::EColor)
ENUM_CONST(Red)
ENUM_CONST(Green)
ENUM_CONST(Blue)
END_REGISTER_ENUM()

BEGIN_REGISTER_ENUM(TestReflection::ESize)
ENUM_CONST(SizeSmall)
ENUM_CONST(SizeLarge)
END_REGISTER_ENUM()

BEGIN_REGISTER_POD(TestReflection::TPoint)
REGISTER_MEMBER(x, Root::MfSer)
REGISTER_MEMBER(y, Root::MfSer)
REGISTER_MEMBER(weight, 0)
END_REGISTER_POD()

BEGIN_REGISTER_CLASS(TestReflection::CEngine, Root::CBaseObject)
REGISTER_MEMBER_ALIAS(m_nPower, "power", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_eSize, "size", Root::MfSer)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(TestReflection::CVehicle, Root::CBaseObject)
REGISTER_MEMBER_ALIAS(m_nWheels, "wheels", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_strMaker, "maker", Root::MfSer | Root::MfUnicodeHex)
REGISTER_STATIC_MEMBER(ms_bFleet, Root::MfSer)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(TestReflection::CCar, TestReflection::CVehicle)
REGISTER_MEMBER_ALIAS(m_eColor, "color", Root::MfSer)
REGISTER_MEMBER(m_bElectric, Root::MfSer)
REGISTER_MEMBER_ALIAS(m_dPrice, "price", Root::MfSer)
REGISTER_MEMBER_MASK(m_nPaint, "paint", Root::MfSer, TestReflection::EColor)
REGISTER_MEMBER_ALIAS(m_nTrim, "trim", Root::MfSer | Root::MfHex | Root::MfColor)
REGISTER_MEMBER_ALIAS(m_vecSeats, "seats", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_arrMirror, "mirror", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_mapTrips, "trips", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_setTags, "tags", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_ptHome, "home", 0)
REGISTER_MEMBER_ALIAS(m_engine, "engine", 0)
REGISTER_MEMBER_ALIAS(m_vecSpares, "spares", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_nMileage, "mileage", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER(m_nInternal, 0)
REGISTER_INTERFACES(TestReflection::IDrivable)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(TestReflection::CTruck, TestReflection::CCar)
REGISTER_MEMBER_ALIAS(m_nAxles, "axles", Root::MfSer)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(TestReflection::CHiddenBase, Root::CBaseObject)
REGISTER_MEMBER(m_nCounter, 0)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(TestReflection::CBike, TestReflection::CHiddenBase)
REGISTER_MEMBER_ALIAS(m_nGears, "gears", Root::MfSer)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(TestReflection::CAbstractPart, Root::CBaseObject)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(TestReflection::CValues, Root::CBaseObject)
REGISTER_MEMBER(m_bFlag, Root::MfSer)
REGISTER_MEMBER(m_nInt8, Root::MfSer)
REGISTER_MEMBER(m_nInt16, Root::MfSer)
REGISTER_MEMBER(m_nInt32, Root::MfSer)
REGISTER_MEMBER(m_nInt64, Root::MfSer)
REGISTER_MEMBER(m_nUInt8, Root::MfSer)
REGISTER_MEMBER(m_nUInt16, Root::MfSer)
REGISTER_MEMBER(m_nUInt32, Root::MfSer)
REGISTER_MEMBER(m_nHex, Root::MfSer | Root::MfHex)
REGISTER_MEMBER(m_nUInt64, Root::MfSer)
REGISTER_MEMBER(m_fFloat, Root::MfSer)
REGISTER_MEMBER(m_dDouble, Root::MfSer)
REGISTER_MEMBER(m_arrGrid, Root::MfSer)
REGISTER_MEMBER(m_ppNames, 0)
REGISTER_MEMBER(m_nFixed, 0)
REGISTER_MEMBER(m_eColor, Root::MfSer)
REGISTER_MEMBER(m_plain, Root::MfSer)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(TestReflection::CEarly, Root::CBaseObject)
REGISTER_MEMBER_ALIAS(m_eLate, "late", Root::MfSer)
END_REGISTER_CLASS()

BEGIN_REGISTER_ENUM(TestReflection::CEarly::ELate)
ENUM_CONST(First)
ENUM_CONST(Second)
END_REGISTER_ENUM()
