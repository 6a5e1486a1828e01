/*
 * Builds the complete announcement for each phase of driving, from the start of the route to the
 * destination. Each phase fills a local list of sounds, and the order of the Add calls is the
 * order of the list that CreateAudioOudput receives at the end. Early and Prepare share SayTurn
 * for the manoeuvre itself and SayCommonTail for what comes after it, while Approaching has its
 * own short and full forms. A null result, possible from Start and Approaching, means that the
 * input was not enough to build an announcement.
 */
#include "Audio/Source/Audio/Instructions/CInstructionsGeneratorCar.h"

#include "Audio/Source/Audio/Settings/CSoundSettings.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"
#include "Routing/Source/Routing/Track/Route/RoundaboutManoeuvre.h"

#include "Library/Source/Geo/Geometry.h"

#include <cmath>

namespace Audio
{
using Root::CString;
using J = Routing::CJunctionBaseData;

namespace
{
// Both type and info must match. A junction with the waypoint info but another type is not caught
// here and takes the ordinary path through the phases.
bool IsWaypoint(const Routing::CJunctionEntry& junction)
{
    return junction.type == J::JTEnd && junction.info == J::JIWaypoint;
}

// Expects degrees from 0 to 360. North wraps round zero and needs the double test; the other
// sectors rely on the earlier returns for their lower bound. The limits belong to the neighbour of
// north: 22 gives "NE" and 338 gives "NW".
const char* CompassWord(float heading)
{
    if (heading < 22 || heading > 338)
        return "N";
    if (heading < 67)
        return "NE";
    if (heading < 112)
        return "E";
    if (heading < 157)
        return "SE";
    if (heading < 202)
        return "S";
    if (heading < 247)
        return "SW";
    if (heading < 292)
        return "W";
    return "NW";
}
}  // namespace

// Tags each sound with the current junction's type and info, or with the neutral values when there
// is no junction. Start, Follow, Frontier and Finish can therefore run without one.
void CInstructionsGeneratorCar::Add(PlaySounds& sounds, ECommandType command, const CInstructionData& data,
                                    const CString& value, const CString& key) const
{
    const J::EJunctionType type = data.m_pJunction ? data.m_pJunction->type : J::JTNone;
    const J::EJunctionInfo info = data.m_pJunction ? data.m_pJunction->info : J::JINone;
    AddToOutput(sounds, command, value, key, type, info);
}

// Needs a junction in data, which it dereferences unchecked; its callers have tested or used the
// pointer before. The exit number comes from the entry, the extra turn word from the exit
// junction.
void CInstructionsGeneratorCar::SayRoundaboutExit(PlaySounds& sounds, ECommandType command,
                                                  const CInstructionData& data) const
{
    const CString exit = RoundaboutExitSound(data, *data.m_pJunction);
    if (!exit.IsEmpty())
        Add(sounds, command, data, exit, CString("takeExit"));
    SayAdditionalRBInfo(sounds, command, RoundaboutExit(data, data.m_pJunction), CString("takeExit"));
}

const Routing::CJunctionEntry* CInstructionsGeneratorCar::RoundaboutExit(const CInstructionData& data,
                                                                         const Routing::CJunctionEntry* entry)
{
    return data.m_pRoute && entry ? Routing::RoundaboutExitOf(*data.m_pRoute, *entry) : nullptr;
}

// Usually the exit index put into a file name, so index 2 gives "rbExit2.wav". When the route part
// ends on the ring there is no exit to count: in the last part the arrival is announced, as with
// partIndex 2 of 3 parts, and in an earlier part the result is empty.
CString CInstructionsGeneratorCar::RoundaboutExitSound(const CInstructionData& data,
                                                       const Routing::CJunctionEntry& entry)
{
    if (data.m_pRoute && Routing::EndsOnTheRing(*data.m_pRoute, entry))
        return entry.partIndex + 1 == data.m_pRoute->PartCount() ? CString("arriveAhead.wav") : CString();
    return CString("rbExit") + CString(std::to_string(entry.roundaboutExitIndex)) + ".wav";
}

// An empty result stands both for no exit number and for one that the translation refuses. The
// phases use it to choose between the exit wording and the ordinary turn.
CString CInstructionsGeneratorCar::ExitNumber(const Routing::CJunctionEntry& junction) const
{
    CString number = MapText(junction.exitNumber);
    return m_pTranslate->ValidateRoadNumber(number) ? number : CString();
}

// Keeps the order in which the parts follow the turn: the road to go along, then the next
// manoeuvre, then the signposted place. Without a next junction the sound stays empty, and
// SayThenImmediately adds nothing.
void CInstructionsGeneratorCar::SayCommonTail(const CInstructionData& data, PlaySounds& sounds,
                                              ECommandType command) const
{
    CString next;
    if (data.m_pNextJunction)
        GetPrepareJunctionSound(data.m_pNextJunction->type, data.m_pNextJunction->info, next);
    SayAndGoAlong(data, sounds, command, data.m_pJunction);
    SayThenImmediately(data, sounds, command, data.m_pJunction, data.m_pNextJunction, next,
                       meters(data.m_dJunctionsGap));
    SayCityName(sounds, command, data);
}

CInstructionsGenerator::Input CInstructionsGeneratorCar::Start(const CInstructionData& data)
{
    PlaySounds sounds;
    const auto add = [&](const char* value, const char* key) { Add(sounds, CommandStart, data, value, key); };
    if (data.m_bNoSignal)
    {
        add("noSignal.wav", "nosignal");
        return CreateAudioOudput(sounds);
    }
    if (!data.m_gpsPosition.IsValid() || !data.m_roadPosition.IsValid())
        return nullptr;
    // The cast drops the fraction, so 15.9 counts as 15 and stays under the first limit.
    const int distance = int(Library::Geometry::HaversineDistance(data.m_gpsPosition, data.m_roadPosition));
    const float accuracy = float(data.m_dAccuracy) / 52.8f;
    // The worse the accuracy, the farther the position must lie from the road before it counts as
    // off it. A distance of 20 with a scaled accuracy of 3 is off the road, while the same
    // distance with 5 is not, as 26 is then needed.
    const bool offRoad = (distance >= 16 && accuracy < 4) || (distance >= 26 && accuracy < 10) ||
                         (distance >= 51 && accuracy > 10);
    if (!data.m_routeHeading.IsValid())
    {
        // No heading of the route: no direction to head in, and nothing to turn round against.
        if (data.m_dSpeed < 8 && offRoad)
            add("proceedRoad.wav", "proceedRoad");
        else
            add("startContinue.wav", "startContinue");
        return CreateAudioOudput(sounds);
    }
    // From speed 8 the vehicle's own heading is taken into account; below that it is not
    // consulted, and only the direction of the route is given. Without a valid vehicle heading the
    // fast case falls back to "startContinue.wav".
    if (data.m_dSpeed >= 8)
    {
        if (data.m_vehicleHeading.IsValid() &&
            std::fabs(data.m_routeHeading - data.m_vehicleHeading) > 160)
        {
            add("makeUTurn.wav", "makeUTurn");
            add("and.wav", "and");
            add("headDirection.wav", "headDirection");
        }
        else
            add("startContinue.wav", "startContinue");
    }
    else
    {
        if (offRoad)
        {
            add("proceedRoad.wav", "proceedRoad");
            add("then.wav", "then");
        }
        add("headDirection.wav", "headDirection");
    }
    // Reached only with a valid route heading, since the branch without one has returned above.
    // The word serves as both value and key.
    const char* compass = CompassWord(data.m_routeHeading.Get());
    add(compass, compass);
    return CreateAudioOudput(sounds);
}

CInstructionsGenerator::Input CInstructionsGeneratorCar::Follow(const CInstructionData& data)
{
    PlaySounds sounds;
    Add(sounds, CommandFollowRoute, data, CString("followRouteFor.wav"), CString("follow"));
    // Keeps the distance at 1 or more, so that a value of 0.4 or a negative one is not formatted
    // as it is.
    const meters distance(std::max(1.0, data.m_dJunctionDistance));
    CString number;
    if (m_eSoundSystem == SoundSystemTTS)
    {
        // The speech number is in metres, yards or feet below a kilometre or mile: its own unit word follows it,
        // not the large unit's ("400 kilometres" for 400 m).
        CString unit;
        m_pTranslate->TTSGetDistanceUnits(distance, number, unit);
        Add(sounds, CommandFollowRoute, data, number, CString("num1"));
        Add(sounds, CommandFollowRoute, data, unit, CString("kilo/miles"));
    }
    else
    {
        m_pTranslate->FormatDistanceFollow(distance, number);
        Add(sounds, CommandFollowRoute, data, number, CString("num1"));
        const bool kilometres =
            Root::CSingleton<CSoundSettings>::ref().m_eUnitSettings == CSoundSettings::UnitsKilometers;
        Add(sounds, CommandFollowRoute, data, number, CString(kilometres ? "kilo" : "miles"));
    }
    Add(sounds, CommandFollowRoute, data, CString("for.wav"), CString("for"));
    Add(sounds, CommandFollowRoute, data, CString("please.wav"), CString("please"));
    return CreateAudioOudput(sounds);
}

CInstructionsGenerator::Input CInstructionsGeneratorCar::Frontier(const CInstructionData& data)
{
    PlaySounds sounds;
    Add(sounds, CommandApproaching, data, CString("aheadFrontier.wav"), CString("junction"));
    return CreateAudioOudput(sounds);
}

// Says the manoeuvre in one of two forms. With an exit number the sound and the number are all
// that is said; street name and roundabout exit are left out. Otherwise the junction sound may be
// empty and is then skipped, while the street name is still tried. The junction in data must not
// be null.
void CInstructionsGeneratorCar::SayTurn(PlaySounds& sounds, ECommandType command, const CInstructionData& data,
                                        const CString& sound, const CString& exit) const
{
    if (!exit.IsEmpty())
    {
        Add(sounds, command, data, sound, CString("takeExit"));
        Add(sounds, command, data, exit, CString("num2"));
        return;
    }
    if (!sound.IsEmpty())
        Add(sounds, command, data, sound, CString("junction"));
    SayStreetName(data, sounds, command);
    if (data.m_pJunction->info == J::JIRoundaboutenter)
        SayRoundaboutExit(sounds, command, data);
}

CInstructionsGenerator::Input CInstructionsGeneratorCar::Early(const CInstructionData& data)
{
    PlaySounds sounds;
    CString distance;
    // Short: the manoeuvres' words alone, without the distance.
    if (!data.m_bShort)
    {
        GetDistanceSound(meters(data.m_dJunctionDistance), distance);
        // Lanes are added before the junction is checked, so an announcement can consist of lane
        // advice alone.
        SayLanesInstruction(sounds, CommandLane, data.m_lanes);
    }
    if (!data.m_pJunction)
        return CreateAudioOudput(sounds);
    const Routing::CJunctionEntry& junction = *data.m_pJunction;
    CString sound;
    // GetPrepareJunctionSound leaves the sound empty for a waypoint, which would end the
    // announcement at the check below, so its words are set here.
    if (IsWaypoint(junction))
        sound = "arriveAhead.wav";
    else
        GetPrepareJunctionSound(junction.type, junction.info, sound);
    // Without a word for the manoeuvre, the distance, street and tail are dropped too. Prepare
    // differs: it goes on and drops only the distance.
    if (sound.IsEmpty())
        return CreateAudioOudput(sounds);
    if (!data.m_bShort)
        Add(sounds, CommandEarly, data, distance, CString("after"));
    SayTurn(sounds, CommandEarly, data, sound, ExitNumber(junction));
    SayCommonTail(data, sounds, CommandEarly);
    return CreateAudioOudput(sounds);
}

CInstructionsGenerator::Input CInstructionsGeneratorCar::Prepare(const CInstructionData& data)
{
    PlaySounds sounds;
    CString distance;
    // Short: the manoeuvres' words alone, without the distance.
    if (!data.m_bShort)
    {
        GetDistanceSound(meters(data.m_dJunctionDistance), distance);
        SayLanesInstruction(sounds, CommandLane, data.m_lanes);
    }
    if (!data.m_pJunction)
        return CreateAudioOudput(sounds);
    const Routing::CJunctionEntry& junction = *data.m_pJunction;
    const CString exit = ExitNumber(junction);
    CString sound;
    // An exit number takes precedence over the rank among the side streets, and it keeps the
    // distance in the announcement.
    if (!exit.IsEmpty())
    {
        GetPrepareJunctionSound(junction.type, junction.info, sound);
        if (!data.m_bShort)
            Add(sounds, CommandPrepare, data, distance, CString("after"));
    }
    // The rank among the side streets names the turn instead of the distance.
    else if (!GetPrepareSecondStreetSound(data, /*nextJunction=*/false, sound))
    {
        GetPrepareJunctionSound(junction.type, junction.info, sound);
        if (!sound.IsEmpty() && !data.m_bShort)
            Add(sounds, CommandPrepare, data, distance, CString("after"));
    }
    SayTurn(sounds, CommandPrepare, data, sound, exit);
    SayCommonTail(data, sounds, CommandPrepare);
    return CreateAudioOudput(sounds);
}

CInstructionsGenerator::Input CInstructionsGeneratorCar::Approaching(const CInstructionData& data)
{
    if (!data.m_pJunction)
        return nullptr;
    const Routing::CJunctionEntry& junction = *data.m_pJunction;
    // Has to come before the rest, because a waypoint gets its single fixed sound even in the
    // short form.
    if (IsWaypoint(junction))
        return Waypoint(data);
    PlaySounds sounds;
    CString sound;
    GetApproachJunctionSound(&junction, sound);
    // Wider than the test in SayTurn, which looks for the entry alone: here the exit and the
    // combined info also lead to the exit words.
    const bool roundabout = junction.info == J::JIRoundaboutexit || junction.info == J::JIRoundaboutenter ||
                            junction.info == J::JIRoundaboutInExit;
    // As the junction is reached: its words alone, "Now turn right", "Now at the roundabout take the second exit",
    // and the manoeuvre after it when there is one to say.
    const CString exit = ExitNumber(junction);
    if (data.m_bShort)
    {
        Add(sounds, CommandApproaching, data, CString("now.wav"), CString("now"));
        // The same sound goes under a different key when an exit number follows it.
        Add(sounds, CommandApproaching, data, sound, CString(exit.IsEmpty() ? "junction" : "takeExit"));
        if (!exit.IsEmpty())
            Add(sounds, CommandApproaching, data, exit, CString("num2"));
        if (roundabout)
            SayRoundaboutExit(sounds, CommandApproaching, data);
        CString next;
        if (data.m_pNextJunction)
            GetPrepareJunctionSound(data.m_pNextJunction->type, data.m_pNextJunction->info, next);
        SayThenImmediately(data, sounds, CommandApproaching, data.m_pJunction, data.m_pNextJunction, next,
                           meters(data.m_dJunctionsGap));
        return CreateAudioOudput(sounds);
    }
    if (!exit.IsEmpty())
    {
        Add(sounds, CommandApproaching, data, sound, CString("takeExit"));
        Add(sounds, CommandApproaching, data, exit, CString("num2"));
    }
    else
    {
        if (!sound.IsEmpty())
            Add(sounds, CommandApproaching, data, sound, CString("junction"));
        SayStreetName(data, sounds, CommandApproaching);
        if (roundabout)
            SayRoundaboutExit(sounds, CommandApproaching, data);
    }
    // The end of the route has nothing after it to announce. The info is tested as well because a
    // waypoint info on another type has passed the IsWaypoint check above.
    if (junction.info != J::JIWaypoint && junction.type != J::JTEnd)
    {
        CString next;
        if (data.m_pNextJunction)
            GetPrepareJunctionSound(data.m_pNextJunction->type, data.m_pNextJunction->info, next);
        // Stricter than SayCommonTail: the road to go along is named only if another junction
        // follows and that one is not a motorway.
        if (data.m_pNextJunction && data.m_pNextJunction->info != J::JIMotorway)
            SayAndGoAlong(data, sounds, CommandApproaching, data.m_pJunction);
        SayThenImmediately(data, sounds, CommandApproaching, data.m_pJunction, data.m_pNextJunction, next,
                           meters(data.m_dJunctionsGap));
        SayCityName(sounds, CommandApproaching, data);
    }
    return CreateAudioOudput(sounds);
}

CInstructionsGenerator::Input CInstructionsGeneratorCar::Finish(const CInstructionData& data)
{
    PlaySounds sounds;
    // The junction may be null here; the sound is then "arrive.wav".
    Add(sounds, CommandApproaching, data, CString(DestinationSound(data.m_pJunction)), CString("junction"));
    return CreateAudioOudput(sounds);
}

CInstructionsGenerator::Input CInstructionsGeneratorCar::Waypoint(const CInstructionData& data)
{
    PlaySounds sounds;
    Add(sounds, CommandApproaching, data, CString("waypoint.wav"), CString("junction"));
    return CreateAudioOudput(sounds);
}
}  // namespace Audio
