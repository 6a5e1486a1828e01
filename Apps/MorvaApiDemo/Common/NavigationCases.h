#pragma once

// The demo's navigation step, the same in each flavour: the framework started offline (its session pointed at no
// server) on the maps an earlier run installed, the route between the run's map's two streets (DemoMaps.h)
// computed offline, navigation started along it with the positions of a recorded drive (an NMEA log, as "MorvaHost
// drive" writes one, copied into the application's writable folder) replayed at their pace by a simulated source, or,
// without a log, of the route's own simulated source driving it at twice its roads' speeds, and each maneuver printed
// as it comes; at the arrival each warning heard (as the navigation's delegate is asked about it, once per warning and
// place, in the order of their words), the sentences said on the way into a WAV file, and the arrival; then navigation
// and positioning stopped, and the framework. The lines depend neither on the machine's speed (no distance to go, no
// time) nor on the order in which a maneuver and a warning due at one moment come. Each flavour gives the calls of its
// own interface (NavigationApi).

#include "MorvaApiDemo/Common/DemoSteps.h"
#include "MorvaApiDemo/Common/RouteCases.h"
#include "MorvaApiDemo/Common/SoundFiles.h"
#include "MorvaApiDemo/Common/StartCases.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace MorvaApiDemo
{
// The next maneuver of the route as a flavour's navigation reports it.
struct HeardManeuver
{
    // The number of its type, as the public maneuver types number them (0 none to 38 a tunnel).
    std::uint32_t type = 0;
    std::uint32_t roundaboutExit = 0;  // 1 the first exit; 0 off a roundabout
    std::string road;                  // the road it leads onto; empty for none
    std::int32_t fromStart = 0;        // metres from the route's start
};

// A warning as the navigation's delegate is asked about it.
struct HeardWarning
{
    enum class EKind
    {
        SpeedCamera,
        LevelCrossing,
        DangerousCurve,
        Speeding,
        Traffic,
        FasterRoute,
        Other,  // a warning of no public record
    };

    EKind kind = EKind::Other;
    // Where it is: a camera's, a crossing's, a curve's; none for the others.
    bool placed = false;
    double latitude = 0.0;
    double longitude = 0.0;
    std::int32_t limit = 0;  // km/h, of a speeding warning
};

// What a flavour's navigation tells as the drive goes, on the main thread.
struct NavigationEvents
{
    std::function<void(const HeardManeuver&)> maneuver;
    std::function<void(const HeardWarning&)> warning;
    std::function<void()> arrived;
    // The replay has reached the log's end.
    std::function<void()> replayed;
    // A sentence said, as the flavour's PCM redirect received it instead of the sound device.
    std::function<void(HeardSound)> said;
};

// A flavour's calls, on the main thread.
struct NavigationApi
{
    // The route between the ends (degrees) computed offline through the flavour's routing, navigation started along it
    // and the log replayed as the positions (an empty log: the route driven by its simulated source, kRoutePace times
    // its roads' speeds), what navigation says redirected to the events as PCM; computed answers once, with the
    // route's length in metres, or a failure; the events come from then on. Called once a country's map is loaded.
    std::function<void(double fromLatitude, double fromLongitude, double toLatitude, double toLongitude,
                       const std::filesystem::path& log, NavigationEvents events,
                       std::function<void(std::int32_t length, std::string failure)> computed)>
        navigate;
    // Navigation and positioning stopped, the PCM redirect ended; no event after it.
    std::function<void()> end;
};

// The step, with the drive's log, which it copies into the application's writable folder ("drive.nmea" in its
// Documents), where the framework reads files; with an empty one, along the route. What was said on the way (with
// the voice the voice step left current) is written, its sentences one after the other, as the WAV file wav, whose
// measures are printed and checked.
void RunNavigationStep(const StepRun& step, const Framework& framework, const NavigationApi& navigation,
                       const std::filesystem::path& log, const std::filesystem::path& applicationFolder,
                       const std::filesystem::path& wav);

// "turn left onto Avenue de la Costa", "take exit 2 at the roundabout onto ...", "arrive".
std::string ManeuverWords(const HeardManeuver& maneuver);
// "a dangerous curve at 43.73787, 7.42643", "speeding over 50 km/h".
std::string WarningWords(const HeardWarning& warning);
}  // namespace MorvaApiDemo
