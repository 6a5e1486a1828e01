#include "MorvaApiDemo/Common/NavigationCases.h"

#include "MorvaApiDemo/Common/ApplicationDocuments.h"
#include "MorvaApiDemo/Common/MainQueuePoll.h"

#include "Dispatch/Dispatch.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace MorvaApiDemo
{
namespace
{
// How long the arrival may take once the last position came: a few of the analyzers' seconds.
constexpr std::chrono::seconds kArrivalTime{20};
// How long a sentence of the drive may last, in seconds.
constexpr double kShortestSentence = 0.5;
constexpr double kLongestSentence = 10.0;

struct NavigationRun
{
    StepRun step;
    Framework framework;
    NavigationApi navigation;
    std::filesystem::path log;
    std::filesystem::path wav;
    std::optional<HeardManeuver> maneuver;  // printed last
    std::set<std::string> warnings;         // heard, in the order of their words
    std::vector<HeardSound> sentences;      // said, in their order
    bool ended = false;
};
using Run = std::shared_ptr<NavigationRun>;

// The sentences said as one WAV file, "said 11 sentences into navigation.wav: 35.58 s at 22050 Hz, ...", then the
// length of each, "sentences, shortest first: 1.72 s, 1.87 s, ..." (an instruction and a warning due at one moment
// come in either order): the reason when they are not speech or the file could not be written, else nothing.
std::string WriteTheSentences(const Run& run)
{
    if (run->sentences.empty())
        return "nothing was said on the way (is a voice installed?)";
    HeardSound joined;
    if (std::string failure = JoinSounds(run->sentences, joined); !failure.empty())
        return failure;
    if (joined.bits != 16)
        return "the sentences came as " + std::to_string(joined.bits) + "-bit samples, not 16-bit";
    const SoundMeasures measures = Measure(joined);
    const auto count = static_cast<double>(run->sentences.size());
    run->step.Print("said " + std::to_string(run->sentences.size()) + " sentences into " +
                    run->wav.filename().string() + ": " + DescribeSound(joined, measures));
    std::vector<double> lengths;
    for (const HeardSound& sentence : run->sentences)
        lengths.push_back(Measure(sentence).seconds);
    std::sort(lengths.begin(), lengths.end());
    std::string listed;
    for (const double length : lengths)
        listed += (listed.empty() ? "" : ", ") + Fixed(length, 2) + " s";
    run->step.Print("sentences, shortest first: " + listed);
    if (const std::string fault = NotSpeech(measures, count * kShortestSentence, count * kLongestSentence);
        !fault.empty())
        return "what was said " + fault;
    return WriteWave(run->wav, joined);
}

// The warnings heard, then the step ended from a later delivery of the main queue (an event's delivery may be the one
// that ends the step). A warning and a maneuver due at one moment reach the application in either order, so the
// warnings are printed together, each once.
void End(const Run& run, const std::string& failure)
{
    if (std::exchange(run->ended, true))
        return;
    for (const std::string& warning : run->warnings)
        run->step.Print("warning: " + warning);
    std::string ending = failure;
    if (ending.empty())
        ending = WriteTheSentences(run);
    if (ending.empty())
        run->step.Print("arrived");
    dispatch_async(dispatch_get_main_queue(),
                   [run, ending]
                   {
                       run->navigation.end();
                       StopAndFinish(run->step, run->framework, ending);
                   });
}

// From the main queue, as a run loop's timer would: the step ends without the arrival unless it has ended by then.
void AwaitArrival(const Run& run)
{
    AfterOnMainQueue(kArrivalTime,
                     [run]
                     {
                         if (!run->ended)
                             End(run, "the drive's positions ended without the arrival");
                     });
}

NavigationEvents Events(const Run& run)
{
    NavigationEvents events;
    events.maneuver = [run](const HeardManeuver& maneuver)
    {
        if (run->ended)
            return;
        if (run->maneuver && run->maneuver->type == maneuver.type && run->maneuver->fromStart == maneuver.fromStart)
            return;
        run->maneuver = maneuver;
        run->step.Print("maneuver: " + ManeuverWords(maneuver) + ", " + std::to_string(maneuver.fromStart) +
                        " m from the start");
    };
    events.warning = [run](const HeardWarning& warning)
    {
        if (!run->ended)
            run->warnings.insert(WarningWords(warning));
    };
    events.arrived = [run] { End(run, {}); };
    events.replayed = [run] { AwaitArrival(run); };
    events.said = [run](HeardSound sentence)
    {
        if (!run->ended)
            run->sentences.push_back(std::move(sentence));
    };
    return events;
}

std::string Place(double latitude, double longitude)
{
    char text[48];
    std::snprintf(text, sizeof text, "%.5f, %.5f", latitude, longitude);
    return text;
}
}  // namespace

std::string ManeuverWords(const HeardManeuver& maneuver)
{
    // By type: 0 to 15, then the sixteen roundabouts (16 to 31), then 32 to 38.
    static const char* const kBefore[] = {
        "continue",         "start",          "bear left",     "bear right",          "arrive",     "reach the stop",
        "keep left",        "keep right",     "turn left",     "return to the route", "turn right", "turn sharp left",
        "turn sharp right", "go straight on", "make a U-turn", "make a U-turn"};
    static const char* const kAfter[] = {"take the ferry",  "cross the border",          "take the exit on the right",
                                         "follow the road", "take the exit on the left", "join the motorway",
                                         "enter the tunnel"};
    constexpr std::uint32_t kRoundabouts = 16;
    const std::uint32_t type = maneuver.type;
    std::string words;
    if (type < std::size(kBefore))
        words = kBefore[type];
    else if (type < std::size(kBefore) + kRoundabouts)
        words = "take exit " + std::to_string(maneuver.roundaboutExit) + " at the roundabout";
    else if (type < std::size(kBefore) + kRoundabouts + std::size(kAfter))
        words = kAfter[type - std::size(kBefore) - kRoundabouts];
    else
        words = "maneuver " + std::to_string(type);
    return maneuver.road.empty() ? words : words + " onto " + maneuver.road;
}

std::string WarningWords(const HeardWarning& warning)
{
    using Kind = HeardWarning::EKind;
    switch (warning.kind)
    {
    case Kind::SpeedCamera:
        return "a speed camera at " + Place(warning.latitude, warning.longitude);
    case Kind::LevelCrossing:
        return "a level crossing at " + Place(warning.latitude, warning.longitude);
    case Kind::DangerousCurve:
        return "a dangerous curve at " + Place(warning.latitude, warning.longitude);
    case Kind::Speeding:
        return "speeding over " + std::to_string(warning.limit) + " km/h";
    case Kind::Traffic:
        return "traffic on the route";
    case Kind::FasterRoute:
        return "a faster route";
    case Kind::Other:
        break;
    }
    return "a warning of another kind";
}

void RunNavigationStep(const StepRun& step, const Framework& framework, const NavigationApi& navigation,
                       const std::filesystem::path& log, const std::filesystem::path& applicationFolder,
                       const std::filesystem::path& wav)
{
    std::filesystem::path copy;
    if (!log.empty())
    {
        if (const std::string failure = CopyDriveIntoDocuments(log, applicationFolder, copy); !failure.empty())
            return step.Finish(failure);
    }
    const auto run =
        std::make_shared<NavigationRun>(NavigationRun{step, framework, navigation, copy, wav, {}, {}, {}, false});
    PointSessionAt(framework.overrides, framework.resources, kNoServer);
    framework.start(
        kAppKey, kAppSecret,
        [run](long result)
        {
            // A failed start stops the framework before it answers.
            if (result == 3)
                return run->step.Finish("the framework did not start");
            if (const std::string missing = MissingMapOfTheRun(); !missing.empty())
                return End(run, missing);
            const DemoMap& map = TheMap();
            run->step.Print(std::string("from ") + map.start.street + " to " + map.end.street + " along " +
                            (run->log.empty() ? "the route, simulated" : run->log.filename().string()));
            run->navigation.navigate(
                map.start.latitude, map.start.longitude, map.end.latitude, map.end.longitude, run->log, Events(run),
                [run](std::int32_t length, const std::string& failure)
                {
                    if (!failure.empty())
                        return End(run, failure);
                    run->step.Print("route of " + std::to_string(length) + " m computed offline, navigating");
                });
        });
}
}  // namespace MorvaApiDemo
