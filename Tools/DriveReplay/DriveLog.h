#pragma once

#include "Library/Source/Geo/DoublePosition.h"
#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Routing
{
class IRoute;
class IRouteID;
}  // namespace Routing

namespace DriveReplay
{
// The events of one drive as canonical text, one line each: "t=<ms> <kind> <fields>", t counted from the drive's
// start on the engine's clock. Whatever varies between two runs of one drive is named canonically: routes and compute
// ids by the order they first appear ("R1", "J1"), numbers with fixed decimals. Events of one moment that ran
// concurrently (the analyzers' results of one tick, each on its own pool chain) come sorted; every moment keeps its
// place in time. Any thread may add.
//
//   CDriveLog log(CLowTime::TimeGetTickAppPrecise() / 1000000);
//   log.Add("route", log.RouteName(route) + " parts=" + std::to_string(route->PartCount()));
//   std::cout << log.Text();
class CDriveLog
{
public:
    explicit CDriveLog(int64_t startMilliseconds);

    // Milliseconds of the engine's time now since the drive's start: the t of a line added now.
    int64_t Now() const;
    // At the engine's time now.
    void Add(const std::string& kind, const std::string& fields = std::string());
    std::string Text() const;
    // The kinds that were logged, in order, each once per line: what a test asserts about its drive.
    std::vector<std::string> Kinds() const;
    std::vector<std::string> Lines() const;
    // The lines before the time (milliseconds of the drive), in the log's order, taken out of it: no later line
    // comes before them, so a long drive hands them on and keeps none.
    std::vector<std::string> TakeBefore(int64_t milliseconds);

    // "R<n>", by the route's id; "-" for none.
    std::string RouteName(const std::shared_ptr<Routing::IRoute>& route);
    // The same by the id alone; "-" for 0.
    std::string RouteName(uint32_t id);
    // "J<n>", by the compute id; "-" for none.
    std::string IdName(const std::shared_ptr<Routing::IRouteID>& id);

    // Fixed decimals.
    static std::string Metres(double metres);
    static std::string Seconds(double seconds);
    // km/h of a speed in m/s, 1 decimal.
    static std::string Kmh(double metresPerSecond);
    // Degrees of latitude, then longitude, 6 decimals: about 0.1 m.
    static std::string Degrees(const Library::DOUBLEPOSITION& position);
    static std::string Degrees(const Library::LONGPOSITION& position);
    static std::string Box(const Library::LONGRECT& rect);
    // The text quoted, a quote inside doubled.
    static std::string Quoted(const std::string& text);

private:
    struct Event
    {
        int64_t at;
        std::string line;
    };

    std::vector<Event> Sorted() const;

    const int64_t m_nStart;
    mutable std::mutex m_mutex;
    std::vector<Event> m_events;
    std::map<uint32_t, int> m_routes;
    std::map<uint64_t, int> m_ids;
};
}  // namespace DriveReplay
