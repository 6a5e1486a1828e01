/*
 * Turns the trip log into printed lines: the totals first, then each group, then each of its trips
 * with both ends. PrintTripLog walks the groups and trips, and the helpers each word one piece, a
 * count, a set of measures, a pair of times or an end, so that total, group and trip lines share
 * the same wording. No state is kept between calls.
 */
#include "MorvaApiDemo/Common/TripListing.h"

#include "Library/Source/Time/Datetime.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

namespace MorvaApiDemo
{
namespace
{
std::string Count(int64_t count, const char* one, const char* many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// "1142 m, 51 s moving", then the vehicles and the countries when there are any: ", by car, through mco".
std::string Measures(const Waylog::IStatistics& statistics)
{
    char text[64];
    // The distance is cut to whole metres and the time rounded to the nearest second: 1114.9 m and
    // 25.6 s print as "1114 m, 26 s moving". Without the floor, "%.0f" would round the distance up
    // to 1115.
    std::snprintf(text, sizeof text, "%.0f m, %ld s moving", std::floor(statistics.GetDistance().value()),
                  std::lround(statistics.GetDuration().value()));
    std::string measures = text;
    static const char* const kModes[] = {"car", "pedestrian", "another vehicle"};
    std::string modes;
    // The mode is the index into kModes, so the names must stay in the order of the enum from Car
    // to Other. A mode outside that range is skipped, as it would read past the array.
    for (const Waylog::ETransportMode mode : statistics.GetTransportModes())
        if (mode >= Waylog::Car && mode <= Waylog::Other)
            modes += (modes.empty() ? ", by " : " and ") + std::string(kModes[mode]);
    std::string countries;
    for (const Library::CIso& country : statistics.GetTransitCountries())
        countries += (countries.empty() ? ", through " : " and ") + std::string(country.GetText());
    return measures + modes + countries;
}

// "on 2027-01-03 from 03:52:59 to 03:53:51 UTC"
std::string Times(const Waylog::IStatistics& statistics)
{
    // The conversion splits each timestamp into calendar fields. Just the start's date is printed,
    // so a trip over midnight, 23:59:50 to 00:00:10, shows a finish that looks earlier than its
    // start.
    const auto start = static_cast<Library::Timestamp::Datetime_t>(statistics.GetStartTime());
    const auto finish = static_cast<Library::Timestamp::Datetime_t>(statistics.GetFinishTime());
    char text[64];
    std::snprintf(text, sizeof text, "on %04u-%02u-%02u from %02u:%02u:%02u to %02u:%02u:%02u UTC", start.year,
                  start.month, start.day, start.hour, start.minute, start.second, finish.hour, finish.minute,
                  finish.second);
    return text;
}
}  // namespace

std::string EndWords(const Waylog::Annotation& end)
{
    if (!end.position.IsValid())
        return "nowhere";
    char text[48];
    // Positions are whole numbers of 1/100000 degree, latitude in lY and longitude in lX: 4373322
    // prints as 43.73322.
    std::snprintf(text, sizeof text, "%.5f, %.5f: ", end.position.lY / 1e5, end.position.lX / 1e5);
    return text + std::string(end.formatted.IsEmpty() ? "no address" : end.formatted.GetBuffer());
}

void PrintTripLog(const StepRun& step, Waylog::ISDKWaylog& trips)
{
    const std::vector<std::shared_ptr<Waylog::IGroup>> groups = trips.GetGroups();
    // The trip total is summed from the groups' own counts, while the measures printed beside it
    // come from the statistics of the whole log.
    int64_t stored = 0;
    for (const std::shared_ptr<Waylog::IGroup>& group : groups)
        stored += group->GetTripsCount();
    step.Print("stored: " + Count(static_cast<int64_t>(groups.size()), "group", "groups") + ", " +
               Count(stored, "trip", "trips") + ", " + Measures(*trips.GetStatistics()));
    for (const std::shared_ptr<Waylog::IGroup>& group : groups)
    {
        const std::shared_ptr<Waylog::IStatistics> statistics = group->GetStatistics();
        step.Print("group: " + Count(group->GetTripsCount(), "trip", "trips") +
                   (statistics ? ", " + Measures(*statistics) : std::string()));
        for (const std::shared_ptr<Waylog::ITrip>& trip : group->GetTrips())
        {
            const std::shared_ptr<Waylog::IStatistics> measured = trip->GetStatistics();
            const std::shared_ptr<Waylog::Annotation> from = trip->GetStartPoint();
            const std::shared_ptr<Waylog::Annotation> to = trip->GetFinishPoint();
            // A file whose metadata could not be read has none of them.
            if (!measured || !from || !to)
            {
                // The identifier tells which trip is meant when nothing else about it can be
                // shown, and the loop goes on so that one such trip does not hide those after it.
                step.Print(std::string("trip of unreadable metadata: ") + trip->GetIdentifier().GetBuffer());
                continue;
            }
            step.Print("trip " + Times(*measured) + ", " + Measures(*measured));
            step.Print("  from " + EndWords(*from));
            step.Print("  to " + EndWords(*to));
        }
    }
}
}  // namespace MorvaApiDemo
