/*
 * Turns a CWarningData into something playable, as speech or as a sound file. SettingsOf fetches
 * the sound, flags and text that the settings hold for the kind; CreateWarningAudioInput may swap
 * in a default text, fills its placeholders with the warning's value, and only then decides
 * between speaking it and playing the file. A kind outside the table gets empty settings and ends
 * as null.
 */
#include "Audio/Source/Audio/Module/CSDKAudio.h"

#include "Audio/Source/Audio/Settings/CSoundSettings.h"
#include "Audio/Source/Audio/SoundInputs/AudioInputFile.h"
#include "Audio/Source/Audio/SoundInputs/AudioInputText.h"

#include "Library/Source/App/CStorageFolders.h"

namespace Audio
{
using Root::CString;

namespace
{
// These are bits of the flags in the settings: 2 allows speech, 4 takes the translator's text in
// place of the one in the settings, and 1 sets m_bWarningFlag on the input.
constexpr int kSpokenFlag = 2;
constexpr int kVoiceTextFlag = 4;
constexpr int kInputFlag = 1;

struct KindSettings
{
    CString sound;
    int flags = 0;
    CString text;
};

KindSettings SettingsOf(ESoundWarn kind)
{
    const CSoundSettings& s = Root::CSingleton<CSoundSettings>::ref();
    switch (kind)
    {
    case WarnSpeedLimit: return {s.GetSpeedLimWarnSound(), s.m_nSpeedLimitFlag, s.GetTTSSpeedLimWarnText()};
    case WarnSpeedCam: return {s.GetSpeedCamWarnSound(), s.m_nSpeedCamFlag, s.GetTTSSpeedCamWarnText()};
    case WarnRailway: return {s.GetWarnNearRailSound(), s.m_nWarnNearRailFlag, s.GetTTSWarnNearRailText()};
    case WarnTraffic: return {s.GetTrafficNotifSound(), s.m_nTrafficNotifFlag, s.GetTTSTrafficNotifText()};
    case WarnDangerTurn:
        return {s.GetDangerTurnNotifSound(), s.m_nDangerTurnNotifFlag, s.GetTTSDangerTurnNotifText()};
    case WarnScoutRoute:
        return {s.GetScoutRouteNotifSound(), s.m_nScoutRouteNotifFlag, s.GetTTSScoutRouteNotifText()};
    case WarnLastMile: return {s.GetLastMileNotifSound(), s.m_nLastMileNotifFlag, s.GetTTSLastMileNotifText()};
    default: return {};
    }
}

// A class outside 1 to 3, the -1 of a missing parameter included, reads as easy.
const char* TurnTypeKey(int type)
{
    switch (type)
    {
    case 1: return "dangerTurnTypeMedium";
    case 2: return "dangerTurnTypeHard";
    case 3: return "dangerTurnTypeSharp";
    default: return "dangerTurnTypeEasy";
    }
}
}  // namespace

std::shared_ptr<AudioInput> CSDKAudio::CreateWarningAudioInput(const CWarningData& data)
{
    const CSoundTranslate& translate = *m_pSoundTranslate;
    KindSettings kind = SettingsOf(data.m_eType);
    CString& text = kind.text;
    // Traffic is left out because its text is built in the switch below. The camera's radar type
    // goes along as the context; the other kinds pass an empty one.
    if ((kind.flags & kVoiceTextFlag) && data.m_eType != WarnTraffic && data.m_eType >= WarnSpeedLimit &&
        data.m_eType <= WarnLastMile)
    {
        CString context;
        if (data.m_eType == WarnSpeedCam)
            context.Format("%d", data.m_nParam1);
        text = translate.GetDefaultTTSWarnSound(data.m_eType, context);
    }
    CString number, unit;
    switch (data.m_eType)
    {
    case WarnSpeedLimit:
        translate.TTSGetSpeedUnits(data.m_dValue, number, unit, /*rounding=*/false, 5);
        // The unit text can place the number itself: with 60 and a unit of "%SPEED% km/h" the unit
        // becomes "60 km/h" and replaces the placeholder whole. A unit without the placeholder
        // follows the number after a space.
        if (unit.Find("%SPEED%") != unit.end())
        {
            unit.ReplaceAll(CString("%SPEED%"), number);
            text.ReplaceAll(CString("%SPEED%"), unit);
        }
        else
            text.ReplaceAll(CString("%SPEED%"), number + " " + unit);
        break;
    case WarnSpeedCam:
    case WarnRailway:
        translate.TTSGetDistanceUnits(units::length::meter_t(data.m_dValue), number, unit);
        text.ReplaceAll(CString("%DISTANCE%"), number + " " + unit);
        break;
    case WarnTraffic:
        // The text from the settings stands unless the flag asks for the translator's or the
        // sender marks a delay of zero. The cast drops the fraction, so a delay of 90.7 is put
        // into words as 90.
        if ((kind.flags & kVoiceTextFlag) || data.m_nParam1 == 1)
        {
            if (data.m_dValue == 0.0)
                text = translate.Translate(CString("naviNoTraffic"), CString());
            else
            {
                text = translate.Translate(CString("naviTrafficDelay"), CString());
                text.ReplaceAll(CString("%DELAY%"), translate.FormatTimeSpanToTTSWords(int(data.m_dValue)));
            }
        }
        break;
    case WarnDangerTurn:
        text.ReplaceAll(CString("%TURNTYPE%"), translate.Translate(CString(TurnTypeKey(data.m_nParam2)), CString()));
        translate.TTSGetSpeedUnits(data.m_dValue, number, unit, /*rounding=*/true, 10);
        text.ReplaceAll(CString("%SPEED%"), number + " " + unit);
        if (data.m_nParam1 == 1 || data.m_nParam1 == 0)
            text.ReplaceAll(CString("%TURNDIR%"),
                            translate.Translate(CString(data.m_nParam1 == 1 ? "dangerTurnDirRight" : "dangerTurnDirLeft"),
                                                CString()));
        break;
    case WarnScoutRoute:
        text.ReplaceAll(CString("%TIME%"), translate.FormatTimeSpanToTTSWords(int(data.m_dValue)));
        break;
    default: break;
    }
    std::shared_ptr<AudioInput> input;
    // Speech needs all three: the speech system, the flag and a text that is not empty. Otherwise
    // the file is tried, even with a speech voice; the name NONE or an empty one means no sound
    // and a null result.
    if (m_eSoundSystem == SoundSystemTTS && (kind.flags & kSpokenFlag) && !text.IsEmpty())
        input = std::make_shared<AudioInputText>(text);
    else if (!kind.sound.IsEmpty() && kind.sound != "NONE")
        input = std::make_shared<AudioInputFile>(
            Library::CStorageFolders::GetPath(Library::CStorageFolders::PathSounds, Root::CFilePath(kind.sound)));
    if (input)
    {
        input->m_bWarningFlag = (kind.flags & kInputFlag) != 0;
        const bool ofTheRoad = data.m_eType == WarnSpeedLimit || data.m_eType == WarnSpeedCam ||
                               data.m_eType == WarnRailway || data.m_eType == WarnDangerTurn;
        input->m_role.kind = ofTheRoad ? SoundRole::Warning : SoundRole::Notice;
    }
    return input;
}
}  // namespace Audio
