/*
 * Forwards the public position indicator's calls to the settings object of one map view. Each
 * getter and setter obtains that object through Settings() and tests it for null before use.
 * Without it, getters read a shared default object, except the colour getter, which answers 0.
 */
#include "Map/Source/PositionIndicator/CSDKPositionIndicator.h"

#include "Map/Source/Map/Views/C3DMapView.h"

// A view without the skin's settings object answers with the settings' defaults and ignores what is set.
namespace
{
// Built on the first call and shared by all indicators; const, so that no caller can change the
// fallback values.
const C3DMapPositionIndicatorSettings& Defaults()
{
    static const C3DMapPositionIndicatorSettings s_defaults;
    return s_defaults;
}
}  // namespace

// Asks the view again on each call, so callers use the pointer at once instead of keeping it. The
// view is dereferenced here and must not be null.
C3DMapPositionIndicatorSettings* CSDKPositionIndicator::Settings() const
{
    return m_pMapView->GetPositionIndicatorSettings().Get();
}

uint32_t CSDKPositionIndicator::GetAccuracyIndicatorColor() const
{
    C3DMapPositionIndicatorSettings* settings = Settings();
    // SetAccuracyIndicatorColor takes 0 as a return to the skin's colour, so 0 here reads as no
    // colour set.
    return settings != nullptr ? settings->GetAccuracyIndicatorColor() : 0;
}

void CSDKPositionIndicator::SetAccuracyIndicatorColor(uint32_t colour)
{
    if (C3DMapPositionIndicatorSettings* settings = Settings())
        settings->SetAccuracyIndicatorColor(colour);
}

bool CSDKPositionIndicator::GetAccuracyIndicatorVisible() const
{
    const C3DMapPositionIndicatorSettings* settings = Settings();
    // Both branches are const lvalues of one type, so the getter is called on the object itself
    // and no settings are copied.
    return (settings != nullptr ? *settings : Defaults()).GetAccuracyIndicatorVisible();
}

void CSDKPositionIndicator::SetAccuracyIndicatorVisible(bool visible)
{
    if (C3DMapPositionIndicatorSettings* settings = Settings())
        settings->SetAccuracyIndicatorVisible(visible);
}

bool CSDKPositionIndicator::GetVisible() const
{
    const C3DMapPositionIndicatorSettings* settings = Settings();
    return (settings != nullptr ? *settings : Defaults()).GetVisible();
}

void CSDKPositionIndicator::SetVisible(bool visible)
{
    if (C3DMapPositionIndicatorSettings* settings = Settings())
        settings->SetVisible(visible);
}

Map::EIndicatorType CSDKPositionIndicator::GetIndicatorType() const
{
    const C3DMapPositionIndicatorSettings* settings = Settings();
    return (settings != nullptr ? *settings : Defaults()).GetIndicatorType();
}

void CSDKPositionIndicator::SetIndicatorType(Map::EIndicatorType type)
{
    if (C3DMapPositionIndicatorSettings* settings = Settings())
        settings->SetIndicatorType(type);
}

Map::EIndicatorRotation CSDKPositionIndicator::GetIndicatorRotation() const
{
    const C3DMapPositionIndicatorSettings* settings = Settings();
    return (settings != nullptr ? *settings : Defaults()).GetIndicatorRotation();
}

void CSDKPositionIndicator::SetIndicatorRotation(Map::EIndicatorRotation rotation)
{
    if (C3DMapPositionIndicatorSettings* settings = Settings())
        settings->SetIndicatorRotation(rotation);
}
