#pragma once

#include "Audio/Source/Audio/Settings/CSoundSettings.h"

#include "Root/Source/String/CString.h"

namespace Audio
{
// The fixed phrase for a distance to a junction ("after500m.wav"), by the windows of the unit system; false with an
// empty sound between the windows, true with an empty sound for a unit value outside the table. Windows are open;
// with walkerWindows the short metre and yard windows ("after900m" and below, "after800y" and below) include their
// upper bound.
bool DistancePhrase(double metres, CSoundSettings::EDistanceUnits units, bool voiceHasMilesFeet, bool walkerWindows,
                    Root::CString& sound);
}  // namespace Audio
