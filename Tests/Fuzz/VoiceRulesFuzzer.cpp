// Feeds arbitrary text to the voice rules file as a downloaded package's "info2.ini" and asks every question the
// instruction wording asks of it: translations, abbreviations, units, numbers and letters, digit reading, sentence
// order and the pieces of a recorded voice, which never name a file outside the voice's archive.
#include "Fuzz/Support/FuzzRoots.h"

#include "Audio/Source/Audio/Voice/CSoundTranslate.h"

#include <cstdlib>

namespace
{
using Root::CString;
using J = Routing::CJunctionBaseData;

const char* const kWords[] = {"onStreet", "prefix", "Left", "St Devote St", "kilo", "meters", "hours+", ""};
const char* const kNumbers[] = {"1", "2.5", "17", "123", "1234", "10203", "E55-A1", ""};
const char* const kSections[] = {"FOLLOWROUTE", "EARLY", "PREPARE", "APPROACHING", "START", "LANE", "general"};
const char* const kPieces[] = {"after", "junction", "streetName", "num1", "num2", "num3", "kilo/miles", "then"};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MorvaFuzz::WriteFile(MorvaFuzz::CFuzzRoots::Get().Writable("voice/info2.ini"), data, size);
    Audio::CSoundTranslate translate;
    translate.ChangeVoice("voice");
    for (const char* word : kWords)
    {
        translate.Translate(word, "Main Road");
        translate.TranslateShortcuts(word);
        CString number("3");
        translate.GetUnits(number, word);
    }
    for (const char* digits : kNumbers)
    {
        for (const char* section : {"NUMBERS", "num1", "num2", "num3"})
        {
            CString text(digits);
            translate.SayNavi(text, section);
        }
        CString text(digits);
        translate.TTSParseText(text);
        translate.ValidateRoadNumber(text);
    }
    for (const char* section : kSections)
        for (int type = 0; type <= 36; type += 3)
            for (const char* piece : kPieces)
            {
                int position = -1;
                CString prefix;
                translate.GetJunctionCommandPosition(section, J::EJunctionType(type), J::JINone, piece, position,
                                                     prefix);
            }
    translate.SetSoundSystem(Audio::SoundSystemVoice);
    Audio::PlaySounds sounds;
    CString phrases = translate.Translate("turnLeft.wav", "");
    translate.InsertAtCorrectPos(sounds, 0, phrases, Audio::VoiceNavigationFolder, "junction", "PREPARE");
    for (const Audio::CPlaySound& sound : sounds)
    {
        const std::string path = sound.m_strSound.GetBuffer();
        if (path.find("/../") != std::string::npos || path.find("voice/navigation.pak/") != 0)
            std::abort();
    }
    return 0;
}
