/*
 * Enters the test types in the reflection registry, giving each registered member its flags and
 * mostly a lower-case alias, so m_nSpeed goes by the name "speed". Root::MfSer marks a member for
 * serialization and MfOptional lets a document leave it out; a member entered with 0, such as
 * m_nCache, is registered without the serialize flag. Each class names its direct base, and the
 * bases defined here are entered before the classes derived from them. CHooked's m_bAcceptLoad and
 * m_nPostLoads have no entry, so they stay plain controls for its load hooks.
 */
#include "XmlTestTypes.h"

#include "Root/Source/Base/RTTIRegistration.h"
#include "Support/RegistryEnvironment.h"

// The entries repeat the enumerators declared in the header by hand, so a new road kind needs a
// line here as well. The underlying values run from 1 to 3, which leaves 0 without a name.
// CRouting and CContainers use this enum both as a single member and as a vector element.
BEGIN_REGISTER_ENUM(XmlTest::ERoadKind)
ENUM_CONST(Motorway)
ENUM_CONST(Street)
ENUM_CONST(Track)
END_REGISTER_ENUM()

BEGIN_REGISTER_POD(XmlTest::TOrigin)
REGISTER_MEMBER(x, Root::MfSer)
REGISTER_MEMBER(y, Root::MfSer)
END_REGISTER_POD()

BEGIN_REGISTER_CLASS(XmlTest::CProfile, Root::CBaseObject)
REGISTER_MEMBER_ALIAS(m_nSpeed, "speed", Root::MfSer)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(XmlTest::CRoutingBase, Root::CBaseObject)
REGISTER_MEMBER_ALIAS(m_nVersion, "version", Root::MfSer)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(XmlTest::CRouting, XmlTest::CRoutingBase)
REGISTER_MEMBER_ALIAS(m_eKind, "road_kind", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_bAvoidTolls, "avoid_tolls", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_fFactor, "factor", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_nColor, "color", Root::MfSer | Root::MfHex | Root::MfColor)
REGISTER_MEMBER_ALIAS(m_strLabel, "label", Root::MfSer | Root::MfUnicodeHex)
REGISTER_MEMBER_ALIAS(m_pathData, "data_path", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_vecLimits, "limits", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_arrWeights, "weights", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_mapTolls, "tolls", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_setZones, "zones", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_vecAvoid, "avoid", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_profile, "profile", 0)
REGISTER_MEMBER_ALIAS(m_vecProfiles, "profiles", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_ptOrigin, "origin", 0)
REGISTER_MEMBER_ALIAS(m_nRetries, "retries", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER(m_nCache, 0)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(XmlTest::CQuietBase, Root::CBaseObject)
REGISTER_MEMBER(m_nHidden, 0)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(XmlTest::CQuiet, XmlTest::CQuietBase)
REGISTER_MEMBER_ALIAS(m_nLevel, "level", Root::MfSer)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(XmlTest::CHooked, Root::CBaseObject)
REGISTER_MEMBER_ALIAS(m_nFirst, "first", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_nSecond, "second", Root::MfSer)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(XmlTest::CContainers, Root::CBaseObject)
REGISTER_MEMBER_ALIAS(m_vecValues, "values", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_arrMatrix, "matrix", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_mapNames, "names", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_setTags, "tags", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_vecKinds, "kinds", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_eKind, "kind", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_vecBytes, "bytes", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_vecFlags, "flags", Root::MfSer | Root::MfOptional)
END_REGISTER_CLASS()
