/*
 * Checks what the pedestrian generator says, with a recorded voice and with speech. Records are
 * built as for the car, but only Prepare is expected to speak; Approaching and Start must return
 * nothing for the cases tried. UseVoice and SetSoundSystem have to be called as a pair, so that
 * translator and generator work with the same kind of voice.
 */
#include "Audio/Source/Audio/Instructions/CInstructionsGeneratorPed.h"

#include "VoiceFixture.h"

namespace
{
using Audio::CInstructionData;

class PedestrianInstructionsTest : public VoiceFixture
{
protected:
    void SetUp() override
    {
        VoiceFixture::SetUp();
        UseVoice(MorvaTest::Audio::kRecordedVoice, Audio::SoundSystemVoice);
        m_walker.SetSoundSystem(Audio::SoundSystemVoice);
    }

    Audio::CInstructionsGeneratorPed m_walker{m_translate, nullptr};
};

TEST_F(PedestrianInstructionsTest, WalkersHearOnlyTheTurnsTheyCanTake)
{
    struct Case
    {
        J::EJunctionType type;
        double metres;
        const char* said;
    };
    // Distances are said as a lower step: 150 m as 100, 950 as 900 and 60 as 50. At 15 m the
    // arrival is said without a distance.
    const Case cases[] = {
        {J::JTEnd, 15, "arrive.wav"},
        {J::JTEnd, 150, "after100m.wav arriveAhead.wav"},
        {J::JTRight, 950, "after900m.wav turnRight.wav"},  // a walker's window includes its upper bound
        {J::JTEALeft, 100, "(nothing)"},
        {J::JTStraight, 60, "after50m.wav straight.wav"},
    };
    for (const Case& c : cases)
    {
        const auto junction = Junction(c.type);
        CInstructionData data;
        data.m_eVehicle = Routing::Pedestrian;
        data.m_pJunction = junction.get();
        data.m_dJunctionDistance = c.metres;
        EXPECT_EQ(Said(m_walker.Prepare(data)), c.said) << c.type << " at " << c.metres;
        EXPECT_FALSE(m_walker.Approaching(data));
        EXPECT_FALSE(m_walker.Start(data));
    }
}

TEST_F(PedestrianInstructionsTest, SpeechReadsTheRoadNumbersWholeWhenAsked)
{
    UseVoice(MorvaTest::Audio::kSpeechVoice, Audio::SoundSystemTTS);
    m_walker.SetSoundSystem(Audio::SoundSystemTTS);
    auto& settings = Root::CSingleton<Audio::CSoundSettings>::ref();
    // Names are turned off so that the sentence can only end with the number.
    settings.m_bReadRoadNames = false;
    settings.m_bReadRoadNumbers = true;
    auto junction = Junction(J::JTRight);
    junction->nextRoadNumber = "D6007|N7";
    CInstructionData data;
    data.m_pJunction = junction.get();
    data.m_dJunctionDistance = 100;
    // The walker hears the whole field, bar included, where the car's sentence picks one number.
    EXPECT_EQ(Said(m_walker.Prepare(data)), "Attention, after 100 metres turn right into D6007|N7 ");
}
}  // namespace
