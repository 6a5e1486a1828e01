/*
 * Lists the voices and warning sounds on the device and picks a voice for a language.
 * GetAvailableVoices walks the voices folder, reads each package's "info2.ini" into a map of
 * values and lets AddVoiceFile turn that into entries. AutodetectVoice builds on this list, drops
 * recordings without their phrases and chooses among the rest. Nothing is kept between calls
 * except the folder path, so each call scans the disk again.
 */
#include "Audio/Source/Audio/VoiceManager/CVoiceManager.h"

#include "Library/Source/App/CStorageFolders.h"
#include "Library/Source/Ini/CIniFile.h"
#include "PAL/Device/CLowDevice.h"
#include "PAL/Filesystem/CLowIO.h"
#include "PAL/Sound/TTS/CLowTTS.h"
#include "PAL/System/CLowUtf8.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <stdexcept>

namespace Audio
{
using Root::CString;

namespace
{
// The package of a recorded voice's navigation phrases (the sound system reads them from it).
constexpr const char* kPhrasesPackage = "navigation.pak";

// The keys copied from "info2.ini" and checked for UTF-8. AddVoiceFile sees only these and
// "FileName", so a key it is to use has to be listed here; one that is not reads as empty.
const char* const kVoiceKeys[] = {"ISO", "Language", "Name", "Gender", "LanguageISO", "TTS"};

EVoiceGender GenderOf(const CString& text)
{
    if (text.CompareNoCase(CString("Female")) == 0)
        return GenderFemale;
    if (text.CompareNoCase(CString("Male")) == 0)
        return GenderMale;
    return GenderUnknown;
}

// Whether the text is UTF-8 throughout: a package's bytes that are not would be shown garbled.
bool IsUtf8(const CString& text)
{
    const char* at = text.GetBuffer();
    const char* const end = at + text.GetBufferSize();
    while (at < end)
    {
        // Decoding goes character by character, as the length of each tells where the next begins.
        // A text without bytes passes.
        const CLowUtf8::CCharacter character = CLowUtf8::Decode(at, size_t(end - at));
        if (!character.m_bValid)
            return false;
        at += character.m_nLength;
    }
    return true;
}

CString ValueOf(const CVoiceManager::Values& values, const char* key)
{
    // find leaves the map as it is; operator[] would add the key and cannot be used on a const
    // map.
    const auto found = values.find(CString(key));
    return found == values.end() ? CString() : found->second;
}

// Every entry of a folder, closed at the end of the scope.
class FolderListing
{
public:
    // The first entry is fetched here already, so a user checks Started, handles Entry and only
    // then calls Next, in a do-while loop.
    explicit FolderListing(const Root::CFilePath& pattern)
        : m_handle(CLowIO::LowFileFindFirst(pattern.GetBuffer(), m_data, CLowIO::EFindDetail::KindOnly))
    {
    }
    ~FolderListing() { CLowIO::LowFileFindClose(m_handle); }
    // A copy would close the same handle a second time.
    FolderListing(const FolderListing&) = delete;
    FolderListing& operator=(const FolderListing&) = delete;

    bool Started() const { return m_handle != LowIOInvalidHandle(); }
    const LowIOFindData& Entry() const { return m_data; }
    bool Next() { return CLowIO::LowFileFindNext(m_handle, m_data); }

private:
    // Has to stay declared before m_handle: members are initialised in this order, and opening the
    // listing writes the first entry into m_data. The other way round, the initialiser would wipe
    // that entry.
    LowIOFindData m_data{};
    LowIOHandle m_handle;
};
}  // namespace

CVoiceManager::CVoiceManager(Root::CFilePath voicesFolder)
    : m_pathVoices(voicesFolder.IsEmpty()
                       ? Library::CStorageFolders::GetPath(Library::CStorageFolders::PathVoices, Root::CFilePath())
                       : std::move(voicesFolder))
{
}

// True means the description was usable, not that an entry was added: a speech package without a
// matching platform voice adds none, nor does a recorded one when recorded is false.
bool CVoiceManager::AddVoiceFile(std::vector<VoiceEntry>& voices, const Values& values,
                                 const std::vector<PAL::Sound::TTS::TTSVoice>& platformVoices, bool recorded) const
{
    const CString folder = ValueOf(values, "FileName");
    Library::CIso iso;
    try
    {
        // Checked before anything is appended, so a package with a bad "ISO" leaves the list as it
        // was.
        iso = Library::CIso(ValueOf(values, "ISO").GetBuffer());
    }
    catch (const std::invalid_argument& error)
    {
        // A downloaded package with a broken description leaves the other voices listed.
        MORVA_LOG(Error) << "Voice folder '" << folder << "' skipped: " << error.what();
        return false;
    }
    const CString language = ValueOf(values, "Language");
    const CString languageIso = ValueOf(values, "LanguageISO");
    if (ValueOf(values, "TTS").CompareNoCase(CString("true")) == 0)
    {
        // One package can give several entries, with name and gender taken from the platform
        // voice. The gender is cast by its number, so the platform's values have to agree with
        // EVoiceGender.
        for (const PAL::Sound::TTS::TTSVoice& voice : platformVoices)
            if (CString(voice.m_strLanguage).CompareNoCase(languageIso) == 0)
                voices.emplace_back(iso, languageIso, language, CString(voice.m_strName),
                                    EVoiceGender(voice.m_eGender), Root::CFilePath(folder), true);
    }
    else if (recorded)
        voices.emplace_back(iso, languageIso, language, ValueOf(values, "Name"), GenderOf(ValueOf(values, "Gender")),
                            Root::CFilePath(folder), false);
    return true;
}

// Entries the caller already had in the list are kept, sorted in, and count for the result. If the
// folder cannot be listed, the list is left as it was.
bool CVoiceManager::GetAvailableVoices(std::vector<VoiceEntry>& voices, bool recorded) const
{
    FolderListing listing(m_pathVoices / CLowIO::FileSearchAny);
    if (!listing.Started())
        return false;
    std::vector<PAL::Sound::TTS::TTSVoice> platformVoices;
    // Fetched once, ahead of the loop, and shared by all packages.
    PAL::Sound::TTS::TtsGetVoiceList(platformVoices);
    do
    {
        const LowIOFindData& entry = listing.Entry();
        const CString name(entry.m_szName);
        // Leaves out plain files, "." and ".." as well as hidden folders. A continue in a do-while
        // goes on to the condition, so Next is still called.
        if (!(entry.m_dwAttributes & CLowIO::AttributeDirectory) || name.IsEmpty() || entry.m_szName[0] == '.')
            continue;
        Library::CIniFile ini;
        if (!ini.IniOpen(m_pathVoices / entry.m_szName / "info2.ini", Library::CFile::EAccessMode::Read, false))
            continue;
        Values values{{CString("FileName"), name}};
        const char* damaged = nullptr;
        for (const char* key : kVoiceKeys)
        {
            values[CString(key)] = ini.GetValue(CString("VoiceSettings"), CString(key));
            // Keeps the first damaged key for the log line; once one is found, the later values
            // are not tested.
            damaged = damaged || IsUtf8(values[CString(key)]) ? damaged : key;
        }
        ini.Close();
        if (damaged)
            MORVA_LOG(Error) << "Voice folder '" << name << "' skipped: the " << damaged << " of its info2.ini is not "
                             << "UTF-8 text";
        else
            AddVoiceFile(voices, values, platformVoices, recorded);
    } while (listing.Next());
    // std::sort promises no order between equals, so two entries with the same language and name
    // may come either way round.
    std::sort(voices.begin(), voices.end(), [](const VoiceEntry& a, const VoiceEntry& b) {
        const int language = a.m_strLanguage.Compare(b.m_strLanguage);
        return language != 0 ? language < 0 : a.m_strName.Compare(b.m_strName) < 0;
    });
    return !voices.empty();
}

// Appends in the order of the listing, unsorted. True means the folder could be listed, even if no
// sound was added.
bool CVoiceManager::GetAvailableSounds(std::vector<SoundEntry>& sounds) const
{
    const Root::CFilePath folder =
        Library::CStorageFolders::GetPath(Library::CStorageFolders::PathSkin, Root::CFilePath("sounds"));
    FolderListing listing(folder / "*.ogg");
    if (!listing.Started())
        return false;
    do
    {
        const Root::CFilePath name(listing.Entry().m_szName);
        // The extension is tested again, in upper or lower case, whatever else the pattern lets
        // through.
        if (!name.IsEmpty() && name.GetFileNameExt().CompareNoCase(CString("ogg")) == 0)
            sounds.emplace_back(name, Root::CFilePath("sounds") / name.GetBuffer());
    } while (listing.Next());
    return true;
}

CString CVoiceManager::GetDefaultTTSLocale()
{
    return CString(PAL::Sound::TTS::TtsGetDefaultLocale());
}

bool CVoiceManager::AutodetectVoice(VoiceEntry& voice, bool preferTts) const
{
    std::string device;
    CLowDevice::DeviceGetSystemLanguage(device);
    return AutodetectVoice(voice, preferTts, CString(device));
}

// Both kinds of voice are listed whatever preferTts says, since a recording is the fallback when
// no speech voice matches.
bool CVoiceManager::AutodetectVoice(VoiceEntry& voice, bool preferTts, const CString& language) const
{
    std::vector<VoiceEntry> voices;
    if (!GetAvailableVoices(voices, /*recorded=*/true))
        return false;
    // A recording without its phrases would say nothing: no voice to choose for the user.
    std::erase_if(voices, [this](const VoiceEntry& entry)
                  { return !entry.m_bTts && !CLowIO::LowFileExists(
                                                (m_pathVoices / entry.m_pathFolder.GetBuffer() / kPhrasesPackage)
                                                    .GetBuffer()); });
    if (voices.empty())
        return false;
    const VoiceEntry *speech = nullptr, *recorded = nullptr, *britishFemale = nullptr, *britishMale = nullptr;
    const Library::CIso british("gbr");
    for (const VoiceEntry& entry : voices)
    {
        // The package's own language tag decides when it has one; otherwise the tag wanted is
        // turned into a voice code and compared with "ISO".
        const bool matches = entry.m_strLanguageIso.IsEmpty() ? LangIsoToIso(language) == entry.m_iso
                                                              : entry.m_strLanguageIso.CompareNoCase(language) == 0;
        if (matches)
        {
            (entry.m_bTts ? speech : recorded) = &entry;
            // The first match of the preferred kind in sort order ends the search. Matches of the
            // other kind do not, so the last one seen stands: with preferTts, a recording is noted
            // and the loop goes on looking for a speech voice.
            if (entry.m_bTts == preferTts)
                break;
        }
        if (entry.m_iso == british && entry.m_eGender == GenderMale)
            britishMale = &entry;
        if (entry.m_iso == british && entry.m_eGender == GenderFemale)
            britishFemale = &entry;
    }
    // A matching speech voice is taken only with preferTts; without it, and with no matching
    // recording, the choice falls to a British voice, female before male, then to the first in the
    // list. The list is not empty here, so front() is valid.
    const VoiceEntry* chosen = speech && preferTts ? speech
                               : recorded          ? recorded
                               : britishFemale     ? britishFemale
                               : britishMale       ? britishMale
                                                   : &voices.front();
    // Copied out because chosen points into the local list, which ends with this call.
    voice = *chosen;
    return true;
}
}  // namespace Audio
