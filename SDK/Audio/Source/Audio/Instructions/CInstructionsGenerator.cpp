/*
 * Holds what the sentence generators share: placing parts, joining them into one input, and
 * judging whether a street name may be spoken. A generator calls AddToOutput for each part, which
 * adapts the value to the sound system and lets the voice's translation object choose the slot in
 * the list. CreateAudioOudput then turns the finished list into files or text. The sound system
 * selects the path in both, so it must be set before the first part is added and stay the same
 * until the input is made.
 */
#include "Audio/Source/Audio/Instructions/CInstructionsGenerator.h"

#include "Audio/Source/Audio/SoundInputs/AudioInputFile.h"
#include "Audio/Source/Audio/SoundInputs/AudioInputText.h"

#include "PAL/Sound/TTS/CLowTTS.h"

namespace Audio
{
using Root::CString;

namespace
{
bool IsNumberKey(const CString& key)
{
    return key.CompareNoCase(CString("num1")) == 0 || key.CompareNoCase(CString("num2")) == 0 ||
           key.CompareNoCase(CString("num3")) == 0;
}

// The first "%s" of the platform's phoneme format replaced by the phonemes.
CString MarkPhonemes(const CString& phonemes)
{
    std::string format = PAL::Sound::TTS::TtsPhonemFormat();
    const size_t slot = format.find("%s");
    // A format without a slot leaves the phonemes unmarked.
    if (slot == std::string::npos)
        return phonemes;
    return CString(format.replace(slot, 2, phonemes.GetBuffer()));
}

// Each blank- or hyphen-separated word of the value translated, followed by a blank.
CString TranslatedWords(const CSoundTranslate& translate, const CString& value)
{
    std::string words;
    std::string word;
    const std::string whole = value.GetBuffer();
    // Runs one step past the end so that the last word is flushed too: "A-7" hands over "A" and
    // then "7". Two separators in a row hand over an empty word.
    for (size_t at = 0; at <= whole.size(); ++at)
    {
        if (at == whole.size() || whole[at] == ' ' || whole[at] == '-')
        {
            words += std::string(translate.Translate(CString(word), CString()).GetBuffer()) + " ";
            word.clear();
        }
        else
            word += whole[at];
    }
    return CString(words);
}
}  // namespace

CInstructionsGenerator::CInstructionsGenerator(std::shared_ptr<CSoundTranslate> translate, IsAmericanMap isAmerican)
    : m_pTranslate(std::move(translate)), m_isAmerican(std::move(isAmerican))
{
}

const char* CInstructionsGenerator::SectionOf(ECommandType command)
{
    switch (command)
    {
    case CommandFollowRoute: return "FOLLOWROUTE";
    case CommandEarly: return "EARLY";
    case CommandPrepare: return "PREPARE";
    case CommandApproaching: return "APPROACHING";
    case CommandStart: return "START";
    case CommandLane: return "LANE";
    }
    // A value outside the enum has no section, and AddToOutput then adds nothing.
    return nullptr;
}

CString CInstructionsGenerator::MapText(const CString& text)
{
    CString safe = text;
    safe.RemoveAll(U'\\');
    return safe;
}

void CInstructionsGenerator::AddToOutput(PlaySounds& sounds, ECommandType command, const CString& value,
                                         const CString& key, Junction::EJunctionType type,
                                         Junction::EJunctionInfo info, bool isPhoneme, const CString& plainName) const
{
    const char* section = SectionOf(command);
    if (!section)
        return;
    // The follow phase has one template type whatever junction the caller passes; the junction
    // info still takes part in the lookup.
    if (command == CommandFollowRoute)
        type = Junction::JTFollowTheRoute;
    CString text = value;
    CString partKey = key;
    // Both units share one slot in the templates, so the lookup uses the joint key while GetUnits
    // still gets the original one.
    if (key == "kilo" || key == "miles")
    {
        m_pTranslate->GetUnits(text, key);
        partKey = "kilo/miles";
    }
    int position = 0;
    CString literal;
    // Failure means the template has no place for this part, and it is dropped without affecting
    // the others.
    if (!m_pTranslate->GetJunctionCommandPosition(CString(section), type, info, partKey, position, literal))
        return;
    // The first and last characters of the literal are its delimiters and are cut off: one of 5
    // characters puts its middle 3 in front of the value. Below 2 characters there is no pair to
    // cut.
    if (literal.GetLength() >= 2)
    {
        const std::string marked = literal.GetBuffer();
        text = CString(marked.substr(1, marked.size() - 2)) + text;
    }
    CString archive(VoiceNavigationFolder);
    const bool tts = m_eSoundSystem == SoundSystemTTS;
    if (IsNumberKey(partKey) && !tts)
    {
        archive = VoiceAlphanumericFolder;
        if (!m_pTranslate->SayNavi(text, partKey))
            return;
        // A num3 part is framed on both sides except on a motorway, a num2 part gets only the
        // closing file, and the rest stay bare.
        if (partKey.CompareNoCase(CString("num3")) == 0 && info != Junction::JIMotorway)
            text = CString("andNUM3.wav, ") + text + ", is.wav";
        else if (partKey.CompareNoCase(CString("num2")) == 0)
            text = text + ", is.wav";
    }
    if (IsNumberKey(partKey) && tts)
    {
        // The longer ending has to go first: removing ".0" from "5.00" would leave "50" instead of
        // "5".
        text.ReplaceAll(CString(".00"), CString());
        text.ReplaceAll(CString(".0"), CString());
        if (m_pTranslate->HasTranslation(CString("numberSeparator"), CString()))
            text.ReplaceAll(CString("."), m_pTranslate->Translate(CString("numberSeparator"), CString()));
    }
    if ((key == "streetName" || key == "cityName") && tts)
    {
        // Taken before the shortcuts are expanded. The lead-in is translated with the written name
        // as its context, since phonemes would tell nothing about the name.
        const CString context = isPhoneme ? plainName : text;
        text = isPhoneme ? MarkPhonemes(text) : m_pTranslate->TranslateShortcuts(text);
        text = m_pTranslate->Translate(CString(key == "streetName" ? "onStreet" : "onCity"), context) + text;
    }
    // Spoken word by word, starting again from the value itself and not from the text prepared
    // above.
    if ((partKey.CompareNoCase(CString("num1")) == 0 || partKey.CompareNoCase(CString("num3")) == 0) && tts)
        text = TranslatedWords(*m_pTranslate, value);
    m_pTranslate->InsertAtCorrectPos(sounds, position, text, archive, partKey, CString(section));
}

CInstructionsGenerator::Input CInstructionsGenerator::CreateAudioOudput(PlaySounds& sounds) const
{
    // Tested before the prefix is added, so a sentence without parts gives no input instead of a
    // lone prefix.
    if (sounds.empty())
        return nullptr;
    if (m_eSoundSystem != SoundSystemTTS)
    {
        std::vector<Root::CFilePath> files;
        for (const CPlaySound& sound : sounds)
            files.emplace_back(sound.m_strSound);
        return std::make_shared<AudioInputFile>(files);
    }
    // This changes the caller's list: a second call with the same list would put the prefix in
    // front twice.
    if (m_pTranslate->HasTranslation(CString("prefix"), CString()))
        sounds.push_front({m_pTranslate->Translate(CString("prefix"), CString()), 0, CString()});
    CString text;
    for (const CPlaySound& sound : sounds)
        text += sound.m_strSound + " ";
    return std::make_shared<AudioInputText>(text);
}

bool CInstructionsGenerator::CanPlayStreetName(const Routing::CJunctionEntry* junction) const
{
    if (!junction)
        return false;
    const bool prepared = (junction->AnnouncedSet() & CInstructionData::SoundFlagPrepare) != 0;
    const bool approached = (junction->AnnouncedSet() & CInstructionData::SoundFlagApproaching) != 0;
    // Exactly one of the two phases must have been announced. A set of 9 (early and prepare)
    // passes; 11, with approaching added, fails, and so does 0.
    if (prepared == approached || junction->info == Junction::JIMotorway)
        return false;
    // A roundabout is said at its entry, which names the road after its exit.
    if (junction->info == Junction::JIRoundaboutenter)
        return true;
    switch (junction->type)
    {
    case Junction::JTStraight:
    case Junction::JTEALeft:
    case Junction::JTLeft:
    case Junction::JTSharpleft:
    case Junction::JTEARight:
    case Junction::JTRight:
    case Junction::JTSharpright: return true;
    default: return false;
    }
}

bool CInstructionsGenerator::CanSayTTSStreetName(const CInstructionData& data) const
{
    const Routing::CJunctionEntry* junction = data.m_pJunction;
    // A signpost with road numbers or destinations takes precedence over the street name.
    if (!junction || !data.m_vecSignpostRoadNumbers.empty() || !data.m_vecSignposts.empty())
        return false;
    // These countries skip the road attribute tests that apply elsewhere.
    if (IsAmerican(junction->iso) || junction->iso == Library::CIso("mex"))
        return true;
    return junction->fromAttributes.GetAttribute(0) >= 2 && junction->toAttributes.GetAttribute(0) >= 3 &&
           junction->toAttributes.GetAttribute(9) != 0;
}

bool CInstructionsGenerator::ValidateNonPhonemName(const Routing::CJunctionEntry* junction,
                                                   MapReader::IName::ENameType type) const
{
    if (!junction)
        return false;
    // With no road object there is no language to check, and the name is accepted.
    if (!junction->toRoadObject)
        return true;
    // Read with the name when the route was built: guidance runs on the engine thread and never waits for the map.
    const Library::CIso& language =
        type == MapReader::IName::SecondFurtherName ? junction->nextRoadNumber2Language : junction->nextRoadLanguage;
    return ValidateNonPhonemName(junction->iso, CString(language.GetText()));
}

// The country plays no part in the result. Empty entries in the voice's list are skipped, so a
// name without a language does not match.
bool CInstructionsGenerator::ValidateNonPhonemName(const Library::CIso& /*iso*/, const CString& language) const
{
    std::vector<CString> languages;
    m_pTranslate->GetVoiceCompatibleLanguages(languages);
    for (const CString& compatible : languages)
        if (!compatible.IsEmpty() && compatible.CompareNoCase(language) == 0)
            return true;
    return false;
}
}  // namespace Audio
