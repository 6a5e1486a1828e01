/*
 * Runs a drive on a virtual clock with the public navigation manager over its engine, and writes
 * the manager's signals as text to compare with what an Objective-C delegate wrote. Start puts
 * files and sound in place, then makes the engine, the manager and the listener; Stop takes them
 * down from the top. RunUntil moves the drive on and runs the main queue, which is when queued
 * signals become lines. The other calls need a successful Start and are not possible after Stop,
 * which discards the Rig.
 */
#include "Interface/ObjC/Navigation/NavigationEngine.h"

#include "Core/Navigation/NavigationManagerImpl.h"
#include "Core/Navigation/NavigationManagerServiceLocator.h"
#include "Core/Position/Manager/PositioningManager.h"
#include "Core/Routing/Manager/EngineRoutes.h"

#include "Support/Audio/TestVoices.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/Guidance/DriveGoldenMaps.h"
#include "Support/Interface/MainQueueFixture.h"
#include "Support/Roots/FileLayerFixture.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "DriveReplay/DriveRun.h"
#include "Navigation/Source/NavigationImpl/CSDKNavigation.h"
#include "Navigation/Source/NavigationSettings/CWarningSettings.h"
#include "Position/Source/Position/Module/CSDKPosition.h"

#include "PAL/Sound/CLowSound.h"
#include "PAL/Sound/SoundSink.h"

#include "Root/Source/Base/CSingleton.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>

namespace InterfaceTest
{
namespace
{
using namespace Morva::Navigation;

// On Boulevard Albert 1er and at the far end of Avenue de la Costa.
const Library::LONGPOSITION kHarbour(742322, 4373553);
// Longitude comes first, in 1/100000 degrees: this is 7.42549 east, 43.74162 north.
const Library::LONGPOSITION kCosta(742549, 4374162);

// A signed engine count as the interface's unsigned one: widened with its sign.
std::string Widened(int32_t value)
{
    // A negative count keeps its sign bits: -1 gives 18446744073709551615, not the 4294967295 of
    // an unsigned 32-bit step, while 423 stays 423.
    return std::to_string(static_cast<uint64_t>(static_cast<int64_t>(value)));
}

std::string Bit(bool value)
{
    return value ? "1" : "0";
}

// Each signal as the line the delegate is to write of the object it receives: nil where the record holds nothing.
class SignalLines : public Morva::Sigslot::has_slots<>
{
public:
    // The has_slots base disconnects these slots when the object is destroyed.
    explicit SignalLines(NavigationManager& manager)
    {
        manager.OnRouteUpdated.connect(this, &SignalLines::Route);
        manager.OnRouteInfoChanged.connect(this, &SignalLines::RouteInfo);
        manager.OnWaypointPassed.connect(this, &SignalLines::Waypoint);
        manager.OnFinishReached.connect(this, &SignalLines::Finish);
        manager.OnTransportModeChanged.connect(this, &SignalLines::TransportMode);
        manager.OnBetterRouteFound.connect(this, &SignalLines::BetterRoute);
        manager.OnRadarsOnRoute.connect(this, &SignalLines::CamerasOnRoute);
        manager.OnDirectionChanged.connect(this, &SignalLines::Direction);
        manager.OnSignpostsChanged.connect(this, &SignalLines::Signposts);
        manager.OnHighwayExitsChanged.connect(this, &SignalLines::Exits);
        manager.OnLaneAssistChanged.connect(this, &SignalLines::Lanes);
        manager.OnCurrentStreetChanged.connect(this, &SignalLines::Street);
        manager.OnSpeedLimitChanged.connect(this, &SignalLines::SpeedLimit);
        manager.OnRadarChanged.connect(this, &SignalLines::Camera);
        manager.OnRailwayCrossingChanged.connect(this, &SignalLines::Railway);
        manager.OnSharpCurveChanged.connect(this, &SignalLines::Curve);
        manager.OnPoisOnRouteChanged.connect(this, &SignalLines::PoisOnRoute);
        manager.OnPoisChanged.connect(this, &SignalLines::Pois);
    }

    // Only ever appended to, so an index that a test remembers keeps pointing at the same signal.
    std::vector<std::string> lines;

private:
    void Route(const std::shared_ptr<Morva::Router::Route>& route)
    {
        lines.push_back(route ? "route " + Widened(route->length) : "route nil");
    }
    void RouteInfo(const OnRouteInfo& info)
    {
        char progress[32];
        // Four fixed decimals make the text comparable character by character: a progress of 0.5
        // is written 0.5000.
        std::snprintf(progress, sizeof progress, "%.4f", static_cast<double>(info.routeProgress));
        lines.push_back("onroute " + Widened(info.distanceToEnd) + " " + std::to_string(info.timeToEnd) + " " +
                        progress);
    }
    void Waypoint(unsigned int index) { lines.push_back("waypoint " + std::to_string(index)); }
    void Finish() { lines.push_back("finish"); }
    void TransportMode(Morva::Router::ETransportMode mode)
    {
        // The numbers are spelled out instead of cast, so the expected text does not follow the
        // C++ enum's own values. A mode that is neither car nor pedestrian gives 0.
        const int expected = mode == Morva::Router::ETransportMode::Car          ? 1
                             : mode == Morva::Router::ETransportMode::Pedestrian ? 2
                                                                                 : 0;
        lines.push_back("transport " + std::to_string(expected));
    }
    void BetterRoute(const AlternativeRouteInfo& alternative)
    {
        lines.push_back(alternative.route ? "better " + std::to_string(alternative.timeDiff) : "better nil");
    }
    void CamerasOnRoute(const std::vector<RadarInfo>& cameras, const std::shared_ptr<Morva::Router::Route>& route)
    {
        // Entries of type None are left out of the count: three cameras with one None among them
        // give "radars 2".
        const auto named = std::count_if(cameras.begin(), cameras.end(),
                                         [](const RadarInfo& camera) { return camera.type != ERadarType::None; });
        lines.push_back("radars " + std::to_string(named) + " on " + (route ? Widened(route->length) : "nil"));
    }
    void Direction(const DirectionInfo& direction)
    {
        // Only the first maneuver decides on nil; the second is written whether or not it is
        // valid.
        if (!direction.primaryManeuver.valid)
            return lines.push_back("direction nil");
        // In "direction 423@120 then 1170@747 tunnel 0 0" the first maneuver lies 423 from the
        // start and 120 ahead, and 747 equals 1170 - 423, the gap between the two. Outside a
        // tunnel the remaining distance is written as 0, whatever the record holds.
        lines.push_back("direction " + Widened(direction.primaryManeuver.distanceFromStart) + "@" +
                        Widened(direction.distance) + " then " +
                        Widened(direction.secondaryManeuver.distanceFromStart) + "@" +
                        Widened(direction.secondaryDistance) + " tunnel " + Bit(direction.isInTunnel) + " " +
                        (direction.isInTunnel ? Widened(direction.remainingTunnelDistance) : "0"));
    }
    void Signposts(const std::vector<NaviSignInfo>& signs)
    {
        lines.push_back(signs.empty() ? "signs nil" : "signs " + std::to_string(signs.size()));
    }
    void Exits(const std::vector<HighwayExitInfo>& exits)
    {
        lines.push_back(exits.empty() ? "exits nil" : "exits " + std::to_string(exits.size()));
    }
    void Lanes(const LaneAssistInfo& lanes)
    {
        // Lanes that are present but not to be shown still get a line of their own, such as "lanes
        // 2 0", distinct from nil.
        lines.push_back(lanes.roadsInLevels.empty()
                            ? "lanes nil"
                            : "lanes " + std::to_string(lanes.roadsInLevels.size()) + " " + Bit(lanes.canShow));
    }
    void Street(const StreetInfo& street)
    {
        // The position decides, not the names: a valid one with both names empty gives "street ,
        // ".
        lines.push_back(street.coordinate.IsValidGeo() ? "street " + street.street + ", " + street.city : "street nil");
    }
    void SpeedLimit(const SpeedLimitInfo& limit)
    {
        // NaN compares false with everything, so it is tested separately and counts as a limit;
        // zero and negative values give nil. A limit of 50 within a municipality is written
        // "speedlimit 50.0 1".
        if (!(limit.speedLimit > 0.0f || std::isnan(limit.speedLimit)))
            return lines.push_back("speedlimit nil");
        char speed[32];
        std::snprintf(speed, sizeof speed, "%.1f", static_cast<double>(limit.speedLimit));
        lines.push_back(std::string("speedlimit ") + speed + " " + Bit(limit.isInMunicipality));
    }
    void Camera(const RadarInfo& camera)
    {
        lines.push_back(camera.type != ERadarType::None ? "camera " + std::to_string(camera.id) : "camera nil");
    }
    void Railway(const RailwayInfo& crossing)
    {
        // Validity of the position decides, so a crossing at distance 0 is "railway 0" and not
        // nil.
        lines.push_back(crossing.position.IsValidGeo() ? "railway " + Widened(crossing.distance) : "railway nil");
    }
    void Curve(const TurnInfo& curve)
    {
        lines.push_back(curve.position.IsValidGeo() ? "curve " + Widened(curve.distance) : "curve nil");
    }
    void PoisOnRoute(const std::vector<PoiOnRouteInfo>& pois)
    {
        // Unlike signposts and exits, an empty list here is written as a count of 0, not as nil;
        // Pois does the same.
        lines.push_back("poisonroute " + std::to_string(pois.size()));
    }
    void Pois(const std::vector<Morva::Places::PoiQuickInfo>& pois)
    {
        lines.push_back("pois " + std::to_string(pois.size()));
    }
};
}  // namespace

struct NavigationEngine::Rig : MorvaTest::FileLayerFixture
{
    void TestBody() override {}

    // A failed assertion returns at once and leaves the later members empty, so Stop has to cope
    // with a start that got only part of the way.
    void Start()
    {
        SetUp();
        // The sound output has to be there before the drive below is made with audio on.
        ASSERT_TRUE(PAL::Sound::SoundInitialize(sink));
        std::filesystem::copy(MorvaTest::ExtractMaps("monaco"), m_roots.Writable("maps"),
                              std::filesystem::copy_options::recursive);
        // Copying a directory creates the target but not its missing parents, so res is made
        // first.
        std::filesystem::create_directories(m_roots.Writable("res"));
        // Without the recursive option only the files directly in the folder are copied, not its
        // subfolders.
        std::filesystem::copy(MorvaTest::HostResources() / "res" / "sound", m_roots.Writable("res/sound"));
        ASSERT_EQ(MorvaTest::Audio::InstallTestVoices(m_roots.Writable("res/voices")), "");
        // Provided before the engine is made, so work queued for the main thread has a dispatcher
        // from the beginning.
        dispatcher.emplace();
        DriveReplay::CDriveRun::Options options;
        options.audio = true;
        options.voice = MorvaTest::Audio::kSpeechVoice;
        options.playWarnings = false;
        run.emplace(options);
        DriveReplay::DriveEngine& engine = run->Engine();
        // The manager works on services of the drive's engine, so it has to be released before run
        // is.
        manager = std::make_shared<NavigationManagerImpl>(NavigationManagerServices{
            engine.Navigation(), engine.Position(), Root::CSingleton<Navigation::CWarningSettings>::ref(),
            engine.Context().Dispatcher()});
        // Connected before the manager is provided and the engine first waited for, so signals
        // from that time are recorded too.
        lines.emplace(*manager);
        NavigationManagerServiceLocator::Provide(manager);
        // Once the engine is idle, what it queued for the main thread is run, so signals of the
        // start-up are in the lines before a test begins.
        ASSERT_TRUE(run->WaitForIdle());
        Dispatch::RunMainQueueUntil([] { return false; }, std::chrono::nanoseconds(0));
    }

    void Stop()
    {
        NavigationManagerServiceLocator::Provide(nullptr);
        lines.reset();
        // Gives up this object's share only: a manager still held elsewhere would outlive the
        // engine it works on.
        manager.reset();
        if (run)
        {
            Morva::Position::PositioningManager& positioning =
                Morva::Position::PositioningManager::SharedPositioningManager();
            // The positioning manager is shared and stays after the engine, so it is stopped and
            // its source removed while the engine can still finish the work that causes.
            positioning.StopPositioning();
            positioning.SetPositionDataSource(nullptr);
            EXPECT_TRUE(run->WaitForIdle());
            run.reset();
        }
        // Dropped after the engine, which may queue for the main thread until it ends; the sound
        // output follows for the same reason.
        dispatcher.reset();
        PAL::Sound::SoundDeinitialize();
        TearDown();
    }

    // Members are destroyed in reverse order of declaration, which matches Stop: the listener
    // before the manager, the manager before the engine, the engine before its dispatcher and
    // sound output.
    const std::shared_ptr<PAL::Sound::CNullSoundSink> sink = std::make_shared<PAL::Sound::CNullSoundSink>();
    std::optional<ProvidedUIThreadDispatcher> dispatcher;
    std::optional<DriveReplay::CDriveRun> run;
    std::shared_ptr<NavigationManagerImpl> manager;
    std::optional<SignalLines> lines;
};

NavigationEngine::NavigationEngine() : m_rig(std::make_unique<Rig>()) {}

NavigationEngine::~NavigationEngine()
{
    Stop();
}

void NavigationEngine::Start()
{
    m_rig->Start();
}

void NavigationEngine::Stop()
{
    if (m_rig)
        m_rig->Stop();
    // With the Rig gone a second Stop does nothing, so the destructor may follow an explicit one.
    m_rig.reset();
}

std::shared_ptr<Morva::Router::Route> NavigationEngine::HarbourToCosta()
{
    const std::shared_ptr<Routing::IRoute> route = m_rig->run->ComputeRoute({kHarbour, kCosta});
    if (!route)
        return nullptr;
    std::shared_ptr<Morva::Router::Route> made;
    // The public route is made on the engine thread; made is filled by the time OnEngine returns.
    DriveReplay::DriveEngine::OnEngine([&] { made = Morva::Router::PublicRoute(route); });
    return made;
}

testing::AssertionResult NavigationEngine::RunUntil(const std::function<bool()>& done,
                                                    std::chrono::milliseconds timeout)
{
    const bool held = m_rig->run->RunUntil(
        [&]
        {
            // Run before done() is asked, so the condition sees the signals of the step just
            // taken.
            Dispatch::RunMainQueueUntil([] { return false; }, std::chrono::nanoseconds(0));
            return done();
        },
        timeout);
    if (held)
        return testing::AssertionSuccess();
    // The drive's log goes into the failure, showing how far the drive came.
    return testing::AssertionFailure() << "not done after " << timeout.count() << " ms of the drive's clock:\n"
                                       << m_rig->run->Log().Text();
}

const std::vector<std::string>& NavigationEngine::Lines() const
{
    // The reference is good only until Stop, which destroys the listener that owns the lines.
    return m_rig->lines->lines;
}

size_t NavigationEngine::Queued(const std::string& kind) const
{
    const std::vector<std::string> lines = m_rig->run->Log().Lines();
    return static_cast<size_t>(std::count_if(lines.begin(), lines.end(),
                                             [&](const std::string& line) {
                                                 // The spaces around the kind make it match as a
                                                 // whole word, so "warning" does not count
                                                 // "warnings". The whole log is searched, so a test
                                                 // after new sounds only has to subtract an earlier
                                                 // count.
                                                 return line.find(" audio queued #") != std::string::npos &&
                                                        line.find(" " + kind + " ") != std::string::npos;
                                             }));
}
}  // namespace InterfaceTest
