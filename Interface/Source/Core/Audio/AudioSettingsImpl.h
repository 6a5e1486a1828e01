/*
 * Adapts the engine's sound settings to the public settings interface. A call takes one of three
 * paths: texts go through Text and SetText, which call an engine member function given as a
 * pointer and convert between CString and std::string; numbers and flags are read from or assigned
 * to an engine member directly; distance units are translated between two enumerations. Since no
 * value is kept here, adapters over the same engine object show the same settings, and a change
 * made in the engine is seen by the next getter. No call needs another to have been made first.
 */
#pragma once

#include "Core/Audio/AudioSettings.h"

#include "Audio/Source/Audio/Settings/CSoundSettings.h"

namespace Morva::Audio
{
// The public settings over the engine's, which it is handed and which outlive it: the texts are read and written
// under the engine's lock, the rest as its atomics. Holds nothing of its own.
//
//   AudioSettingsImpl settings(Root::CSingleton<::Audio::CSoundSettings>::ref());
class AudioSettingsImpl final : public AudioSettings
{
    using Engine = ::Audio::CSoundSettings;

public:
    // Only binds the reference: no setting is read or changed by construction, so values the
    // engine already holds show through at once.
    explicit AudioSettingsImpl(::Audio::CSoundSettings& settings) : m_settings(settings) {}

    // There is no copy here to refresh, so getters called afterwards read what the engine's own
    // reset left.
    void ResetToDefault() override;

    // Each text getter passes the engine getter of the same name, so a mismatched name in a new
    // line would compile and silently return another text: the signatures are all alike.
    std::string GetSpeedCamWarnSound() const override { return Text(&Engine::GetSpeedCamWarnSound); }
    std::string GetTTSSpeedCamWarnText() const override { return Text(&Engine::GetTTSSpeedCamWarnText); }
    std::string GetDangerTurnNotifSound() const override { return Text(&Engine::GetDangerTurnNotifSound); }
    std::string GetTTSDangerTurnNotifText() const override { return Text(&Engine::GetTTSDangerTurnNotifText); }
    std::string GetSpeedLimWarnSound() const override { return Text(&Engine::GetSpeedLimWarnSound); }
    std::string GetTTSSpeedLimWarnText() const override { return Text(&Engine::GetTTSSpeedLimWarnText); }
    std::string GetWarnNearRailSound() const override { return Text(&Engine::GetWarnNearRailSound); }
    std::string GetTTSWarnNearRailText() const override { return Text(&Engine::GetTTSWarnNearRailText); }
    std::string GetTrafficNotifSound() const override { return Text(&Engine::GetTrafficNotifSound); }
    std::string GetTTSTrafficNotifText() const override { return Text(&Engine::GetTTSTrafficNotifText); }
    std::string GetScoutRouteNotifSound() const override { return Text(&Engine::GetScoutRouteNotifSound); }
    std::string GetTTSScoutRouteNotifText() const override { return Text(&Engine::GetTTSScoutRouteNotifText); }
    std::string GetLastMileNotifSound() const override { return Text(&Engine::GetLastMileNotifSound); }
    std::string GetTTSLastMileNotifText() const override { return Text(&Engine::GetTTSLastMileNotifText); }
    // Each of these getters reads one engine member by itself. Values fetched by successive calls
    // are not a snapshot: another thread may write between them.
    int GetSpeedCamFlag() const override { return m_settings.m_nSpeedCamFlag; }
    double GetDangerTurnTypeEasy() const override { return m_settings.m_dDangerTurnTypeEasy; }
    double GetDangerTurnTypeMedium() const override { return m_settings.m_dDangerTurnTypeMedium; }
    double GetDangerTurnTypeHard() const override { return m_settings.m_dDangerTurnTypeHard; }
    int GetDangerTurnNotifFlag() const override { return m_settings.m_nDangerTurnNotifFlag; }
    int GetSpeedLimitFlag() const override { return m_settings.m_nSpeedLimitFlag; }
    int GetWarnNearRailFlag() const override { return m_settings.m_nWarnNearRailFlag; }
    int GetTrafficNotifFlag() const override { return m_settings.m_nTrafficNotifFlag; }
    int GetScoutRouteNotifFlag() const override { return m_settings.m_nScoutRouteNotifFlag; }
    int GetLastMileNotifFlag() const override { return m_settings.m_nLastMileNotifFlag; }
    bool GetReadRoadNumbers() const override { return m_settings.m_bReadRoadNumbers; }
    bool GetReadRoadNames() const override { return m_settings.m_bReadRoadNames; }
    bool GetReadCityNames() const override { return m_settings.m_bReadCityNames; }
    // Not a plain read like its neighbours, because the engine's enumeration is a different type
    // from DistanceUnits and has to be mapped value by value.
    DistanceUnits GetUnitSettings() const override;
    // The distances come back as stored, whatever the unit setting: with 300 stored,
    // SetUnitSettings(DistanceUnits::MilesFeet) makes this class neither convert nor rescale the
    // 300.
    int GetGoAlongDistance() const override { return m_settings.m_nGoAlongDistance; }
    int GetImmediatelyDistance() const override { return m_settings.m_nImmediatelyDistance; }

    void SetSpeedCamWarnSound(const std::string& value) override { SetText(&Engine::SetSpeedCamWarnSound, value); }
    void SetTTSSpeedCamWarnText(const std::string& value) override { SetText(&Engine::SetTTSSpeedCamWarnText, value); }
    void SetDangerTurnNotifSound(const std::string& value) override
    {
        SetText(&Engine::SetDangerTurnNotifSound, value);
    }
    void SetTTSDangerTurnNotifText(const std::string& value) override
    {
        SetText(&Engine::SetTTSDangerTurnNotifText, value);
    }
    void SetSpeedLimWarnSound(const std::string& value) override { SetText(&Engine::SetSpeedLimWarnSound, value); }
    void SetTTSSpeedLimWarnText(const std::string& value) override { SetText(&Engine::SetTTSSpeedLimWarnText, value); }
    void SetWarnNearRailSound(const std::string& value) override { SetText(&Engine::SetWarnNearRailSound, value); }
    void SetTTSWarnNearRailText(const std::string& value) override { SetText(&Engine::SetTTSWarnNearRailText, value); }
    void SetTrafficNotifSound(const std::string& value) override { SetText(&Engine::SetTrafficNotifSound, value); }
    void SetTTSTrafficNotifText(const std::string& value) override { SetText(&Engine::SetTTSTrafficNotifText, value); }
    void SetScoutRouteNotifSound(const std::string& value) override
    {
        SetText(&Engine::SetScoutRouteNotifSound, value);
    }
    void SetTTSScoutRouteNotifText(const std::string& value) override
    {
        SetText(&Engine::SetTTSScoutRouteNotifText, value);
    }
    void SetLastMileNotifSound(const std::string& value) override { SetText(&Engine::SetLastMileNotifSound, value); }
    void SetTTSLastMileNotifText(const std::string& value) override
    {
        SetText(&Engine::SetTTSLastMileNotifText, value);
    }
    // Numbers and flags are assigned as given, with no range check, so a caller that needs limits
    // has to apply them before the call.
    void SetSpeedCamFlag(int value) override { m_settings.m_nSpeedCamFlag = value; }
    // The three turn values are independent and their order is not enforced: setting easy to 50
    // while medium is 40 stores 50 and leaves medium at 40.
    void SetDangerTurnTypeEasy(double value) override { m_settings.m_dDangerTurnTypeEasy = value; }
    void SetDangerTurnTypeMedium(double value) override { m_settings.m_dDangerTurnTypeMedium = value; }
    void SetDangerTurnTypeHard(double value) override { m_settings.m_dDangerTurnTypeHard = value; }
    void SetDangerTurnNotifFlag(int value) override { m_settings.m_nDangerTurnNotifFlag = value; }
    void SetSpeedLimitFlag(int value) override { m_settings.m_nSpeedLimitFlag = value; }
    void SetWarnNearRailFlag(int value) override { m_settings.m_nWarnNearRailFlag = value; }
    void SetTrafficNotifFlag(int value) override { m_settings.m_nTrafficNotifFlag = value; }
    void SetScoutRouteNotifFlag(int value) override { m_settings.m_nScoutRouteNotifFlag = value; }
    void SetLastMileNotifFlag(int value) override { m_settings.m_nLastMileNotifFlag = value; }
    void SetReadRoadNumbers(bool value) override { m_settings.m_bReadRoadNumbers = value; }
    void SetReadRoadNames(bool value) override { m_settings.m_bReadRoadNames = value; }
    void SetReadCityNames(bool value) override { m_settings.m_bReadCityNames = value; }
    void SetUnitSettings(DistanceUnits units) override;
    void SetGoAlongDistance(int value) override { m_settings.m_nGoAlongDistance = value; }
    void SetImmediatelyDistance(int value) override { m_settings.m_nImmediatelyDistance = value; }

private:
    // The pointer type must match exactly: a const engine getter without arguments that returns
    // CString by value. One returning a reference would not compile here.
    std::string Text(Root::CString (Engine::*get)() const) const;
    // Not const, unlike Text, and it takes a non-const engine function. The CString handed to that
    // function is a temporary that lives only for the call.
    void SetText(void (Engine::*set)(const Root::CString&), const std::string& value);

    ::Audio::CSoundSettings& m_settings;
};
}  // namespace Morva::Audio
