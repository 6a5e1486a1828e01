#include "MorvaHost/TripsCommand.h"

#include "MorvaHost/CommandClock.h"
#include "MorvaHost/PositionSession.h"
#include "MorvaHost/PublishedFixes.h"
#include "MorvaHost/RouteSvg.h"
#include "MorvaHost/SearchSession.h"
#include "MorvaHost/TraceFiles.h"
#include "MorvaHost/TraceLog.h"
#include "MorvaHost/TripEvents.h"
#include "MorvaHost/TripListing.h"

#include "Navigation/Source/NavigationImpl/CSDKNavigation.h"
#include "Position/Source/Position/Module/CSDKPosition.h"
#include "Position/Source/PositionDataSource/Log/CPositionDataSourceLog.h"
#include "Waylog/Source/Waylog/CSDKWaylog.h"

#include "Library/Source/Async/ErrorText.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "PAL/Filesystem/WholeFileWrite.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace MorvaHost
{
namespace
{
// What the last fix's snap may still take after the log ended.
constexpr std::chrono::seconds kLastSnapDeadline{3};
// What the last trip's closing may take: the reverse geocoding of its finish, the writing of its group.
constexpr std::chrono::seconds kClosingDeadline{60};

// The trip whose last fix is the latest: the one a person looks for first.
std::shared_ptr<Waylog::ITrip> LastTrip(const std::vector<std::shared_ptr<Waylog::IGroup>>& groups)
{
    std::shared_ptr<Waylog::ITrip> last;
    for (const std::shared_ptr<Waylog::IGroup>& group : groups)
        for (const std::shared_ptr<Waylog::ITrip>& trip : group->GetTrips())
        {
            if (!last || trip->GetStatistics()->GetFinishTime().Get() > last->GetStatistics()->GetFinishTime().Get())
                last = trip;
        }
    return last;
}

void DrawLastTrip(MapReader::ISDKMapReader& reader, const std::vector<std::shared_ptr<Waylog::IGroup>>& groups,
                  const std::string& file)
{
    const std::shared_ptr<Waylog::ITrip> trip = LastTrip(groups);
    std::vector<Library::LONGPOSITION> preview;
    if (trip)
        for (const Position::CLocation& point : trip->GetPreviewGeometry())
            preview.push_back(point.m_position.l());
    if (preview.empty())
        throw std::runtime_error("there is no trip to draw");
    const std::vector<PictureRoad> roads = RoadsIn(reader, PictureBox(preview));
    const std::string svg = DrawRouteSvg(roads, preview, {}, {}, "trip");
    if (const std::string failed = PAL::Filesystem::WriteWholeFile(file, svg); !failed.empty())
        throw std::runtime_error("the picture could not be written to " + file + ": " + failed);
    std::printf("picture: %s, the preview of %s (%zu points) over %zu roads\n", file.c_str(),
                trip->GetIdentifier().GetBuffer(), preview.size(), roads.size());
}
}  // namespace

bool RecordTrips(const TripsArguments& arguments)
{
    try
    {
        const std::filesystem::path file = ExistingTrace(arguments.trace);
        if (file.empty())
            throw std::runtime_error("no NMEA log " + arguments.trace + " in the data or resources folder");
        const CommandClock clock(arguments.virtualClock);
        PositionSession session({Context::EModule::Waylog, Context::EModule::Navigation});
        if (!session.Routing().Search().HasMaps())
            throw std::runtime_error("no map is loaded");
        // Gone before the session: its end is handed to the engine thread.
        const std::shared_ptr<Position::CPositionDataSourceLog> log =
            OpenTraceLog(session.Scheduling(), arguments.trace);
        Position::CSDKPosition& module = session.Module();
        Waylog::CSDKWaylog& waylog = session.Routing().Search().Engine().Waylog();
        TripEvents events(waylog);
        size_t fixes = 0;
        {
            PublishedFixes published(module, *log);
            const auto took = [&]
            {
                const std::vector<PublishedFix> came = published.Take();
                for (const PublishedFix& fix : came)
                    fixes += fix.bundle.m_raw.IsValid() ? 1 : 0;
                events.Print();
                return !came.empty();
            };
            Navigation::CSDKNavigation& navigation = session.Routing().Search().Engine().Navigation();
            PositionSession::OnEngine(
                [&]
                {
                    // As an application that shows the current street: navigation names its country and the
                    // vehicle, which the engine hands on to the trip log.
                    navigation.AddWarnAnalyzer(Navigation::ISDKNavigation::ENaviAnalyzer::CurrentStreet);
                    navigation.AddWarnAnalyzer(Navigation::ISDKNavigation::ENaviAnalyzer::VehicleType);
                    waylog.StartTripRecording();
                    module.SetPositionDataSource(log);
                    module.StartUpdating();
                });
            std::printf("recording: %s at its recorded pace into the trip log in %s\n", file.c_str(),
                        waylog.GetLogsBasePath().GetBuffer());
            try
            {
                ReplayToItsEnd(*log, took);
                CommandClock::RunUntil(
                    [&]
                    {
                        took();
                        return false;
                    },
                    kLastSnapDeadline);
            }
            catch (...)
            {
                PositionSession::OnEngine([&] { module.SetPositionDataSource(nullptr); });
                throw;
            }
            PositionSession::OnEngine([&] { module.SetPositionDataSource(nullptr); });
        }
        log->Close();
        if (!CommandClock::Await(waylog.StopTripRecordingAsync(), kClosingDeadline))
            throw std::runtime_error("the last trip was not closed within " + std::to_string(kClosingDeadline.count()) +
                                     " s");
        events.Print();
        std::printf("recorded: %zu fixes, %zu %s saved, %zu discarded\n", fixes, events.Saved(),
                    events.Saved() == 1 ? "trip" : "trips", events.Discarded());
        if (events.Unsaved() > 0)
            throw std::runtime_error(std::to_string(events.Unsaved()) + " of the trips could not be stored in " +
                                     waylog.GetLogsBasePath().GetBuffer() + ": the trip log's errors above say why");
        return true;
    }
    catch (...)
    {
        std::printf("trips record failed: %s\n", Library::ErrorText(std::current_exception()).c_str());
        return false;
    }
}

bool ListTrips(const TripsArguments& arguments)
{
    try
    {
        SearchSession session({Context::EModule::Waylog});
        Waylog::CSDKWaylog& waylog = session.Engine().Waylog();
        const std::vector<std::shared_ptr<Waylog::IGroup>> groups = waylog.GetGroups();
        const std::shared_ptr<Waylog::IStatistics> total = waylog.GetStatistics();
        std::printf("trip log: %s\n", waylog.GetLogsBasePath().GetBuffer());
        PrintTrips(groups, *total);
        if (arguments.json)
            std::printf("%s\n", TripsJson(groups, *total).c_str());
        if (!arguments.svgFile.empty())
            DrawLastTrip(session.Engine().MapReader(), groups, arguments.svgFile);
        return true;
    }
    catch (...)
    {
        std::printf("trips list failed: %s\n", Library::ErrorText(std::current_exception()).c_str());
        return false;
    }
}
}  // namespace MorvaHost
