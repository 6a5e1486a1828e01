/*
 * Matches a recorded trace to roads and prints the outcome, with a picture on request. The fixes
 * are read first, then a search session supplies the maps, the reverse geocoder and the thread
 * pool for the matcher. Matching yields stretches, a second step completes the roads of each
 * stretch, and ReportMatching joins the two into the report that both the printout and the picture
 * use. Failures on the way are thrown and end in the one catch of MatchRecordedTrace.
 */
#include "MorvaHost/MatchCommand.h"

#include "MorvaHost/CommandClock.h"
#include "MorvaHost/MatchPicture.h"
#include "MorvaHost/MatchReport.h"
#include "MorvaHost/RoadNames.h"
#include "MorvaHost/SearchSession.h"
#include "MorvaHost/TraceFixes.h"

#include "Position/Source/Position/MapMatching/Facade/FacadeImpl.h"
#include "Position/Source/Position/MapMatching/Trace/TraceMatching.h"

#include "Library/Source/Async/ErrorText.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "PAL/Filesystem/WholeFileWrite.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace MorvaHost
{
namespace
{
using Position::MapMatching::FacadeImpl;

// Of a whole trace's matching, however long the trace.
constexpr std::chrono::minutes kMatchingDeadline{5};

// Waits for a future and takes its value, with the step's name in the message on a timeout. The
// deadline counts per call, so the matching and each stretch's road completion get five minutes of
// their own. The message spells the minutes out and must change together with kMatchingDeadline.
template <class T> T Awaited(Library::CFuture<T> future, const char* what)
{
    if (!CommandClock::Await(future, kMatchingDeadline))
        throw std::runtime_error(std::string(what) + " took longer than 5 minutes");
    return future.GetValue();
}

std::string IdText(const MapReader::CObjectId& id)
{
    std::ostringstream text;
    text << id;
    return text.str();
}

// The two fixes are set together in the report, so testing firstFix covers lastFix as well. First
// and last both 4 give "fix 4"; 4 and 7 give "fixes 4 to 7".
std::string FixesText(const ReportedRoad& road)
{
    if (!road.firstFix)
        return "driven between fixes";
    if (*road.firstFix == *road.lastFix)
        return "fix " + std::to_string(*road.firstFix);
    return "fixes " + std::to_string(*road.firstFix) + " to " + std::to_string(*road.lastFix);
}

// Merges two lists that are each in fix order, taking the one that starts earlier at every turn.
// With fixes 0 to 2 unexplained and a stretch over 3 to 9, the gap is printed first. Fix numbers
// count from 0, stretch numbers from 1.
void PrintReport(const MatchReport& report, RoadNames& names)
{
    size_t stretch = 0;
    size_t unexplained = 0;
    size_t matchedFixes = 0;
    size_t roads = 0;
    // Stretches matched and stretches unexplained in the order of their fixes.
    while (stretch < report.stretches.size() || unexplained < report.unexplained.size())
    {
        // The end of the stretches is tested before the comparison, which would otherwise index
        // past the list once only gaps remain.
        if (unexplained < report.unexplained.size() &&
            (stretch == report.stretches.size() ||
             report.unexplained[unexplained].firstFix < report.stretches[stretch].firstFix))
        {
            const UnexplainedStretch& gap = report.unexplained[unexplained++];
            std::printf("fixes %u to %u: no road explains them\n", gap.firstFix, gap.lastFix);
            continue;
        }
        // The index is raised before printing, so the same variable serves as the stretch's number
        // from 1.
        const ReportedStretch& matched = report.stretches[stretch++];
        std::printf("stretch %zu: fixes %u to %u, %zu matched, confidence %.3f, %zu roads\n", stretch,
                    matched.firstFix, matched.lastFix, matched.matchedFixes, matched.confidence, matched.RoadCount());
        for (size_t c = 0; c < matched.chains.size(); ++c)
        {
            // A new chain begins where the roads could not be joined, so the break is printed
            // between chains and not before the first.
            if (c > 0)
                std::printf("  no road joins the roads before and after\n");
            for (const ReportedRoad& road : matched.chains[c])
                std::printf("  %s %s: %s\n", names.Of(road.id).c_str(), IdText(road.id).c_str(),
                            FixesText(road).c_str());
        }
        matchedFixes += matched.matchedFixes;
        roads += matched.RoadCount();
    }
    std::printf("matched: %zu %s, %zu of %zu fixes, %zu roads\n", report.stretches.size(),
                report.stretches.size() == 1 ? "stretch" : "stretches", matchedFixes, report.fixes, roads);
}
}  // namespace

// Returns true once the report is printed and any picture asked for is written. A picture that
// fails still gives false, although the report is already on the screen by then.
bool MatchRecordedTrace(const MatchArguments& arguments)
{
    try
    {
        const TraceFixes read = ReadTraceFixes(arguments.trace);
        Position::MapMatching::Filter::MatchParameters trace;
        std::vector<Library::LONGPOSITION> points;
        // Coordinates, time stamps and points grow together, so one index means the same fix in
        // all three. The report's fix numbers are later used as indices into points.
        for (const DriveReplay::TimedFix& fix : read.fixes)
        {
            trace.coordinates.push_back(fix.location.m_position);
            trace.timeStamps.push_back(Library::Timestamp::Runtime_t::FromNumber(static_cast<uint32_t>(fix.at)));
            points.push_back(fix.location.m_position.l());
        }
        // Opened after the log is read, so an unreadable log ends the command before the session
        // is set up.
        SearchSession session;
        if (!session.HasMaps())
            throw std::runtime_error("no map is loaded");
        Context::CEngineContext& engine = session.Engine();
        const auto facade = std::make_shared<FacadeImpl>(Position::MapMatching::FacadeMapAccess::Over(
            *session.Module().GetReverseGeocoder(), engine.MapReader(), engine.CommonPool()));
        std::printf("matching: %s, %zu fixes\n", read.file.c_str(), read.fixes.size());
        // The trace is moved into the matcher and must not be read afterwards; the picture uses
        // the separate points list.
        const Position::MapMatching::TraceMatchings stretches =
            Awaited(Position::MapMatching::MatchTrace(facade, std::move(trace)), "the matching");
        // Holds one entry per stretch in the same order, because ReportMatching pairs them by
        // index and throws when the counts differ.
        std::vector<Position::MapMatching::RoadGroups> driven;
        for (const auto& stretch : stretches)
            driven.push_back(
                Awaited(Position::MapMatching::CompleteRoads(facade, stretch.nodes), "the roads between the matched"));
        const MatchReport report = ReportMatching(read.fixes.size(), stretches, driven);
        RoadNames names(engine.MapReader());
        PrintReport(report, names);
        if (!arguments.svgFile.empty())
        {
            const PictureOverlay overlay = MatchOverlay(report, points, ReadMatchedRoads(engine.MapReader(), report));
            // The box is taken over the overlay and the fixes together, since a matched road can
            // reach beyond the trace.
            std::vector<Library::LONGPOSITION> shown = overlay.Points();
            shown.insert(shown.end(), points.begin(), points.end());
            const std::vector<PictureRoad> roads = RoadsIn(engine.MapReader(), PictureBox(shown));
            const std::string svg = DrawRouteSvg(roads, points, {}, overlay, "trace");
            // The writer returns the error's text, and an empty one means success.
            if (const std::string failed = PAL::Filesystem::WriteWholeFile(arguments.svgFile, svg); !failed.empty())
                throw std::runtime_error("the picture could not be written to " + arguments.svgFile + ": " + failed);
            std::printf("picture: %s, the trace and the roads matched over %zu roads\n", arguments.svgFile.c_str(),
                        roads.size());
        }
        return true;
    }
    catch (...)
    {
        // Whatever was thrown above is turned into one printed line and a false result, so those
        // errors do not leave the command.
        std::printf("match failed: %s\n", Library::ErrorText(std::current_exception()).c_str());
        return false;
    }
}
}  // namespace MorvaHost
