#pragma once

#include "Root/Source/Base/CBaseObject.h"
#include "Root/Source/Base/CSingleton.h"
#include "Root/Source/String/CString.h"

#include <atomic>
#include <cstdint>
#include <mutex>

namespace Audio
{
// The audio settings: per warning kind a flag word, a sound file and a text to speak; the danger-turn thresholds,
// the units of spoken distances, two instruction distances and the read-aloud switches. Stored in the settings
// file under "Audio", "SoundSettings"; one process-wide object, Root::CSingleton<CSoundSettings>::ref().
//
//   const auto& settings = Root::CSingleton<Audio::CSoundSettings>::ref();
//   if (settings.m_eUnitSettings == Audio::CSoundSettings::UnitsKilometers) ...
//   settings.GetSpeedCamWarnSound();  // "elevator.ogg" unless the settings file says otherwise
//
// Flag words: bit 1 is copied into the warning's audio input, bit 2 lets a text-to-speech voice speak the text,
// bit 4 takes the voice's own text for the warning.
class CSoundSettings : public Root::CBaseObject
{
    DECLARE_CLASS(Audio::CSoundSettings)

public:
    enum EDistanceUnits : int32_t
    {
        UnitsMilesYards = 0,
        UnitsKilometers = 1,
        UnitsMilesFeets = 2,
    };

    // Starts from the defaults and loads the stored section over them; logs an error and keeps the defaults when
    // the section cannot be read.
    CSoundSettings();

    // The defaults of every number, switch and sound file; the texts to speak stay as they are.
    void ResetToDefault();

    Root::CString GetSpeedCamWarnSound() const { return Get(m_strSpeedCamWarnSound); }
    Root::CString GetTTSSpeedCamWarnText() const { return Get(m_strTTSSpeedCamWarnText); }
    Root::CString GetDangerTurnNotifSound() const { return Get(m_strDangerTurnNotifSound); }
    Root::CString GetTTSDangerTurnNotifText() const { return Get(m_strTTSDangerTurnNotifText); }
    Root::CString GetSpeedLimWarnSound() const { return Get(m_strSpeedLimWarnSound); }
    Root::CString GetTTSSpeedLimWarnText() const { return Get(m_strTTSSpeedLimWarnText); }
    Root::CString GetWarnNearRailSound() const { return Get(m_strWarnNearRailSound); }
    Root::CString GetTTSWarnNearRailText() const { return Get(m_strTTSWarnNearRailText); }
    Root::CString GetTrafficNotifSound() const { return Get(m_strTrafficNotifSound); }
    Root::CString GetTTSTrafficNotifText() const { return Get(m_strTTSTrafficNotifText); }
    Root::CString GetScoutRouteNotifSound() const { return Get(m_strScoutRouteNotifSound); }
    Root::CString GetTTSScoutRouteNotifText() const { return Get(m_strTTSScoutRouteNotifText); }
    Root::CString GetLastMileNotifSound() const { return Get(m_strLastMileNotifSound); }
    Root::CString GetTTSLastMileNotifText() const { return Get(m_strTTSLastMileNotifText); }

    void SetSpeedCamWarnSound(const Root::CString& value) { Set(m_strSpeedCamWarnSound, value); }
    void SetTTSSpeedCamWarnText(const Root::CString& value) { Set(m_strTTSSpeedCamWarnText, value); }
    void SetDangerTurnNotifSound(const Root::CString& value) { Set(m_strDangerTurnNotifSound, value); }
    void SetTTSDangerTurnNotifText(const Root::CString& value) { Set(m_strTTSDangerTurnNotifText, value); }
    void SetSpeedLimWarnSound(const Root::CString& value) { Set(m_strSpeedLimWarnSound, value); }
    void SetTTSSpeedLimWarnText(const Root::CString& value) { Set(m_strTTSSpeedLimWarnText, value); }
    void SetWarnNearRailSound(const Root::CString& value) { Set(m_strWarnNearRailSound, value); }
    void SetTTSWarnNearRailText(const Root::CString& value) { Set(m_strTTSWarnNearRailText, value); }
    void SetTrafficNotifSound(const Root::CString& value) { Set(m_strTrafficNotifSound, value); }
    void SetTTSTrafficNotifText(const Root::CString& value) { Set(m_strTTSTrafficNotifText, value); }
    void SetScoutRouteNotifSound(const Root::CString& value) { Set(m_strScoutRouteNotifSound, value); }
    void SetTTSScoutRouteNotifText(const Root::CString& value) { Set(m_strTTSScoutRouteNotifText, value); }
    void SetLastMileNotifSound(const Root::CString& value) { Set(m_strLastMileNotifSound, value); }
    void SetTTSLastMileNotifText(const Root::CString& value) { Set(m_strTTSLastMileNotifText, value); }

private:
    Root::CString Get(const Root::CString& field) const;
    void Set(Root::CString& field, const Root::CString& value);

    // Guards the texts.
    mutable std::mutex m_mutex;
    Root::CString m_strSpeedCamWarnSound;
    Root::CString m_strTTSSpeedCamWarnText;
    Root::CString m_strDangerTurnNotifSound;
    Root::CString m_strTTSDangerTurnNotifText;
    Root::CString m_strSpeedLimWarnSound;
    Root::CString m_strTTSSpeedLimWarnText;
    Root::CString m_strWarnNearRailSound;
    Root::CString m_strTTSWarnNearRailText;
    Root::CString m_strTrafficNotifSound;
    Root::CString m_strTTSTrafficNotifText;
    Root::CString m_strScoutRouteNotifSound;
    Root::CString m_strTTSScoutRouteNotifText;
    Root::CString m_strLastMileNotifSound;
    Root::CString m_strTTSLastMileNotifText;

public:
    std::atomic<int32_t> m_nSpeedCamFlag{0};
    // Turn speeds (km/h) of the easy, medium and hard classes of dangerous turns.
    std::atomic<double> m_dDangerTurnTypeEasy{0};
    std::atomic<double> m_dDangerTurnTypeMedium{0};
    std::atomic<double> m_dDangerTurnTypeHard{0};
    std::atomic<int32_t> m_nDangerTurnNotifFlag{0};
    std::atomic<int32_t> m_nSpeedLimitFlag{0};
    std::atomic<int32_t> m_nWarnNearRailFlag{0};
    std::atomic<int32_t> m_nTrafficNotifFlag{0};
    std::atomic<int32_t> m_nScoutRouteNotifFlag{0};
    std::atomic<int32_t> m_nLastMileNotifFlag{0};
    // Not stored: set at run time.
    std::atomic<bool> m_bReadRoadNumbers{false};
    std::atomic<bool> m_bReadRoadNames{false};
    std::atomic<bool> m_bReadCityNames{false};
    std::atomic<EDistanceUnits> m_eUnitSettings{UnitsMilesYards};
    // Metres.
    std::atomic<int32_t> m_nGoAlongDistance{0};
    // Below this many metres between two manoeuvres, they are joined into one sentence.
    std::atomic<int32_t> m_nImmediatelyDistance{0};
};
}  // namespace Audio

DECLARE_ENUM(Audio::CSoundSettings::EDistanceUnits)
