/*
 * Resolves the accuracy colour of the position indicator and registers the settings and their two
 * enums for the skin. The run-time colour has no skin key; it starts at 0 and is filled by the
 * setter or by the first successful lookup.
 */
#include "Map/Source/Map/Resources/C3DMapPositionIndicatorSettings.h"

#include "Renderer/Source/Resources/ResPtrSerializer.h"

#include "Root/Source/Base/RTTIRegistration.h"

int32_t C3DMapPositionIndicatorSettings::GetSize(EMemTarget target) const
{
    return target == MtMem ? static_cast<int32_t>(sizeof(*this)) : 0;
}

// Not const because it stores the colour it finds. Setting the colour to 0 drops the stored one,
// and the next call takes the skin's again.
uint32_t C3DMapPositionIndicatorSettings::GetAccuracyIndicatorColor()
{
    if (m_accuracyIndicatorColor != 0)
        return m_accuracyIndicatorColor;
    // Without a skin colour nothing is kept, so that one given later is still found.
    if (const Library::CColor* colour = m_defaultAccuracyIndicatorColor.Get())
        m_accuracyIndicatorColor = colour->ColorRef();
    // A skin colour whose value is 0 looks like none, so it is looked up on each call.
    return m_accuracyIndicatorColor;
}

BEGIN_REGISTER_ENUM(Map::EIndicatorType)
ENUM_CONST(MapMatched)
ENUM_CONST(RawGPS)
END_REGISTER_ENUM()

BEGIN_REGISTER_ENUM(Map::EIndicatorRotation)
ENUM_CONST(MapMatched)
ENUM_CONST(Attitude)
END_REGISTER_ENUM()

BEGIN_REGISTER_CLASS(C3DMapPositionIndicatorSettings, Library::CResource)
REGISTER_MEMBER_ALIAS(m_defaultAccuracyIndicatorColor, "accuracy_indicator_color", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_accuracyIndicatorVisibile, "accuracy_indicator_visible", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_indicatorType, "indicator_type", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_indicatorRotation, "indicator_rotation", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_indicatorVisible, "indicator_visible", Root::MfSer)
END_REGISTER_CLASS()
