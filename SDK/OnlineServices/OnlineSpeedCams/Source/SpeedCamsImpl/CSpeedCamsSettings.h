#pragma once

#include "Root/Source/Base/CBaseObject.h"
#include "Root/Source/String/CString.h"

#include <cstdint>

namespace Online
{
// Where the offline speed-camera database is downloaded from and how long a successful update lasts, from the
// section "Online" / "SpeedCameras" of the settings (the key "speed_camers_url" is spelled so).
class CSpeedCamsSettings : public Root::CBaseObject
{
    DECLARE_CLASS(Online::CSpeedCamsSettings)

public:
    // The download server's database file, a day.
    CSpeedCamsSettings();
    // From the settings store, or the defaults with a message when the section cannot be read.
    static CSpeedCamsSettings Load();

    Root::CString m_strSpeedCamerasUrl;
    uint32_t m_dwCheckInterval;  // seconds
};
}  // namespace Online
