/*
 * Decides which road names, road numbers and signpost texts are spoken with a manoeuvre, and in
 * what form. Street and place names are said only by the speech system, while road numbers are
 * also given with the other one. Where the map has a phoneme it is preferred to plain text, which
 * must first pass a language check. SayStreetName leaves a junction's main road number to
 * SayAndGoAlong, so the two have to agree on when numbers may be said, and both ask
 * CanSayRoadNumber.
 */
#include "Audio/Source/Audio/Instructions/CInstructionsGeneratorCar.h"

#include "Audio/Source/Audio/Settings/CSoundSettings.h"
#include "Routing/Source/Routing/Track/Route/RoundaboutManoeuvre.h"

#include <map>

namespace Audio
{
using Root::CString;
using J = Routing::CJunctionBaseData;

namespace
{
const CSoundSettings& Settings()
{
    return Root::CSingleton<CSoundSettings>::ref();
}

// The pieces between separators, empty ones included.
std::vector<std::string> Pieces(const CString& text, char separator)
{
    std::vector<std::string> pieces;
    const std::string whole = text.GetBuffer();
    for (size_t start = 0;;)
    {
        const size_t end = whole.find(separator, start);
        // For the last piece end is npos, and substr cuts the oversized length to what is left of
        // the text.
        pieces.push_back(whole.substr(start, end - start));
        if (end == std::string::npos)
            return pieces;
        start = end + 1;
    }
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// True after one of the two announcements has been marked, false before the first and again once
// both are. SayCityName uses it as a condition for naming the place.
bool ExactlyOneMark(const Routing::CJunctionEntry& junction)
{
    const bool prepared = (junction.AnnouncedSet() & CInstructionData::SoundFlagPrepare) != 0;
    const bool approached = (junction.AnnouncedSet() & CInstructionData::SoundFlagApproaching) != 0;
    return prepared != approached;
}
}  // namespace

// The setting can be off and numbers still be said when the junction's country code is American.
// Without a junction the setting alone decides.
bool CInstructionsGeneratorCar::CanSayRoadNumber(const CInstructionData& data) const
{
    return Settings().m_bReadRoadNumbers || (data.m_pJunction && IsAmerican(data.m_pJunction->iso));
}

// Tries the signposts in their own order and returns the spelling of the signpost, not that of the
// junction's list. The number is left untouched when the result is false.
bool CInstructionsGeneratorCar::GetRoadNumberOnSignPost(const CInstructionData& data, CString& number,
                                                        const CString& roadNumbers) const
{
    for (const CString& signpost : data.m_vecSignpostRoadNumbers)
    {
        if (signpost.IsEmpty() || roadNumbers.FindNoCase(signpost) == roadNumbers.end())
            continue;
        CString candidate = MapText(signpost);
        if (m_pTranslate->ValidateRoadNumber(candidate))
        {
            number = candidate;
            return true;
        }
    }
    return false;
}

bool CInstructionsGeneratorCar::GetFirstValidRoadNumber(CString& number, const CString& roadNumbers) const
{
    for (const std::string& piece : Pieces(roadNumbers, '|'))
    {
        CString candidate = MapText(CString(piece));
        if (m_pTranslate->ValidateRoadNumber(candidate))
        {
            number = candidate;
            return true;
        }
    }
    return false;
}

bool CInstructionsGeneratorCar::FindRoadNumber(const CInstructionData& data, CString& number) const
{
    const CString& roadNumbers = data.m_pJunction->nextRoadNumber;
    // A number that the driver can also see on the signpost goes before the first valid one of the
    // list. The junction is dereferenced here, so callers must have checked it.
    return GetRoadNumberOnSignPost(data, number, roadNumbers) || GetFirstValidRoadNumber(number, roadNumbers);
}

// The position of the signpost's road number among the junction's: the first road number of the junction that
// holds any of the signpost's; past the list when none does.
void CInstructionsGeneratorCar::GetPhonemeNumberOnSignPost(const CInstructionData& data, CString& phoneme,
                                                           const CString& roadNumbers, const CString& phonemes) const
{
    const std::vector<std::string> numbers = Pieces(roadNumbers, '|');
    // Without signposts or road numbers the position stays 0, which selects the first phoneme.
    size_t position = 0;
    if (!data.m_vecSignpostRoadNumbers.empty() && !roadNumbers.IsEmpty())
    {
        position = numbers.size();
        for (size_t index = 0; index < numbers.size() && position == numbers.size(); ++index)
            for (const CString& signpost : data.m_vecSignpostRoadNumbers)
                if (!signpost.IsEmpty() && CString(numbers[index]).FindNoCase(signpost) != CString(numbers[index]).end())
                    position = index;
    }
    const std::vector<std::string> tokens = Pieces(phonemes, '\t');
    std::string chosen;
    // Takes the last phoneme that is not empty up to the position, so a gap falls back to an
    // earlier one. For numbers "A1|B2|C3" and signpost "B2" the position is 1, and phonemes x,
    // empty, z give x. When no number matches, the position is 3 and the result is z.
    for (size_t index = 0; index <= position && index < tokens.size(); ++index)
        if (!tokens[index].empty())
            chosen = tokens[index];
    // Written only at the end, after the phonemes have been split into copies, because callers
    // pass the same string as input and output. If all pieces are empty the caller's text stays.
    if (!chosen.empty())
        phoneme = CString(chosen);
}

// Says at most one name, the first available in this order: phoneme of the road name, the road
// name, phoneme of the second number, the second number, phoneme of the main number. Phonemes skip
// the language check, and the plain name goes with them as an extra argument.
void CInstructionsGeneratorCar::SayStreetName(const CInstructionData& data, PlaySounds& sounds,
                                              ECommandType command) const
{
    const Routing::CJunctionEntry* junction = data.m_pJunction;
    if (m_eSoundSystem != SoundSystemTTS || !junction || data.m_bShort)
        return;
    const bool names = Settings().m_bReadRoadNames;
    const bool numbers = CanSayRoadNumber(data);
    // A main road number that may be said silences the street name, as SayAndGoAlong deals with
    // that number.
    if ((!names && !numbers) || (numbers && !junction->nextRoadNumber.IsEmpty()) || !CanPlayStreetName(junction))
        return;
    // A route that ends on the ring takes no road off it.
    if (data.m_pRoute && Routing::EndsOnTheRing(*data.m_pRoute, *junction))
        return;
    const auto say = [&](const CString& value, bool isPhoneme, const CString& plainName) {
        AddToOutput(sounds, command, value, CString("streetName"), junction->type, junction->info, isPhoneme,
                    plainName);
    };
    const CString name = MapText(junction->nextRoad);
    const CString second = MapText(junction->nextRoadNumber2);
    if (names && !junction->nextRoadPhoneme.IsEmpty())
        say(MapText(junction->nextRoadPhoneme), true, name);
    else if (names && !name.IsEmpty() && ValidateNonPhonemName(junction, MapReader::IName::StreetName))
    {
        CString spoken = name;
        m_pTranslate->TTSParseText(spoken);
        say(spoken, false, CString());
    }
    else if (numbers && !junction->nextRoadNumber2Phoneme.IsEmpty())
        say(MapText(junction->nextRoadNumber2Phoneme), true, second);
    else if (numbers && !second.IsEmpty() && ValidateNonPhonemName(junction, MapReader::IName::SecondFurtherName))
    {
        CString spoken = second;
        m_pTranslate->TTSParseText(spoken);
        say(spoken, false, CString());
    }
    else if (numbers && !junction->nextRoadNumberPhoneme.IsEmpty())
    {
        // Reached only when the main road number is empty, since the method has returned above
        // otherwise. The position is then 0 and only the first phoneme is considered.
        CString phoneme = MapText(junction->nextRoadNumberPhoneme);
        GetPhonemeNumberOnSignPost(data, phoneme, junction->nextRoadNumber, phoneme);
        say(phoneme, true, MapText(junction->nextRoadNumber));
    }
}

// Says the road to follow after the manoeuvre. On a motorway the number stands without the
// "andGoAlong.wav" lead-in, and the speech system tries the second number before the main one. On
// other roads the lead-in and the number are added together or not at all, which is why the number
// is looked up first.
void CInstructionsGeneratorCar::SayAndGoAlong(const CInstructionData& data, PlaySounds& sounds, ECommandType command,
                                              const Routing::CJunctionEntry* junction) const
{
    if (!junction || !CanSayRoadNumber(data) || data.m_bShort)
        return;
    const auto add = [&](const CString& value, const char* key, bool isPhoneme = false) {
        AddToOutput(sounds, command, value, CString(key), junction->type, junction->info, isPhoneme);
    };
    CString number;
    if (junction->info == J::JIMotorway)
    {
        if (m_eSoundSystem == SoundSystemTTS)
        {
            const CString second = MapText(junction->nextRoadNumber2);
            if (!junction->nextRoadNumber2Phoneme.IsEmpty())
                return add(MapText(junction->nextRoadNumber2Phoneme), "andGoAlong", true);
            if (!second.IsEmpty() && ValidateNonPhonemName(junction, MapReader::IName::SecondFurtherName))
                return add(second, "andGoAlong");
            if (!junction->nextRoadNumberPhoneme.IsEmpty())
            {
                CString phoneme = MapText(junction->nextRoadNumberPhoneme);
                GetPhonemeNumberOnSignPost(data, phoneme, junction->nextRoadNumber, phoneme);
                return add(phoneme, "andGoAlong", true);
            }
        }
        // Reached by the speech system too, when none of its preferred forms was available.
        if (FindRoadNumber(data, number))
            return add(number, "num3");
        return;
    }
    if (FindRoadNumber(data, number))
    {
        add(CString("andGoAlong.wav"), "andGoAlong");
        add(number, "num3");
    }
}

// Refuses texts with any of the listed marks or with two digits in a row: "B12" fails, "B1"
// passes. Starting at index 1 lets the loop compare with the previous byte and also covers an
// empty text. In this class's selection below it only helps to settle ties.
bool CInstructionsGeneratorCar::IsValidSignpost(const CString& text)
{
    const std::string bytes = text.GetBuffer();
    if (bytes.find_first_of("'.&,#") != std::string::npos)
        return false;
    for (size_t i = 1; i < bytes.size(); ++i)
        if (IsDigit(bytes[i - 1]) && IsDigit(bytes[i]))
            return false;
    return true;
}

// Picks the text that occurs most often on the signposts. On false the text is empty, but phoneme
// and languageOk keep the caller's values.
bool CInstructionsGeneratorCar::SelectSignPostToRead(const CInstructionData& data, CString& text, CString& phoneme,
                                                     bool& languageOk) const
{
    text = CString();
    if (!Settings().m_bReadCityNames || !data.m_pJunction || data.m_vecSignposts.empty())
        return false;
    const auto speakable = [&](const VoiceSingpostInfo& signpost) {
        return ValidateNonPhonemName(signpost.m_iso, signpost.m_strLanguage) && IsValidSignpost(signpost.m_strText);
    };
    std::map<std::string, int> counts;
    counts[data.m_vecSignposts.front().m_strText.GetBuffer()] = 1;  // the first text leads a tie
    const VoiceSingpostInfo* choice = nullptr;
    int best = 0;
    for (const VoiceSingpostInfo& signpost : data.m_vecSignposts)
    {
        // The first text starts with a count of 1, so its first pass already gives 2 and sets
        // choice, which is therefore not null after the loop. With texts A, B, B the second B
        // draws level at 2 and goes to the tie rules; a third B would win outright.
        const int count = ++counts[signpost.m_strText.GetBuffer()];
        if (count > best)
        {
            best = count;
            choice = &signpost;
        }
        else if (count == best && choice)
        {
            // In a tie a speakable text replaces one that is not. If both are alike in this, the
            // newcomer must be at least 2 shorter, so small differences in length do not change
            // the choice.
            const bool newSpeakable = speakable(signpost);
            const bool oldSpeakable = speakable(*choice);
            if ((newSpeakable && !oldSpeakable) ||
                (newSpeakable == oldSpeakable &&
                 choice->m_strText.GetLength() >= signpost.m_strText.GetLength() + 2))
                choice = &signpost;
        }
    }
    text = MapText(choice->m_strText);
    phoneme = MapText(choice->m_strPhoneme);
    // Covers the language alone and applies to the plain text; SayCityName says a phoneme whatever
    // this value is.
    languageOk = ValidateNonPhonemName(choice->m_iso, choice->m_strLanguage);
    return true;
}

// Names the signposted place through the speech system only, and not at the end of a route. A
// phoneme goes first with the plain text beside it; the text alone needs a suitable language, and
// otherwise nothing is added.
void CInstructionsGeneratorCar::SayCityName(PlaySounds& sounds, ECommandType command,
                                            const CInstructionData& data) const
{
    const Routing::CJunctionEntry* junction = data.m_pJunction;
    if (m_eSoundSystem != SoundSystemTTS || !junction || junction->type == J::JTEnd || data.m_bShort ||
        !Settings().m_bReadCityNames || !ExactlyOneMark(*junction))
        return;
    CString text, phoneme;
    bool languageOk = false;
    if (!SelectSignPostToRead(data, text, phoneme, languageOk))
        return;
    if (!phoneme.IsEmpty())
        AddToOutput(sounds, command, phoneme, CString("cityName"), junction->type, junction->info, true, text);
    else if (!text.IsEmpty() && languageOk)
        AddToOutput(sounds, command, text, CString("cityName"), junction->type, junction->info);
}
}  // namespace Audio
