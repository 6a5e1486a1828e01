/*
 * Runs the car instruction generator on hand-built records and compares its sentences with
 * expected strings. Typically a test fills a CInstructionData with junctions, distances and
 * speeds, calls Prepare, Approaching, Finish or Start, and lets Said turn the result into phrase
 * file names or spoken text. The translator and the generator each keep a sound system, and the
 * two must match, so they are switched together. Records hold plain pointers to junctions, which
 * therefore have to outlive the calls.
 */
#include "Audio/Source/Audio/Instructions/CInstructionsGeneratorCar.h"
#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/CRoute.h"

#include "VoiceFixture.h"

namespace
{
using Audio::CInstructionData;
using Audio::CSoundSettings;
using namespace units::literals;

class CarInstructionsTest : public VoiceFixture
{
protected:
    // The base has to run first, as it installs the voices that are chosen here. Tests start with
    // the recorded voice, and those for speech switch over themselves.
    void SetUp() override
    {
        VoiceFixture::SetUp();
        UseRecorded();
    }
    void UseRecorded()
    {
        UseVoice(MorvaTest::Audio::kRecordedVoice, Audio::SoundSystemVoice);
        m_car.SetSoundSystem(Audio::SoundSystemVoice);
    }
    void UseSpeech()
    {
        UseVoice(MorvaTest::Audio::kSpeechVoice, Audio::SoundSystemTTS);
        m_car.SetSoundSystem(Audio::SoundSystemTTS);
    }
    // One object for the whole process: what a test changes here lasts until the fixture's
    // TearDown resets it.
    static CSoundSettings& Settings() { return Root::CSingleton<CSoundSettings>::ref(); }

    // The function decides which countries count as American for the reading of road numbers; here
    // that is usa alone.
    Audio::CInstructionsGeneratorCar m_car{m_translate, [](const Library::CIso& iso) { return iso == Library::CIso("usa"); }};
};

TEST_F(CarInstructionsTest, DistancePhrasesByUnitWindows)
{
    // Phrases cover windows of distance, with gaps between them: 75 m is said as 80 m, but 950 m
    // and 1500 m match nothing. 804 m is about 879 yards and gets the 900 yard phrase.
    const std::tuple<CSoundSettings::EDistanceUnits, double, const char*> cases[] = {
        {CSoundSettings::UnitsKilometers, 1000, "after1km.wav"}, {CSoundSettings::UnitsKilometers, 1500, ""},
        {CSoundSettings::UnitsKilometers, 950, ""},               {CSoundSettings::UnitsKilometers, 500, "after500m.wav"},
        {CSoundSettings::UnitsKilometers, 75, "after80m.wav"},    {CSoundSettings::UnitsKilometers, 20, ""},
        {CSoundSettings::UnitsMilesFeets, 804, "after900y.wav"},  // the voice has no miles with feet
        {CSoundSettings::UnitsMilesYards, 1609, "after1mi.wav"},
    };
    for (const auto& [units, metres, sound] : cases)
    {
        Settings().m_eUnitSettings = units;
        Root::CString phrase;
        // The return value and the phrase have to agree: false comes with an empty phrase. The
        // string is new in each round, so nothing is carried over.
        EXPECT_EQ(m_car.GetDistanceSound(units::length::meter_t(metres), phrase), *sound != '\0') << metres;
        EXPECT_EQ(phrase, sound) << metres;
    }
}

TEST_F(CarInstructionsTest, PrepareSaysDistanceAndTurnThenTheNextJunction)
{
    const auto right = Junction(J::JTRight);
    auto left = Junction(J::JTLeft);
    CInstructionData data;
    data.m_eSoundFlag = CInstructionData::SoundFlagPrepare;
    data.m_pJunction = right.get();
    data.m_dJunctionDistance = 500;
    EXPECT_EQ(Said(m_car.Prepare(data)), "after500m.wav turnRight.wav");
    data.m_pNextJunction = left.get();
    // The gap between the two junctions picks the joining word: 60 m gives "then immediately", 100
    // m a plain "then".
    data.m_dJunctionsGap = 60;
    EXPECT_EQ(Said(m_car.Prepare(data)), "after500m.wav turnRight.wav thenImmediately.wav turnLeft.wav");
    data.m_dJunctionsGap = 100;
    EXPECT_EQ(Said(m_car.Prepare(data)), "after500m.wav turnRight.wav then.wav turnLeft.wav");

    // Going straight twice is one instruction to a driver, so the second is dropped although a gap
    // of 50 m would otherwise join it.
    const auto straight = Junction(J::JTStraight), alsoStraight = Junction(J::JTStraight);
    data.m_pJunction = straight.get();
    data.m_pNextJunction = alsoStraight.get();
    data.m_dJunctionsGap = 50;
    EXPECT_EQ(Said(m_car.Prepare(data)), "after500m.wav straight.wav");
}

TEST_F(CarInstructionsTest, LaneSentencesByCountAndPlace)
{
    // The numbers are the lane count, the lanes to take and the first of these, counted from 0 at
    // the left. {4, 2, 1} takes lanes 1 and 2 and leaves one free on either side, hence "middle";
    // {4, 1, 1} has no middle and is counted from the left. A count of 0 says nothing.
    const std::tuple<Audio::VoiceLanesInfo, const char*> cases[] = {
        {{4, 1, 1}, "take second laneS fromLeft then.wav"},
        {{4, 2, 1}, "take 2.wav middle laneP then.wav"},
        {{3, 1, 1}, "take middle laneS then.wav"},
        {{3, 1, 0}, "take leftS laneS then.wav"},
        {{0, 1, 0}, "(nothing)"},
    };
    for (const auto& [lanes, said] : cases)
    {
        Audio::PlaySounds sounds;
        m_car.SayLanesInstruction(sounds, Audio::CInstructionsGenerator::CommandLane, lanes);
        EXPECT_EQ(Said(m_car.CreateAudioOudput(sounds)), said) << lanes.m_nLanesCount << lanes.m_nLanesToTake;
    }
}

TEST_F(CarInstructionsTest, StartTurnsRoundOrHeadsByCompass)
{
    CInstructionData data;
    // Equal positions put the vehicle on the road, so no sentence about getting to the road comes
    // in the way.
    data.m_gpsPosition = data.m_roadPosition = Library::LONGPOSITION(742217, 4373286);
    data.m_dSpeed = 30;
    data.m_vehicleHeading = Library::Heading(200);
    // Headings of 200 and 10 degrees are 170 apart, which at 30 km/h asks for a U-turn.
    data.m_routeHeading = Library::Heading(10);
    EXPECT_EQ(Said(m_car.Start(data)), "makeUTurn.wav and.wav headDirection.wav N");
    // At walking pace the vehicle's heading no longer leads to a U-turn, and only the compass
    // direction is said.
    data.m_dSpeed = 3;
    // North is narrower than an even eighth of the circle: 22 and 338 degrees are both 22 from
    // north yet are said as NE and NW, while 10 above is N.
    for (const auto& [heading, compass] : {std::pair{22.0f, "NE"}, std::pair{338.0f, "NW"}, std::pair{180.0f, "S"}})
    {
        data.m_routeHeading = Library::Heading(heading);
        EXPECT_EQ(Said(m_car.Start(data)), std::string("headDirection.wav ") + compass);
    }
    // A missing signal outranks the headings, which are still set in this record.
    data.m_bNoSignal = true;
    EXPECT_EQ(Said(m_car.Start(data)), "noSignal.wav");
    EXPECT_EQ(Said(m_car.Start(CInstructionData())), "(nothing)");
}

// A route without a heading of its own (Library::Heading::Invalid) gives no direction to head in, nor a U-turn
// against the vehicle's heading: the sentence keeps to the road.
TEST_F(CarInstructionsTest, AStartWithoutARouteHeadingNamesNoDirection)
{
    struct Case
    {
        double speed;
        int metresOffRoad;
        const char* said;
    };
    // The first row has the speed and vehicle heading that gave a U-turn in the test before;
    // without a route heading it may only say to continue.
    const Case cases[] = {
        {30, 0, "startContinue.wav"},
        {3, 0, "startContinue.wav"},
        {3, 40, "proceedRoad.wav"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.speed << " km/h, " << c.metresOffRoad << " m off the road");
        CInstructionData data;
        data.m_roadPosition = Library::LONGPOSITION(742217, 4373286);
        data.m_gpsPosition = Library::LONGPOSITION(742217, 4373286 + c.metresOffRoad);  // 1e-5 degree: about 1.1 m
        // 40 units are about 44 m, well beyond an accuracy of 10 m, so that row counts as off the
        // road.
        data.m_dAccuracy = 10;
        data.m_dSpeed = c.speed;
        data.m_vehicleHeading = Library::Heading(200);
        // Makes sure that a new record really starts without a route heading, since the case rests
        // on it.
        ASSERT_FALSE(data.m_routeHeading.IsValid());
        EXPECT_EQ(Said(m_car.Start(data)), c.said);
    }
}

TEST_F(CarInstructionsTest, ExitNumbersThatARecordedVoiceCanSay)
{
    auto exit = Junction(J::JTRight, J::JIExit);
    CInstructionData data;
    data.m_pJunction = exit.get();
    data.m_dJunctionDistance = 500;
    // Split into what the voice has files for: the number 12 and the letter a.
    exit->exitNumber = "12A";
    EXPECT_EQ(Said(m_car.Prepare(data)), "after500m.wav takeExitRight.wav 12.wav alpha_a.wav is.wav");
    // A number that cannot be said is left out whole, together with its closing word, and the turn
    // itself is still announced.
    exit->exitNumber = "ABC1";
    EXPECT_EQ(Said(m_car.Prepare(data)), "after500m.wav takeExitRight.wav");
}

// The route model numbers the sides by meaning: destination side 1 is on the right, driving side 1 is left-hand
// traffic.
TEST_F(CarInstructionsTest, SidesAreAnnouncedAsTheRouteModelMeansThem)
{
    auto end = Junction(J::JTEnd);
    CInstructionData data;
    data.m_pJunction = end.get();
    const std::pair<uint32_t, const char*> sides[] = {{0, "arrive.wav"}, {1, "destinationRight.wav"},
                                                      {2, "destinationLeft.wav"}};
    for (const auto& [side, sound] : sides)
    {
        // Side 0 is unknown and gives the neutral arrival. Approaching and Finish have to name the
        // same side.
        end->destinationSide = side;
        EXPECT_EQ(Said(m_car.Approaching(data)), sound) << side;
        EXPECT_EQ(Said(m_car.Finish(data)), sound) << side;
    }
    // A roundabout is said at its entry: the exit taken and, where the exit turns off inside the ring, the turn after
    // it, to the side of the traffic; the manoeuvre after the exit follows with "then". The exit is found on the
    // record's route, the junction after the entry.
    Routing::CRoutingSettings settings(false);
    settings.m_eVehicle = Routing::CarBasic;
    const auto route = std::make_shared<RouteCompute::CRoute>(Routing::Offline, settings);
    auto part = std::make_shared<Routing::CTrackWPPartInterface>(settings, nullptr, nullptr, false, false);
    auto roundabout = Junction(J::JTRight, J::JIRoundaboutenter);
    roundabout->roundaboutExitIndex = 2;
    auto exit = Junction(J::JTRight, J::JIRoundaboutInExit);
    auto after = Junction(J::JTLeft);
    // Keeps access to the exit after its owner is moved into the part, so that its driving side
    // can be changed between the calls.
    Routing::CJunctionEntry* const leaving = exit.get();
    // Both addresses are taken before the moves below, after which get() would return null. The
    // next junction is the one behind the exit, not the exit itself.
    data.m_pJunction = roundabout.get();
    data.m_pNextJunction = after.get();
    // The order of appending is the order along the track: the exit is looked up as the junction
    // after the entry.
    part->AppendJunction(std::move(roundabout));
    part->AppendJunction(std::move(exit));
    part->AppendJunction(std::move(after));
    part->Validate();
    route->AddPartToList(part);
    data.m_pRoute = route;
    data.m_dJunctionDistance = 200;
    data.m_dJunctionsGap = 500;
    leaving->drivingSide = 1;
    // The first turnLeft comes from the exit's driving side, the last from the junction after it.
    // So only the first changes when the side becomes 2.
    EXPECT_EQ(Said(m_car.Prepare(data)), "after200m.wav rb.wav rbExit2.wav turnLeft.wav then.wav turnLeft.wav");
    leaving->drivingSide = 2;
    EXPECT_EQ(Said(m_car.Prepare(data)), "after200m.wav rb.wav rbExit2.wav turnRight.wav then.wav turnLeft.wav");
}

TEST_F(CarInstructionsTest, SpeechNamesTheStreetWithoutItsBackslashes)
{
    UseSpeech();
    auto right = Junction(J::JTRight);
    right->guidanceFlags = CInstructionData::SoundFlagPrepare;
    // The literal holds a single backslash. Only that character is dropped; the letters after it
    // are spoken.
    right->nextRoad = "Boulevard \\pau Albert";
    CInstructionData data;
    data.m_pJunction = right.get();
    data.m_dJunctionDistance = 500;
    EXPECT_EQ(Said(m_car.Prepare(data)), "Attention, after 500 metres turn right onto Boulevard pau Albert ");
    right->guidanceFlags |= CInstructionData::SoundFlagApproaching;  // named in the first announcement only
    EXPECT_EQ(Said(m_car.Prepare(data)), "Attention, after 500 metres turn right ");
}

// Said short when the time is short: an approach as "now" and the manoeuvres' words, keeping an exit's number and the
// manoeuvre after it; a prepare without the distance, the road's name and the lanes.
TEST_F(CarInstructionsTest, ShortSentencesSayTheManoeuvresAlone)
{
    UseSpeech();
    auto right = Junction(J::JTRight);
    right->guidanceFlags = CInstructionData::SoundFlagPrepare;
    right->nextRoad = "Boulevard Albert";
    const auto left = Junction(J::JTLeft);
    auto exit = Junction(J::JTRight, J::JIExit);
    exit->exitNumber = "24";
    CInstructionData data;
    data.m_bShort = true;
    data.m_pJunction = right.get();
    data.m_dJunctionDistance = 200;
    // Lanes, a street name and a distance are all present, so their absence from the short
    // sentence shows that they were left out on purpose.
    data.m_lanes = Audio::VoiceLanesInfo(2, 1, 0);
    EXPECT_EQ(Said(m_car.Prepare(data)), "Attention, turn right ");
    EXPECT_EQ(Said(m_car.Approaching(data)), "Attention, now turn right ");
    data.m_pNextJunction = left.get();
    data.m_dJunctionsGap = 30;
    EXPECT_EQ(Said(m_car.Approaching(data)), "Attention, now turn right then immediately turn left ");
    data.m_pJunction = exit.get();
    data.m_pNextJunction = nullptr;
    EXPECT_EQ(Said(m_car.Approaching(data)), "Attention, now take the exit on the right number 24 ");
    // The same junction without the short form: the street name returns and "now" goes.
    data.m_bShort = false;
    data.m_pJunction = right.get();
    EXPECT_EQ(Said(m_car.Approaching(data)), "Attention, turn right onto Boulevard Albert ");
}

TEST_F(CarInstructionsTest, RoadNumbersOnAmericanMapsAndWithTheSwitch)
{
    UseSpeech();
    auto right = Junction(J::JTRight);
    right->guidanceFlags = CInstructionData::SoundFlagPrepare;
    right->nextRoad = "Main Street";
    // Two numbers parted by a bar. The car's sentence uses the first, E55, and speaks its letter
    // as "Enumber".
    right->nextRoadNumber = "E55|A1";
    CInstructionData data;
    data.m_pJunction = right.get();
    data.m_dJunctionDistance = 500;
    EXPECT_EQ(Said(m_car.Prepare(data)), "Attention, after 500 metres turn right onto Main Street ");
    Settings().m_bReadRoadNumbers = true;
    EXPECT_EQ(Said(m_car.Prepare(data)), "Attention, after 500 metres turn right and follow Enumber 55  ");
    // A number from the signpost wins over the road's own numbers.
    data.m_vecSignpostRoadNumbers = {"A1"};
    EXPECT_EQ(Said(m_car.Prepare(data)), "Attention, after 500 metres turn right and follow A1  ");
    Settings().m_bReadRoadNumbers = false;
    // With the switch off again, the country alone now brings the number back in place of the
    // street name.
    right->iso = Library::CIso("usa");
    // Has to be emptied, or A1 would win again and hide the road's own number.
    data.m_vecSignpostRoadNumbers.clear();
    EXPECT_EQ(Said(m_car.Prepare(data)), "Attention, after 500 metres turn right and follow Enumber 55  ");
}

TEST_F(CarInstructionsTest, SignpostsVoteAndMustBeSpeakable)
{
    // Refused are a text with a dot and one with two digits side by side; the same digits apart
    // pass, and so does an empty text.
    EXPECT_FALSE(Audio::CInstructionsGeneratorCar::IsValidSignpost("St. Roman"));
    EXPECT_FALSE(Audio::CInstructionsGeneratorCar::IsValidSignpost("Exit 12"));
    EXPECT_TRUE(Audio::CInstructionsGeneratorCar::IsValidSignpost("Exit 1 2"));
    EXPECT_TRUE(Audio::CInstructionsGeneratorCar::IsValidSignpost(""));
    UseSpeech();
    const auto junction = Junction(J::JTRight);
    CInstructionData data;
    data.m_pJunction = junction.get();
    const Library::CIso monaco("mco");
    // Equal texts add up their votes and the first entry gets one more: Nice has 1 + 1 and Menton
    // 2. Menton, with 6 letters against 4, cannot win the tie.
    data.m_vecSignposts = {{"Nice", "", "fre", monaco}, {"Menton", "", "fre", monaco}, {"Menton", "", "fre", monaco}};
    Root::CString text, phoneme;
    bool languageOk = false;
    ASSERT_TRUE(m_car.SelectSignPostToRead(data, text, phoneme, languageOk));
    EXPECT_EQ(text, "Nice");  // X counts one extra: Menton ties and is not shorter by two
    EXPECT_TRUE(languageOk);
    // Again 1 + 1 against 2, but Nice with 4 characters is far shorter than the first text with 18
    // and takes the tie.
    data.m_vecSignposts = {{"Monte-Carlo Centre", "", "fre", monaco}, {"Nice", "", "fre", monaco},
                           {"Nice", "", "fre", monaco}};
    ASSERT_TRUE(m_car.SelectSignPostToRead(data, text, phoneme, languageOk));
    EXPECT_EQ(text, "Nice");  // the tie goes to the text two characters shorter
}
}  // namespace
