/*
 * Turns names, numbers and warnings into what the current voice says. ChangeVoice loads the rules
 * file, and the lookups after it mostly work on a copy of the text that CVoiceInfoFile rewrites
 * when it finds a match. The sound system decides the form of the result: InsertAtCorrectPos adds
 * translated text for TTS and archive paths for a recorded voice, and ValidateRoadNumber is
 * stricter for the latter. Both should therefore run only once the sound system and the voice are
 * set.
 */
#include "Audio/Source/Audio/Voice/CSoundTranslate.h"

#include "Audio/Source/Audio/Settings/CSoundSettings.h"
#include "Audio/Source/Audio/Voice/Internal/RulesText.h"

#include "PAL/System/CLowString.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>

namespace Audio
{
using Root::CString;

namespace
{
// A phrase file name from a downloaded package is read inside the archive only: no folder, no way up.
bool IsPlainFileName(const std::string& name)
{
    // Both kinds of slash are refused whatever the platform. Dots within a name pass, as in
    // "a..b".
    return name.find('/') == std::string::npos && name.find('\\') == std::string::npos && name != "." &&
           name != "..";
}
}  // namespace

void CSoundTranslate::ChangeVoice(const Root::CFilePath& folder)
{
    m_pathVoice = folder;
    // No voice at all (the last one was removed): nothing to read, and nothing is missing.
    if (folder.IsEmpty())
    {
        m_voiceInfo.Clear();
        return;
    }
    m_voiceInfo.OpenFile(folder / "info2.ini");
    // A missing section is only logged: the voice stays selected and its other lookups go on
    // working.
    if (const std::string missing = m_voiceInfo.MissingCommandSections(); !missing.empty())
        MORVA_LOG(Error) << "Voice " << folder << ": its rules file info2.ini lacks " << missing
                         << "; sentences of those kinds are not spoken";
}

CString CSoundTranslate::Translate(const CString& text, const CString& context) const
{
    CString translated = text;
    // The result can be ignored because a miss leaves the text as it was: an unknown word comes
    // back unchanged.
    m_voiceInfo.Translate(translated, context);
    return translated;
}

bool CSoundTranslate::HasTranslation(const CString& text, const CString& context) const
{
    CString translated = text;
    return m_voiceInfo.Translate(translated, context);
}

void CSoundTranslate::GetUnits(CString& number, const CString& unit) const
{
    // Two steps: the number is first replaced by its declined form from the rules, then that form
    // is itself looked up as a word. Without a translation the form stays as it is.
    m_voiceInfo.GetUnits(number, unit);
    m_voiceInfo.Translate(number, CString());
}

CString CSoundTranslate::TranslateShortcuts(const CString& text) const
{
    std::string result;
    // Each line is expanded by itself because the first and last word of a line have shortcut keys
    // of their own.
    for (const std::string& line : Rules::Split(text.GetBuffer(), '\n'))
    {
        CString expanded(line);
        m_voiceInfo.TranslateShortcuts(expanded);
        if (!result.empty())
            result += '\n';
        result += expanded.GetBuffer();
    }
    return CString(result);
}

CString CSoundTranslate::TranslateFileToText(const CString& name) const
{
    CString prefix("prefix");
    // On a miss the variable still holds the key "prefix", so the flag must decide whether it is
    // spoken.
    const bool hasPrefix = m_voiceInfo.Translate(prefix, CString());
    const CString words = Translate(name, CString());
    return hasPrefix ? prefix + " " + words : words;
}

void CSoundTranslate::GetVoiceCompatibleLanguages(std::vector<CString>& languages) const
{
    // Appends to the caller's list without clearing it, the voice's own language ahead of the
    // compatible ones.
    languages.push_back(m_voiceInfo.GetLangISO());
    const CString compatible = m_voiceInfo.GetCompatibleLangISO();
    if (compatible.IsEmpty())
        return;
    for (const std::string& language : Rules::Split(compatible.GetBuffer(), ','))
        languages.emplace_back(language);
}

bool CSoundTranslate::ValidateRoadNumber(CString& number) const
{
    if (number.IsEmpty())
        return false;
    CString cleaned;
    // "A-100/E55" becomes "A 100 E55". The caller's number is overwritten before the length check,
    // so it is changed even when false is returned.
    for (const char32_t c : number)
        cleaned += (CLowString::StrIsAlpha(int(c)) || CLowString::StrIsDigit(int(c))) ? c : U' ';
    number = cleaned;
    // A run ends at the first character of another sort: "E100" has a longest digit run of 3 and a
    // longest letter run of 1.
    size_t digits = 0, letters = 0, longestDigits = 0, longestLetters = 0;
    for (const char c : std::string(number.GetBuffer()))
    {
        digits = Rules::IsDigit(c) ? digits + 1 : 0;
        letters = Rules::IsLetter(c) ? letters + 1 : 0;
        longestDigits = std::max(longestDigits, digits);
        longestLetters = std::max(longestLetters, letters);
    }
    // A recorded voice takes up to four digits and two letters in a row: "1234" passes, "12345"
    // and "ABC" do not. TTS takes runs of any length.
    if ((longestDigits > 4 || longestLetters >= 3) && m_eSoundSystem != SoundSystemTTS)
        return false;
    m_voiceInfo.ParseText(number);
    return true;
}

CString CSoundTranslate::GetDefaultTTSWarnSound(ESoundWarn kind, const CString& suffix) const
{
    const char* base = nullptr;
    switch (kind)
    {
    case WarnSpeedLimit: base = "speedLimitWarn"; break;
    case WarnSpeedCam: base = "speedCamWarn"; break;
    case WarnRailway: base = "railwayWarn"; break;
    case WarnTraffic: base = "naviTrafficDistance"; break;
    case WarnDangerTurn: base = "dangerTurnWarn"; break;
    case WarnScoutRoute: base = "scoutRouteWarn"; break;
    case WarnLastMile: base = "lastMileWarn"; break;
    default: return CString();
    }
    CString text = CString(base) + suffix;
    // A camera warning whose key with the suffix is unknown falls back to the plain
    // "speedCamWarn", so a voice need not have a text for each suffix.
    if (!m_voiceInfo.Translate(text, CString()) && kind == WarnSpeedCam)
        return Translate(CString(base), CString());
    return text;
}

// These texts come from the sound settings and are returned without a lookup in the voice's rules.
CString CSoundTranslate::GetCustomTTSWarnSound(ESoundWarn kind) const
{
    const CSoundSettings& settings = Root::CSingleton<CSoundSettings>::ref();
    switch (kind)
    {
    case WarnSpeedLimit: return settings.GetTTSSpeedLimWarnText();
    case WarnSpeedCam: return settings.GetTTSSpeedCamWarnText();
    case WarnRailway: return settings.GetTTSWarnNearRailText();
    case WarnTraffic: return settings.GetTTSTrafficNotifText();
    case WarnDangerTurn: return settings.GetTTSDangerTurnNotifText();
    case WarnScoutRoute: return settings.GetTTSScoutRouteNotifText();
    case WarnLastMile: return settings.GetTTSLastMileNotifText();
    default: return CString();
    }
}

bool CSoundTranslate::InsertAtCorrectPos(PlaySounds& sounds, int position, CString& sound, const CString& archive,
                                         const CString& /*piece*/, const CString& section)
{
    // Strictly later, so pieces of equal position keep the order they came in: with 0, 2 and 5 in
    // the section, a new 2 goes before the 5.
    const auto later = std::find_if(sounds.begin(), sounds.end(), [&](const CPlaySound& existing) {
        return existing.m_strSection == section && existing.m_nPosition > position;
    });
    PlaySounds added;
    if (m_eSoundSystem == SoundSystemTTS)
    {
        // The caller's sound is changed too: it gets the translated text. A recorded voice leaves
        // it alone.
        sound = Translate(sound, CString());
        added.push_back({sound, position, section});
    }
    else
    {
        // A list such as "a.wav, b.wav" gives two parts with the same position, in list order. A
        // refused or empty name drops only itself.
        for (const std::string& entry : Rules::Split(sound.GetBuffer(), ','))
        {
            const std::string name = Rules::TrimLeft(entry);
            if (name.empty())
                continue;
            if (!IsPlainFileName(name))
            {
                MORVA_LOG(Error) << "Voice phrase '" << name << "' is no plain file name; left out";
                continue;
            }
            added.push_back({CString(m_pathVoice / archive.GetBuffer() / name.c_str()), position, section});
        }
    }
    // Worked out before the splice, which empties added. When no name was usable nothing is
    // inserted and the result is false.
    const bool before = later != sounds.end() && !added.empty();
    sounds.splice(before ? later : sounds.end(), added);
    return before;
}
}  // namespace Audio
