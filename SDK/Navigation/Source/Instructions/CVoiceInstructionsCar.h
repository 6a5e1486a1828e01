#pragma once

#include "Navigation/Source/Instructions/CCarInstructionHints.h"
#include "Navigation/Source/Instructions/CVoiceInstructions.h"
#include "Navigation/Source/Instructions/CarTiming.h"

#include "Audio/Source/Audio/Instructions/CInstructionData.h"
#include "Library/Source/Math/Speed.h"

#include <memory>
#include <optional>

namespace Routing
{
class CTrackWPPartInterface;
class IRoute;
}  // namespace Routing

namespace Navigation
{
struct NavigationServices;

// Instructions for every vehicle but a walker. Each run looks at the next junction of the route and says at most one
// of start, follow, frontier, early, prepare and approaching for it (or the waypoint or destination reached), by the
// distance windows of its road, how long it has been the next junction, the last playback and route change, and
// the distances the voice pronounces; with it go the lanes, the signpost names and numbers, the side streets
// before the turn and a manoeuvre that follows closely.
class CVoiceInstructionsCar : public CVoiceInstructions, public CCarInstructionHints
{
public:
    // hasRoute: a route is already followed, so the first run announces its start.
    CVoiceInstructionsCar(const NavigationServices& services, INavigationSignals& signals, bool hasRoute);

    bool UpdateStatus(Audio::CInstructionData& data, const Position::CLocationBundle& location) override;
    // Takes the position module's current route trace and the trajectory.
    void PrepareParams(std::unique_ptr<Position::ITrajectory>&& trajectory) override;

    // Whether flag is in its window at d for J, given the road under the trajectory's cursor, and the time J must
    // have been the next junction; ok stays false without J or a road.
    void ValidateNavigationCommand(Audio::CInstructionData::ESoundFlag flag, bool& ok, unsigned int& minTime,
                                   double d, const Routing::CJunctionEntry* J, Library::SpeedT<double> v,
                                   bool isEnd) const;
    bool GetDistanceSound(double d) const;
    bool GetDistanceSoundFollow(double d) const;
    // Whether a left or right announcement is unambiguous: no side street on the turn's side close ahead of the
    // vehicle while the turn lies more than 100 m beyond it. With any voice, one that names the second street or
    // not: when navigation announces must not depend on the voice.
    bool CanPlayLeftRight(const Routing::CJunctionEntry* J, double limit, double d) const;

private:
    // A manoeuvre the floor makes due: said now, alone or as the next one of the one before it.
    struct FloorSentence
    {
        Routing::CJunctionEntry* junction = nullptr;  // what the sentence announces
        size_t index = 0;                             // its index in the part
        double distance = 0.0;                        // metres to it
        Routing::CJunctionEntry* next = nullptr;      // the manoeuvre due, when said after junction
        double nextDistance = 0.0;
        double gap = 0.0;
        Audio::CInstructionData::ESoundFlag flag = Audio::CInstructionData::SoundFlagPrepare;
        bool shortened = false;  // said short (Audio::CInstructionData::m_bShort): due for a while already
    };
    // The first manoeuvre from J (at index, d metres ahead) that is not yet said, with its sentence (the record data
    // holds the lanes and signposts of the run), when it is due: when waiting longer, after the wait (seconds) the
    // voice needs for what it still says and the sentence's own length, would leave it heard whole less than the
    // lead ahead at v, or sooner at pace times the route's own pace. A junction the vehicle has passed in the age
    // (seconds) of the fix at v is behind it. Always: due at any distance. None while nothing is due.
    std::optional<FloorSentence> OnTheFloor(const Routing::CTrackWPPartInterface& part, size_t index, double d,
                                            double v, double pace, const Audio::CInstructionData& data, double wait,
                                            double age, bool always) const;
    // Seconds the destination's own sentence takes.
    static double DestinationSeconds(const Routing::CJunctionEntry& end);
    // Whether the manoeuvre after the one at index before is the destination, so close behind it (gap metres at v)
    // that its own sentence, said at the run after that one is passed, would not be heard before it is reached: then
    // it is said as the one after that manoeuvre ("then you will arrive at your destination"), and not again.
    bool ToldWithTheOneBefore(const Routing::CTrackWPPartInterface& part, size_t before, double gap, double v) const;
    // The announcement due in this run, filled into data; false when none is.
    bool Decide(Audio::CInstructionData& data, const Position::CLocationBundle& location);
    CarTiming::Road RoadOf(const Routing::CJunctionEntry& J) const;
    bool VoiceCan(int capability) const;
    // After an early, prepare or approaching announcement of J: the side streets before N, and J's roundabout exit,
    // if J enters one, marked with the entry's flag.
    void Tail(Audio::CInstructionData& data, Audio::CInstructionData::ESoundFlag flag, Routing::CJunctionEntry& J,
              Routing::CJunctionEntry* N, Routing::CJunctionEntry* exit) const;

    const NavigationServices& m_services;
    // The route of the last announcement; a route other than this one has had nothing said for it yet.
    std::weak_ptr<const Routing::IRoute> m_pSpokenRoute;
    // Application tick (ms) at which the voice has said what was announced, by the lengths SpokenSeconds reckons.
    uint32_t m_nSpeechEnds = 0;
    // The route last changed (the route and its modify time), and the tick of the first run that met the change.
    std::weak_ptr<const Routing::IRoute> m_pChangedRoute;
    uint32_t m_nRouteChange = 0;
    uint32_t m_nRouteChangeSeen = 0;
};
}  // namespace Navigation
