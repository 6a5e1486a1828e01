/*
 * Chooses the sounds that name a manoeuvre, its distance and the lanes to take, and appends the
 * words that link it to the manoeuvre after it. A junction's type gives the basic turn word, and
 * its info may replace that word. An empty string stands for nothing to announce, which is what
 * silences SayThenImmediately, so the sound of the next junction has to be worked out before that
 * call. Getters write to the sound argument, while the Say methods append to the list they are
 * given through AddToOutput.
 */
#include "Audio/Source/Audio/Instructions/CInstructionsGeneratorCar.h"

#include "Audio/Source/Audio/Instructions/Internal/DistancePhrases.h"
#include "Audio/Source/Audio/Settings/CSoundSettings.h"

namespace Audio
{
using Root::CString;
using J = Routing::CJunctionBaseData;

namespace
{
// The route model's sides: destination 1 on the right, 2 on the left; driving side 1 left-hand traffic.
constexpr uint32_t kDestinationRight = 1;
constexpr uint32_t kDestinationLeft = 2;
constexpr uint32_t kLeftHandTraffic = 1;

// A type without a word of its own gives an empty string rather than null, so the result can go
// straight into a CString. Both U-turn types share one sound.
const char* TurnSound(J::EJunctionType type)
{
    switch (type)
    {
    case J::JTStraight: return "straight.wav";
    case J::JTEALeft: return "bearLeft.wav";
    case J::JTLeft: return "turnLeft.wav";
    case J::JTSharpleft: return "sharpLeft.wav";
    case J::JTUTurnleft:
    case J::JTUTurnright: return "tryUTurn.wav";
    case J::JTEARight: return "bearRight.wav";
    case J::JTRight: return "turnRight.wav";
    case J::JTSharpright: return "sharpRight.wav";
    default: return "";
    }
}

// The sound of the info, which replaces the type's; null when the info keeps it.
const char* InfoSound(J::EJunctionType type, J::EJunctionInfo info)
{
    switch (info)
    {
    case J::JIKeepleft:
    case J::JIKeepLeftLane:
    case J::JIKeepSndLeftLane:
    case J::JIKeepThrdLeftLane: return "keepLeft.wav";
    case J::JIKeepright:
    case J::JIKeepRightLane:
    case J::JIKeepSndRightLane:
    case J::JIKeepThrdRightLane: return "keepRight.wav";
    case J::JIRoundaboutexit:
    case J::JIRoundaboutenter:
    case J::JIRoundaboutInExit: return "rb.wav";
    case J::JIFerry: return "takeFerry.wav";
    // The exit sound is the one case that also needs the type: JTRight gives "takeExitRight.wav"
    // and JTEALeft "takeExitLeft.wav", while a straight or sharp type falls to "takeExitX.wav".
    case J::JIExit:
        return type == J::JTEARight || type == J::JTRight  ? "takeExitRight.wav"
               : type == J::JTEALeft || type == J::JTLeft ? "takeExitLeft.wav"
                                                          : "takeExitX.wav";
    case J::JIMotorway: return "takeMotorway.wav";
    // Null and not an empty string, because the callers test the pointer to decide whether the
    // word from TurnSound stays.
    default: return nullptr;
    }
}
}  // namespace

// By the side's meaning in the route model, so that a destination on the right is announced on the right.
const char* CInstructionsGeneratorCar::DestinationSound(const Routing::CJunctionEntry* junction)
{
    // A missing junction counts as side 0, which matches neither side and so ends in the neutral
    // "arrive.wav". Finish relies on this, as it passes the junction on unchecked.
    const uint32_t side = junction ? junction->destinationSide : 0;
    return side == kDestinationRight ? "destinationRight.wav" : side == kDestinationLeft ? "destinationLeft.wav"
                                                                                         : "arrive.wav";
}

bool CInstructionsGeneratorCar::GetPrepareJunctionSound(Junction::EJunctionType type, Junction::EJunctionInfo info,
                                                         CString& sound) const
{
    // The result is true on every path, so the emptiness of the sound is what tells a caller that
    // there is nothing to say.
    sound = CString();
    if (type == J::JTEnd)
    {
        // A waypoint end leaves the sound empty here. Early supplies its own words for that case,
        // and SayThenImmediately stays silent when the next junction is such a waypoint.
        if (info != J::JIWaypoint)
            sound = "arriveAhead.wav";
        return true;
    }
    sound = TurnSound(type);
    if (const char* infoSound = InfoSound(type, info))
        sound = infoSound;
    return true;
}

bool CInstructionsGeneratorCar::GetApproachJunctionSound(const Routing::CJunctionEntry* junction, CString& sound) const
{
    sound = CString();
    if (!junction)
        return true;
    // Differs from the prepare sound at the end of the route: here the side of the destination is
    // named, instead of "arriveAhead.wav".
    if (junction->type == J::JTEnd && junction->info != J::JIWaypoint)
        sound = DestinationSound(junction);
    else if (junction->type != J::JTEnd)
        sound = TurnSound(junction->type);
    // The waypoint info wins over whatever the type has set, even when the type is not JTEnd.
    if (junction->info == J::JIWaypoint)
        sound = "waypoint.wav";
    else if (const char* infoSound = InfoSound(junction->type, junction->info))
        sound = infoSound;
    return true;
}

bool CInstructionsGeneratorCar::GetDistanceSound(meters distance, CString& sound) const
{
    return DistancePhrase(distance.value(), Root::CSingleton<CSoundSettings>::ref().m_eUnitSettings,
                          m_pTranslate->GetMilesFeetsSupport(), /*walkerWindows=*/false, sound);
}

// Names a turn by its rank among the side streets. The count is of streets on the turn's side that
// come before it, so JTRight with a right count of 1 gives "secondRight.wav" and a count of 2
// gives "thirdRight.wav". With 0, or with 3 and more, the result is false and the sound empty, and
// the caller has to use another wording.
bool CInstructionsGeneratorCar::GetPrepareSecondStreetSound(const CInstructionData& data, bool nextJunction,
                                                             CString& sound) const
{
    sound = CString();
    const Routing::CJunctionEntry* junction = nextJunction ? data.m_pNextJunction : data.m_pJunction;
    const int left = nextJunction ? data.m_nNextLeftStreetCount : data.m_nLeftStreetCount;
    const int right = nextJunction ? data.m_nNextRightStreetCount : data.m_nRightStreetCount;
    // A left count of -1 rules out right turns as well. A right count of -1 needs no test here,
    // since it fails the check for 1 or 2 below.
    if (!m_pTranslate->GetSecondStreetSupport() || left == -1 || !junction || junction->info == J::JIKeepleft ||
        junction->info == J::JIKeepright || junction->info == J::JIRoundaboutenter || junction->info == J::JIMotorway)
        return false;
    const bool rightTurn = junction->type == J::JTEARight || junction->type == J::JTRight ||
                           junction->type == J::JTSharpright;
    const bool leftTurn = junction->type == J::JTEALeft || junction->type == J::JTLeft ||
                          junction->type == J::JTSharpleft;
    const int count = rightTurn ? right : leftTurn ? left : 0;
    if ((!rightTurn && !leftTurn) || (count != 1 && count != 2))
        return false;
    sound = CString(count == 1 ? "second" : "third") + (rightTurn ? "Right.wav" : "Left.wav");
    return true;
}

// Picks the wording from three numbers: lanes in all, lanes to take and lanes to the left of
// those. The edge tests come first, so b + c == a means that no lane remains on the right. The
// casts of 31, 32 and 33 to a junction type set apart the three sentence forms: one lane, several
// lanes, and lanes counted from a side.
void CInstructionsGeneratorCar::SayLanesInstruction(PlaySounds& sounds, ECommandType command,
                                                    const VoiceLanesInfo& lanes) const
{
    const int a = lanes.m_nLanesCount, b = lanes.m_nLanesToTake, c = lanes.m_nLanesOnLeft;
    if (a == 0)
        return;
    const auto add = [&](const char* value, const char* key, int type) {
        AddToOutput(sounds, command, CString(value), CString(key), J::EJunctionType(type), J::JINone);
    };
    const auto single = [&](const char* direction) {
        add(direction, "dirS", 31);
        add("laneS", "laneS", 31);
        add("take", "take", 31);
        add("then.wav", "then", 31);
    };
    const auto several = [&](const char* direction) {
        AddToOutput(sounds, command, CString(std::to_string(b)), CString("NUM1"), J::EJunctionType(32), J::JINone);
        add(direction, "dirP", 32);
        add("laneP", "laneP", 32);
        add("take", "take", 32);
        add("then.wav", "then", 32);
    };
    const auto counted = [&](const char* from, const char* first, const char* second) {
        add("laneS", "laneS", 33);
        add(from, "laneS", 33);
        add(first, "ordinal1", 33);
        if (second)
        {
            add("or", "or", 33);
            add(second, "ordinal2", 33);
        }
        add("take", "take", 33);
        add("then.wav", "then", 33);
    };
    if (b == 1)
    {
        // The order of tests decides between overlapping cases. Of 4 lanes, c = 1 is "second" from
        // the left and c = 2 is "second" from the right, since 1 + 2 == 4 - 1. Of 5 lanes, c = 2
        // is the middle, a test that must precede the one for c == 2 or it would be called third
        // from the left. Of 7 lanes, c = 3 matches no count and ends as the middle.
        if (c == 0) single("leftS");
        else if (b + c == a) single("rightS");
        else if (a == 3) single("middle");
        else if (c == 1) counted("fromLeft", "second", nullptr);
        else if (b + c == a - 1) counted("fromRight", "second", nullptr);
        else if (a == 5 && c == 2) single("middle");
        else if (c == 2) counted("fromLeft", "third", nullptr);
        else if (b + c == a - 2) counted("fromRight", "third", nullptr);
        else single("middle");
    }
    else if (b == 2)
    {
        // Two lanes of 4 with one on each side are the middle pair. Of 5 lanes, c = 1 gives second
        // or third from the left and c = 2 second or third from the right; of 6 lanes, c = 2 has
        // two lanes on each side and is the middle again.
        if (c == 0) several("leftP");
        else if (b + c == a) several("rightP");
        else if (a == 4 && c == 1) several("middle");
        else if (c == 1) counted("fromLeft", "second", "third");
        else if (b + c == a - 1) counted("fromRight", "second", "third");
        else several("middle");
    }
    else if (c == 0) several("leftP");
    else if (b + c == a) several("rightP");
    else several("middle");
}

// Takes the exit junction, not the entry, and accepts null because RoundaboutExit may find none.
// The direction follows the driving side and not the junction's type.
void CInstructionsGeneratorCar::SayAdditionalRBInfo(PlaySounds& sounds, ECommandType command,
                                                    const Routing::CJunctionEntry* junction, const CString& key) const
{
    if (!junction || junction->info != J::JIRoundaboutInExit)
        return;
    AddToOutput(sounds, command, CString(junction->drivingSide == kLeftHandTraffic ? "turnLeft.wav" : "turnRight.wav"),
                key, junction->type, junction->info);
}

// Appends the following manoeuvre to the current one. The caller's nextSound may be overwritten
// with the side street wording, so it should not be reused afterwards. The rank is read from
// data's next junction, hence next has to be that same junction.
void CInstructionsGeneratorCar::SayThenImmediately(const CInstructionData& data, PlaySounds& sounds,
                                                   ECommandType command, const Routing::CJunctionEntry* junction,
                                                   const Routing::CJunctionEntry* next, CString& nextSound,
                                                   meters gap) const
{
    if (nextSound.IsEmpty() || !junction || !next)
        return;
    const auto straightOn = [](const Routing::CJunctionEntry& j) { return j.type == J::JTStraight && j.info == J::JINone; };
    // Two plain straight-on junctions in a row need no link; if either has a turn or an info of
    // its own, the words are added.
    if (straightOn(*junction) && straightOn(*next))
        return;
    // The limit itself is excluded: a gap equal to the setting still gives the plain "then.wav".
    const bool immediately = gap.value() < Root::CSingleton<CSoundSettings>::ref().m_nImmediatelyDistance;
    const auto add = [&](const CString& value, const char* key) {
        AddToOutput(sounds, command, value, CString(key), junction->type, junction->info);
    };
    add(CString(immediately ? "thenImmediately.wav" : "then.wav"), "then");
    CString secondStreet;
    if (GetPrepareSecondStreetSound(data, /*nextJunction=*/true, secondStreet))
        nextSound = secondStreet;
    add(nextSound, "junctionNext");
    if (next->info == J::JIRoundaboutenter)
    {
        // The exit sound can be empty when the route ends on the ring, and then no exit is added.
        if (const CString exit = RoundaboutExitSound(data, *next); !exit.IsEmpty())
            add(exit, "takeExit2");
        SayAdditionalRBInfo(sounds, command, RoundaboutExit(data, next), CString("takeExit2"));
    }
}
}  // namespace Audio
