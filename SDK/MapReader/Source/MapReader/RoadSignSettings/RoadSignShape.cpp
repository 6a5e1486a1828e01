/*
 * Derives the rectangle flag and the icon hash from a shield layer's icon name once, so that the
 * getters only return stored values.
 */
#include "MapReader/Source/MapReader/RoadSignSettings/RoadSignShape.h"

#include "Root/Source/Base/RTTIRegistration.h"

bool CRoadSignShape::PostDeserialize()
{
    // Neither value follows a later change of m_icon until this runs again.
    m_nIconHash = m_icon.GetIntHash();
    m_bRect = m_icon == "RECT";
    return true;
}

BEGIN_REGISTER_ENUM(ESignColor)
ENUM_CONST(Black)
ENUM_CONST(White)
ENUM_CONST(GreenE)
ENUM_CONST(GreenA)
ENUM_CONST(Blue)
ENUM_CONST(BlueNavy)
ENUM_CONST(BlueMex)
ENUM_CONST(Red)
ENUM_CONST(Yellow)
ENUM_CONST(Orange)
ENUM_CONST(Brown)
END_REGISTER_ENUM()

BEGIN_REGISTER_CLASS(CRoadSignShape, Root::CBaseObject)
REGISTER_MEMBER_ALIAS(m_icon, "shape", Root::MfSer | Root::MfUnicodeHex)
REGISTER_MEMBER_ALIAS(m_eIconColor, "color", Root::MfSer)
END_REGISTER_CLASS()
