#pragma once

#include "Library/Source/Codes/CIso.h"
#include "Root/Source/String/CFilePath.h"

#include <map>
#include <vector>

namespace PAL::Sound::TTS
{
struct TTSVoice;
}  // namespace PAL::Sound::TTS

namespace Audio
{
enum EVoiceGender : int32_t
{
    GenderUnknown = 0,
    GenderMale = 1,
    GenderFemale = 2,
};

// One listed voice: a recorded package, or one platform speech voice of a text-to-speech package.
struct VoiceEntry
{
    VoiceEntry() = default;
    VoiceEntry(const Library::CIso& iso, const Root::CString& languageIso, const Root::CString& language,
               const Root::CString& name, EVoiceGender gender, const Root::CFilePath& folder, bool tts)
        : m_iso(iso), m_strLanguage(language), m_strLanguageIso(languageIso), m_strName(name), m_eGender(gender),
          m_pathFolder(folder), m_bTts(tts)
    {
    }

    Library::CIso m_iso;
    Root::CString m_strLanguage;
    Root::CString m_strLanguageIso;
    Root::CString m_strName;
    EVoiceGender m_eGender = GenderUnknown;
    Root::CFilePath m_pathFolder;  // the package's sub-folder, relative to the voices folder
    bool m_bTts = false;
};

// A warning sound of the skin: its file name and its path relative to the skin folder.
struct SoundEntry
{
    SoundEntry(const Root::CString& name, const Root::CString& path) : m_strName(name), m_strPath(path) {}
    Root::CString m_strName;
    Root::CString m_strPath;
};

// The installed voices: one folder per package in the voices folder, each described by the "VoiceSettings" of its
// "info2.ini". A text-to-speech package stands for every platform speech voice of its language. Folders that are
// hidden, hold no readable rules file, an empty or malformed "ISO", or "VoiceSettings" values that are not UTF-8
// text are skipped (the last two with a log line naming the folder).
//
//   Audio::CVoiceManager voices;
//   std::vector<Audio::VoiceEntry> installed;
//   voices.GetAvailableVoices(installed, /*recorded=*/true);
class CVoiceManager
{
public:
    using Values = std::map<Root::CString, Root::CString>;

    // The voices folder to scan (the storage folder of the voices unless given).
    explicit CVoiceManager(Root::CFilePath voicesFolder = Root::CFilePath());

    const Root::CFilePath& VoicesFolder() const { return m_pathVoices; }
    // Appends the installed voices and sorts the whole list by language, then name; true when it is not empty.
    bool GetAvailableVoices(std::vector<VoiceEntry>& voices, bool recorded) const;
    // One folder's entries from its values ("FileName" and the "VoiceSettings" keys); false when it is skipped.
    bool AddVoiceFile(std::vector<VoiceEntry>& voices, const Values& values,
                      const std::vector<PAL::Sound::TTS::TTSVoice>& platformVoices, bool recorded) const;
    bool GetAvailableSounds(std::vector<SoundEntry>& sounds) const;
    static Root::CString GetDefaultTTSLocale();
    // The voice code of a language tag; the entry of "any" for a tag the table lacks.
    static const Library::CIso& LangIsoToIso(const Root::CString& languageTag);
    // The voice that suits the device's language (or the one given); false, record untouched, when no voice is
    // installed.
    bool AutodetectVoice(VoiceEntry& voice, bool preferTts) const;
    bool AutodetectVoice(VoiceEntry& voice, bool preferTts, const Root::CString& language) const;

private:
    Root::CFilePath m_pathVoices;
};
}  // namespace Audio
