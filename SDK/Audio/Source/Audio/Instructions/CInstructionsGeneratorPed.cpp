/*
 * Builds the one sentence a walker hears about a junction. Prepare first asks GetJunctionSound
 * whether the junction is worth telling, then adds distance, turn and street name through the base
 * class, which places them and makes the input. What may be read aloud comes from the shared
 * CSoundSettings.
 */
#include "Audio/Source/Audio/Instructions/CInstructionsGeneratorPed.h"

#include "Audio/Source/Audio/Instructions/Internal/DistancePhrases.h"
#include "Audio/Source/Audio/Settings/CSoundSettings.h"

namespace Audio
{
using Root::CString;
using J = Routing::CJunctionBaseData;

// Unlike the base class this ignores which phases were announced, as walkers have only one. The
// destination gets no street name.
bool CInstructionsGeneratorPed::CanPlayStreetName(const Routing::CJunctionEntry* junction) const
{
    return junction && junction->type != J::JTEnd;
}

bool CInstructionsGeneratorPed::GetJunctionSound(const Routing::CJunctionEntry* junction, CString& sound,
                                                 meters distance) const
{
    sound = CString();
    if (!junction)
        return false;
    switch (junction->type)
    {
    // Succeeds with an empty sound, so Prepare still goes on to the distance and the street name.
    case J::JTStart: return true;
    case J::JTEnd:
        // Only the final destination is announced as an arrival; for a waypoint Prepare returns no
        // input.
        if (junction->info == J::JIWaypoint)
            return false;
        // The limit belongs to the arrival: 20 m gives "arrive.wav", 21 m "arriveAhead.wav".
        sound = distance.value() <= 20 ? "arrive.wav" : "arriveAhead.wav";
        return true;
    case J::JTStraight: sound = "straight.wav"; return true;
    case J::JTLeft: sound = "turnLeft.wav"; return true;
    case J::JTRight: sound = "turnRight.wav"; return true;
    // Types without a phrase here, such as JTSharpleft, silence the whole sentence, not just the
    // turn.
    default: return false;
    }
}

bool CInstructionsGeneratorPed::GetDistanceSound(meters distance, CString& sound) const
{
    return DistancePhrase(distance.value(), Root::CSingleton<CSoundSettings>::ref().m_eUnitSettings,
                          m_pTranslate->GetMilesFeetsSupport(), /*walkerWindows=*/true, sound);
}

CInstructionsGenerator::Input CInstructionsGeneratorPed::Prepare(const CInstructionData& data)
{
    const Routing::CJunctionEntry* junction = data.m_pJunction;
    CString sound;
    if (!GetJunctionSound(junction, sound, meters(data.m_dJunctionDistance)))
        return nullptr;
    PlaySounds sounds;
    CString distance;
    // A distance without a phrase only loses the "after" part; the turn is still spoken.
    if (GetDistanceSound(meters(data.m_dJunctionDistance), distance) && !distance.IsEmpty())
        AddToOutput(sounds, CommandPrepare, distance, CString("after"), junction->type, junction->info);
    AddToOutput(sounds, CommandPrepare, sound, CString("junction"), junction->type, junction->info);
    SayStreetName(data, sounds, CommandPrepare);
    return CreateAudioOudput(sounds);
}

void CInstructionsGeneratorPed::SayStreetName(const CInstructionData& data, PlaySounds& sounds,
                                              ECommandType command) const
{
    const Routing::CJunctionEntry* junction = data.m_pJunction;
    const CSoundSettings& settings = Root::CSingleton<CSoundSettings>::ref();
    const bool names = settings.m_bReadRoadNames;
    const bool numbers = settings.m_bReadRoadNumbers;
    // CanPlayStreetName also refuses a null junction, which makes the dereferences below valid.
    if (m_eSoundSystem != SoundSystemTTS || (!names && !numbers) || !CanPlayStreetName(junction))
        return;
    const auto say = [&](const CString& value, bool isPhoneme, const CString& plainName) {
        AddToOutput(sounds, command, value, CString("streetName"), junction->type, junction->info, isPhoneme,
                    plainName);
    };
    // TTSParseText rewrites its argument, so it works on a copy. Phonemes do not pass through it.
    const auto parsed = [&](const CString& name) {
        CString spoken = name;
        m_pTranslate->TTSParseText(spoken);
        return spoken;
    };
    const CString name = MapText(junction->nextRoad);
    const CString second = MapText(junction->nextRoadNumber2);
    const CString roadNumbers = MapText(junction->nextRoadNumber);
    // The first match wins, so at most one name is spoken. Phonemes need no language check, while
    // a written name or second number must be in a language of the voice. With both settings on, a
    // name the voice cannot read, no second number and no phonemes, the chain ends at
    // nextRoadNumber, for instance "A7", which is said without a language check.
    if (names && !junction->nextRoadPhoneme.IsEmpty())
        say(MapText(junction->nextRoadPhoneme), true, name);
    else if (names && !name.IsEmpty() && ValidateNonPhonemName(junction, MapReader::IName::StreetName))
        say(parsed(name), false, CString());
    else if (numbers && !junction->nextRoadNumber2Phoneme.IsEmpty())
        say(MapText(junction->nextRoadNumber2Phoneme), true, second);
    else if (numbers && !second.IsEmpty() && ValidateNonPhonemName(junction, MapReader::IName::SecondFurtherName))
        say(parsed(second), false, CString());
    else if (numbers && !junction->nextRoadNumberPhoneme.IsEmpty())
        say(MapText(junction->nextRoadNumberPhoneme), true, roadNumbers);
    else if (numbers)
        say(roadNumbers, false, CString());
}
}  // namespace Audio
