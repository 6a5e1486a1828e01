/*
 * Holds the sound settings, filled first with defaults and then with the stored section laid over
 * them. The registration at the end ties stored keys to members, and since those members are
 * optional a section may name just a few. Get, Set and ResetToDefault take m_mutex, so a text
 * setting can be read through Get on one thread while another changes it through Set.
 */
#include "Audio/Source/Audio/Settings/CSoundSettings.h"

#include "Library/Source/App/CSettings.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"

namespace Audio
{
CSoundSettings::CSoundSettings()
{
    // A section that holds only some members leaves the others at their defaults, not at zero.
    ResetToDefault();
    // The two names are the path to the section. Whatever a failed load did to the members set in
    // ResetToDefault is undone by calling it again; the failure is logged, not thrown.
    if (!Root::CSingleton<Library::CSettings>::ref().Load({Root::CString("Audio"), Root::CString("SoundSettings")},
                                                          *this))
    {
        ResetToDefault();
        MORVA_LOG(Error) << "Unable to read SoundSettings settings! Setting default values";
    }
}

// The lock covers all assignments, so Get and Set wait until the whole set is in place. The three
// m_bRead switches get their values here but have no stored key below, so they do not come from
// the section.
void CSoundSettings::ResetToDefault()
{
    std::lock_guard lock(m_mutex);
    // The flags add up bits read when a warning is made: 6 is 2 + 4, speech with the translator's
    // text; 7 adds 1, the input's warning mark; 0 leaves just the sound file.
    m_nSpeedCamFlag = 6;
    m_dDangerTurnTypeEasy = 20.0;
    m_dDangerTurnTypeMedium = 50.0;
    m_dDangerTurnTypeHard = 70.0;
    m_nDangerTurnNotifFlag = 6;
    m_nSpeedLimitFlag = 0;
    m_nWarnNearRailFlag = 7;
    m_nTrafficNotifFlag = 6;
    m_nScoutRouteNotifFlag = 6;
    m_nLastMileNotifFlag = 0;
    m_bReadRoadNumbers = false;
    m_bReadRoadNames = true;
    m_bReadCityNames = true;
    m_eUnitSettings = UnitsKilometers;
    m_nGoAlongDistance = 1000;
    m_nImmediatelyDistance = 80;
    m_strSpeedCamWarnSound = "elevator.ogg";
    m_strDangerTurnNotifSound = "caramel.ogg";
    m_strSpeedLimWarnSound = "pulsar.ogg";
    m_strWarnNearRailSound = "whale.ogg";
    m_strTrafficNotifSound = Root::CString();
    m_strScoutRouteNotifSound = "mushrooms.ogg";
    m_strLastMileNotifSound = "neutrino.ogg";
}

// field must be a member guarded by m_mutex: the reference comes in unlocked and is read only
// under the lock. The copy is made before the guard lets go, so the caller gets a string of its
// own.
Root::CString CSoundSettings::Get(const Root::CString& field) const
{
    std::lock_guard lock(m_mutex);
    return field;
}

// The assignment happens while the lock is held, so a Get at the same time returns the old string
// or the new one, not a mix.
void CSoundSettings::Set(Root::CString& field, const Root::CString& value)
{
    std::lock_guard lock(m_mutex);
    field = value;
}
}  // namespace Audio

// DistancePhrase switches over these three values. A further unit needs a line here to be known to
// the registration, and a case there, or the phrase comes back empty with a true result.
BEGIN_REGISTER_ENUM(Audio::CSoundSettings::EDistanceUnits)
ENUM_CONST(UnitsMilesYards)
ENUM_CONST(UnitsKilometers)
ENUM_CONST(UnitsMilesFeets)
END_REGISTER_ENUM()

// A stored section may leave out any member: it keeps its default.
BEGIN_REGISTER_CLASS(Audio::CSoundSettings, Root::CBaseObject)
REGISTER_MEMBER_ALIAS(m_nSpeedCamFlag, "speedcam_flag", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_strSpeedCamWarnSound, "speedcam_warn_sound", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_strTTSSpeedCamWarnText, "tts_speedcam_warn_text", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_dDangerTurnTypeEasy, "danger_turn_type_easy", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_dDangerTurnTypeMedium, "danger_turn_type_medium", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_dDangerTurnTypeHard, "danger_turn_type_hard", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_nDangerTurnNotifFlag, "danger_turn_notif_flag", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_strDangerTurnNotifSound, "danger_turn_notif_sound", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_strTTSDangerTurnNotifText, "tts_danger_turn_notif_text", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_nSpeedLimitFlag, "speed_limit_flag", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_strSpeedLimWarnSound, "speed_limit_warn_sound", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_strTTSSpeedLimWarnText, "tts_speed_limit_warn_text", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_nWarnNearRailFlag, "warn_near_rail_flag", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_strWarnNearRailSound, "warn_near_rail_sound", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_strTTSWarnNearRailText, "tts_warn_near_rail_text", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_nTrafficNotifFlag, "traffic_notif_flag", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_strTrafficNotifSound, "traffic_notif_sound", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_strTTSTrafficNotifText, "tts_traffic_notif_text", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_nScoutRouteNotifFlag, "scout_route_notif_flag", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_strScoutRouteNotifSound, "scout_route_notif_sound", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_strTTSScoutRouteNotifText, "tts_scout_route_notif_text", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_nLastMileNotifFlag, "last_mile_notif_flag", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_strLastMileNotifSound, "last_mile_notif_sound", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_strTTSLastMileNotifText, "tts_last_mile_notif_text", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_eUnitSettings, "units", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_nImmediatelyDistance, "immediately_distance", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_nGoAlongDistance, "go_along_distance", Root::MfSer | Root::MfOptional)
END_REGISTER_CLASS()
