#include "MorvaApiDemo/Common/TripCases.h"

#include "MorvaApiDemo/Common/ApplicationDocuments.h"
#include "MorvaApiDemo/Common/MainQueuePoll.h"
#include "MorvaApiDemo/Common/RouteCases.h"
#include "MorvaApiDemo/Common/TripListing.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Waylog/Source/Waylog/CSDKWaylog.h"

#include "Dispatch/Dispatch.h"
#include "PAL/System/Sigslot.h"

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace MorvaApiDemo
{
namespace
{
// How many times faster than recorded the drive is replayed: its fixes an eighth of a second apart, several times what
// the trip log takes for the first one (its file made, the start's address looked up), so that none is dropped.
constexpr double kPace = 8.0;
// What the trip log may still take for the last position after the replay's end: an append to its file.
constexpr std::chrono::seconds kLastPosition{1};
// What the trip's closing may take: the address of its finish, the writing of its group.
constexpr std::chrono::seconds kClosing{60};

struct TripsRun;
using Run = std::shared_ptr<TripsRun>;

// What the trip log announces, on the thread that finished the step raising it, handed to the main queue.
class TripAnnouncements : public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    TripAnnouncements(Waylog::ISDKWaylog& trips, std::weak_ptr<TripsRun> run) : m_run(std::move(run))
    {
        trips.m_tripStarted.connect(this, &TripAnnouncements::Started);
        trips.m_tripSaved.connect(this, &TripAnnouncements::Saved);
        trips.m_tripDiscarded.connect(this, &TripAnnouncements::Discarded);
    }
    ~TripAnnouncements() override { disconnect_all(); }

private:
    // The start's address is read here: the trip goes on changing once its next position comes.
    void Started(std::shared_ptr<Waylog::ITrip> trip);
    void Saved(Root::CString, std::shared_ptr<Waylog::ITrip>);
    void Discarded(std::shared_ptr<Waylog::ITrip>);

    const std::weak_ptr<TripsRun> m_run;
};

struct TripsRun
{
    StepRun step;
    Framework framework;
    TripsApi trips;
    std::filesystem::path log;
    // The running engine's, from the start on; the framework's stop takes it.
    Waylog::ISDKWaylog* tripLog = nullptr;
    std::unique_ptr<TripAnnouncements> announcements;
    bool recording = false;
    bool closed = false;
    bool ended = false;
};

// Recording stopped, the replay too, then the framework from a later delivery of the main queue: an announcement's
// delivery may be the one that ends the step.
void End(const Run& run, const std::string& failure)
{
    if (std::exchange(run->ended, true))
        return;
    if (std::exchange(run->recording, false))
        run->tripLog->StopTripRecording();
    run->trips.end();
    dispatch_async(dispatch_get_main_queue(),
                   [run, failure]
                   {
                       run->announcements.reset();
                       StopAndFinish(run->step, run->framework, failure);
                   });
}

// From a later delivery of the main queue, as a run loop's timer would: work once the time has passed, unless the
// step has ended by then.
void After(const Run& run, std::chrono::seconds time, std::function<void()> work)
{
    AfterOnMainQueue(time,
                     [run, work = std::move(work)]
                     {
                         if (!run->ended)
                             work();
                     });
}

void OnMain(const std::weak_ptr<TripsRun>& weak, std::function<void(const Run&)> work)
{
    dispatch_async(dispatch_get_main_queue(),
                   [weak, work = std::move(work)]
                   {
                       if (const Run run = weak.lock(); run && !run->ended)
                           work(run);
                   });
}

void TripAnnouncements::Started(std::shared_ptr<Waylog::ITrip> trip)
{
    const std::shared_ptr<Waylog::Annotation> start = trip->GetStartPoint();
    const std::string words = start ? EndWords(*start) : "nowhere";
    OnMain(m_run, [words](const Run& run) { run->step.Print("trip started at " + words); });
}

void TripAnnouncements::Saved(Root::CString, std::shared_ptr<Waylog::ITrip> trip)
{
    OnMain(m_run,
           [trip](const Run& run)
           {
               run->closed = true;
               run->step.Print("trip saved");
               PrintTripLog(run->step, *run->tripLog);
               // A simulated drive is no trip to keep: a later step finds the trip log as the run found it.
               if (run->log.empty())
               {
                   trip->Delete();
                   run->step.Print("trip of the simulated drive deleted");
               }
               End(run, {});
           });
}

void TripAnnouncements::Discarded(std::shared_ptr<Waylog::ITrip>)
{
    OnMain(m_run,
           [](const Run& run)
           {
               run->closed = true;
               End(run, "the drive was discarded as too short for a trip: a trip is kept from 300 m and 15 s");
           });
}

// Once the trip log has taken the drive's last position: recording stopped, which closes the trip, then its storing
// awaited.
void StopRecording(const Run& run)
{
    if (!run->tripLog->GetCurrentTrip())
        return End(run, "no position of the drive reached the trip log");
    run->recording = false;
    run->tripLog->StopTripRecording();
    After(run, kClosing,
          [run]
          {
              if (!run->closed)
                  End(run, "the trip was not stored within " + std::to_string(kClosing.count()) +
                               " s: the engine's log says why");
          });
}

// The trip log is no class of the public interface: an application reaches it where the running engine's context
// holds it.
void Record(const Run& run)
{
    try
    {
        Context::CEngineContext* const engine = Context::CEngineContext::Current();
        if (!engine)
            return End(run, "the framework does not run");
        run->tripLog = &engine->Waylog();
    }
    catch (const std::logic_error& error)
    {
        return End(run, std::string("the framework has no trip log: ") + error.what());
    }
    run->announcements = std::make_unique<TripAnnouncements>(*run->tripLog, run);
    run->tripLog->StartTripRecording();
    run->recording = run->tripLog->IsTripRecording();
    if (!run->recording)
        return End(run, "the trip log did not start recording: its folder could not be made");
    const double pace = run->log.empty() ? kRoutePace : kPace;
    const std::string times = std::to_string(static_cast<int>(pace)) + " times";
    run->step.Print("recording " + (run->log.empty() ? "the route, simulated, at " + times + " its roads' speeds"
                                                     : run->log.filename().string() + " at " + times + " its pace"));
    run->trips.replay(run->log, pace,
                      [run](const std::string& failure)
                      {
                          if (!failure.empty())
                              return End(run, failure);
                          After(run, kLastPosition,
                                [run]
                                {
                                    run->trips.end();
                                    StopRecording(run);
                                });
                      });
}
}  // namespace

void RunTripsStep(const StepRun& step, const Framework& framework, const TripsApi& trips,
                  const std::filesystem::path& log, const std::filesystem::path& applicationFolder)
{
    std::filesystem::path copy;
    if (!log.empty())
    {
        if (const std::string failure = CopyDriveIntoDocuments(log, applicationFolder, copy); !failure.empty())
            return step.Finish(failure);
    }
    const auto run =
        std::make_shared<TripsRun>(TripsRun{step, framework, trips, copy, nullptr, {}, false, false, false});
    PointSessionAt(framework.overrides, framework.resources, kNoServer);
    framework.start(kAppKey, kAppSecret,
                    [run](long result)
                    {
                        // A failed start stops the framework before it answers.
                        if (result == 3)
                            return run->step.Finish("the framework did not start");
                        if (const std::string missing = MissingMapOfTheRun(); !missing.empty())
                            return End(run, missing);
                        Record(run);
                    });
}
}  // namespace MorvaApiDemo
