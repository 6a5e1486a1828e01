#pragma once

#include "Audio/Source/Audio/Voice/CPlaySound.h"
#include "Audio/Source/Audio/Voice/CVoiceInfoFile.h"
#include "Audio/Source/Audio/Voice/SoundSystem.h"

#include "Root/Source/String/CFilePath.h"

#include <units.h>

#include <vector>

namespace Audio
{
// The kinds of audible warnings (CWarningData::ESoundWarn).
enum ESoundWarn : int32_t
{
    WarnNone = 0,
    WarnSpeedLimit = 1,
    WarnSpeedCam = 2,
    WarnRailway = 3,
    WarnTraffic = 4,
    WarnDangerTurn = 5,
    WarnScoutRoute = 6,
    WarnLastMile = 7,
};

// What the current voice says: translated words and declined units from its rules file; distances, speeds and
// time spans in the units of the sound settings; the voice's warning texts; road numbers checked and read; and
// the ordered pieces of a sentence, as phrase files inside the voice's archives or as texts to speak.
//
//   auto translate = std::make_shared<Audio::CSoundTranslate>();
//   translate->SetSoundSystem(Audio::SoundSystemTTS);
//   translate->ChangeVoice(folder);                 // reads folder/info2.ini
//   Root::CString number, unit;
//   translate->TTSGetDistanceUnits(950_m, number, unit);  // "1.0", the voice's word for kilometres
class CSoundTranslate
{
public:
    using meters = units::length::meter_t;

    // The voice in that folder; a folder without a readable rules file leaves every lookup empty.
    void ChangeVoice(const Root::CFilePath& folder);
    void SetSoundSystem(ESoundSystem system) { m_eSoundSystem = system; }
    ESoundSystem GetSoundSystem() const { return m_eSoundSystem; }
    const Root::CFilePath& GetVoiceFolder() const { return m_pathVoice; }

    Root::CString Translate(const Root::CString& text, const Root::CString& context) const;
    bool HasTranslation(const Root::CString& text, const Root::CString& context) const;
    void GetUnits(Root::CString& number, const Root::CString& unit) const;
    Root::CString TranslateShortcuts(const Root::CString& text) const;
    // The phrase name's words, behind the voice's "prefix" when it has one.
    Root::CString TranslateFileToText(const Root::CString& name) const;
    void GetVoiceCompatibleLanguages(std::vector<Root::CString>& languages) const;
    bool GetMilesFeetsSupport() const { return m_voiceInfo.GetMilesFeetsSupport(); }
    bool GetSecondStreetSupport() const { return m_voiceInfo.GetSecondStreetSupport(); }
    bool SayNavi(Root::CString& text, const Root::CString& section) const { return m_voiceInfo.SayNavi(text, section); }
    bool GetJunctionCommandPosition(const Root::CString& section, CVoiceInfoFile::EJunctionType type,
                                    CVoiceInfoFile::EJunctionInfo info, const Root::CString& command, int& position,
                                    Root::CString& prefix) const
    {
        return m_voiceInfo.GetJunctionCommandPosition(section, type, info, command, position, prefix);
    }
    bool TTSParseText(Root::CString& text) const { return m_voiceInfo.ParseText(text); }
    // Letters and digits kept, the rest blanks; false when a recorded voice has no phrases for it.
    bool ValidateRoadNumber(Root::CString& number) const;

    void FormatDistance(meters distance, Root::CString& number) const;
    void TTSGetDistanceUnits(meters distance, Root::CString& number, Root::CString& unit) const;
    // A whole count of kilometres or miles, for following the route.
    void FormatDistanceFollow(meters distance, Root::CString& number) const;
    // A speed in km/h, converted to the units and rounded to a multiple of step when asked.
    void TTSGetSpeedUnits(double speed, Root::CString& number, Root::CString& unit, bool rounding, int step) const;
    Root::CString FormatTimeSpanToTTSWords(int seconds) const;

    Root::CString GetDefaultTTSWarnSound(ESoundWarn kind, const Root::CString& suffix) const;
    Root::CString GetCustomTTSWarnSound(ESoundWarn kind) const;

    // Adds one piece to the sentence before the first piece of the same section at a later position, else at the
    // end (false). A recorded voice's piece is a phrase list: one part per plain file name, inside the archive of
    // the voice's folder; a name with a path in it is refused.
    bool InsertAtCorrectPos(PlaySounds& sounds, int position, Root::CString& sound, const Root::CString& archive,
                            const Root::CString& piece, const Root::CString& section);

private:
    CVoiceInfoFile m_voiceInfo;
    ESoundSystem m_eSoundSystem = SoundSystemVoice;
    Root::CFilePath m_pathVoice;
};
}  // namespace Audio
