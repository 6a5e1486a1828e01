// Speech at the reroute, on five extracts: the vehicle leaves its route onto a road towards a place 450 m to the
// north of it, and drives on along whatever route navigation then follows:
//
//                    detour end (450 m north)
//                      ^
//                      |  25 s on the detour
//   start ==> 35 s ==> + - - - - - - - - - - - - ->  the route's end
//
// The first instruction of each new route is heard (its sound starts) within 1 s of the route (the analyzers' next
// run, its sound going ahead of whatever the old route left), and no "No more traffic on your route" comes first:
// there was none. So the whole reaction, from the first fix off the route to the first word of the new route, takes
// less than 4 s on the engine's clock wherever the recompute itself comes within 3 s. (A vehicle the position module cannot snap to
// a road is recomputed for only once it can; one detour on the andorra map drives 7 s so.)
#include "Navigation/Drives/ExtractGuidanceDrives.h"

#include "Support/Guidance/AnnouncementLeads.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <optional>

namespace ExtractGuidance
{
namespace
{
// The times of one new route, ms of the drive: the first fix off the route before it, the route, and its first word.
struct Reroute
{
    std::string route;
    int64_t offAt = -1;
    int64_t routeAt = -1;
    std::optional<int64_t> heardAt;
};

// The new routes of a log after its first, each with its times; heard when the first sound of an instruction of it
// started.
std::vector<Reroute> ReroutesOf(const DriveReplay::CDriveLog& log)
{
    std::vector<Reroute> reroutes;
    int64_t offAt = -1;
    for (const std::string& line : log.Lines())
    {
        const int64_t at = NavigationTest::TimeOf(line);
        if (line.find(" fix ") != std::string::npos)
        {
            const bool off = line.size() >= 4 && line.compare(line.size() - 4, 4, " off") == 0;
            offAt = off ? (offAt < 0 ? at : offAt) : -1;
        }
        else if (line.find(" route R") != std::string::npos && line.find(" parts=") != std::string::npos)
        {
            const size_t name = line.find(" route R") + 7;
            const std::string route = line.substr(name, line.find(' ', name) - name);
            if (route != "R1" && offAt >= 0)
                reroutes.push_back({route, offAt, at, std::nullopt});
        }
    }
    for (const MorvaTest::RouteHearing& hearing : MorvaTest::RoutesHeard(log.Text()))
        for (Reroute& reroute : reroutes)
            if (reroute.route == hearing.route && hearing.heardAfter)
                reroute.heardAt = reroute.routeAt + std::llround(*hearing.heardAfter * 1000.0);
    return reroutes;
}

struct Detour
{
    const char* extract;
    Library::LONGPOSITION from;
    Library::LONGPOSITION to;
};

const Detour kDetours[] = {
    {"andorra", At(42.5030, 1.5170), At(42.5080, 1.5380)},
    {"andorra", At(42.5490, 1.5905), At(42.53389, 1.59321)},
    {"krems", At(48.40683, 15.62689), At(48.40893, 15.60377)},
    // The second andorra detour leaves its route no more since the way north from a start is priced by its road's
    // names; the moscow one does.
    {"moscow", At(55.81055, 37.60624), At(55.82106, 37.59042)},
    {"monaco", At(43.73213, 7.41430), At(43.73712, 7.42291)},
    {"monaco", At(43.73712, 7.42291), At(43.73213, 7.41430)},
    {"north-bayreuth", At(49.99950, 11.49820), At(49.98530, 11.51350)},
    {"north-bayreuth", At(49.98530, 11.51350), At(49.99950, 11.49820)},
};
}  // namespace

class RerouteSpeechDrives : public ExtractGuidanceDrives
{
protected:
    // The new routes of the drive of the route with its detour.
    std::vector<Reroute> DriveTheDetour(const Detour& detour)
    {
        Start(detour.extract);
        const auto route = m_run->ComputeRoute({detour.from, detour.to});
        EXPECT_NE(route, nullptr) << m_run->Log().Text();
        if (!route)
            return {};
        DriveWithADetour(route);
        return ReroutesOf(m_run->Log());
    }
};

TEST_F(RerouteSpeechDrives, EachNewRouteIsHeardWithinASecondAndTheReactionIsShort)
{
    std::vector<double> reactions;
    for (const Detour& detour : kDetours)
    {
        SCOPED_TRACE(std::string(detour.extract) + " " + std::to_string(&detour - kDetours));
        const std::vector<Reroute> reroutes = DriveTheDetour(detour);
        // A new route without traffic says none went: there was none.
        EXPECT_EQ(m_run->Log().Text().find("\"No more traffic on your route\""), std::string::npos);
        for (const Reroute& reroute : reroutes)
        {
            SCOPED_TRACE(reroute.route);
            ASSERT_TRUE(reroute.heardAt.has_value()) << "never heard\n" << m_run->Log().Text();
            EXPECT_LE(*reroute.heardAt - reroute.routeAt, 1000) << m_run->Log().Text();
            reactions.push_back(double(*reroute.heardAt - reroute.offAt) / 1000.0);
            std::cout << detour.extract << " " << reroute.route << ": off at " << reroute.offAt << " ms, route at "
                      << reroute.routeAt << " ms, heard at " << *reroute.heardAt << " ms\n";
            // Speech adds at most the analyzers' next run to the recompute's own reaction.
            if (reroute.routeAt - reroute.offAt <= 3000)
                EXPECT_LT(*reroute.heardAt - reroute.offAt, 4000);
        }
    }
    ASSERT_GE(reactions.size(), 5u) << "detours that left their route";
    std::sort(reactions.begin(), reactions.end());
    const auto quantile = [&](double q)
    { return reactions[std::min(reactions.size() - 1, size_t(std::ceil(q * double(reactions.size()))) - 1)]; };
    std::cout << reactions.size() << " new routes; reaction p50 " << quantile(0.5) << " s, p95 " << quantile(0.95)
              << " s, worst " << reactions.back() << " s\n";
    EXPECT_LT(quantile(0.5), 4.0);
}
}  // namespace ExtractGuidance
