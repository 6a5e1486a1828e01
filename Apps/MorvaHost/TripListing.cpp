#include "MorvaHost/TripListing.h"

#include "Waylog/Source/Statistics/Statistics.h"
#include "Waylog/Source/Trip/TripData.h"

#include "Library/Source/Time/Datetime.h"
#include "Root/Source/Json/JSONObject.h"

#include <cmath>
#include <cstdio>

namespace MorvaHost
{
namespace
{
constexpr const char* kModeNames[] = {"car", "pedestrian", "other"};

std::string Duration(double seconds)
{
    const long whole = std::lround(seconds);
    char text[48];
    if (whole >= 3600)
        std::snprintf(text, sizeof text, "%ld h %ld min", whole / 3600, whole % 3600 / 60);
    else if (whole >= 60)
        std::snprintf(text, sizeof text, "%ld min %ld s", whole / 60, whole % 60);
    else
        std::snprintf(text, sizeof text, "%ld s", whole);
    return text;
}

// Distance and moving time, then the vehicles and the countries when there are any.
std::string Measures(const Waylog::IStatistics& statistics)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.0f m, %s moving", std::floor(statistics.GetDistance().value()),
                  Duration(statistics.GetDuration().value()).c_str());
    std::string measures = text;
    for (const Waylog::ETransportMode mode : statistics.GetTransportModes())
    {
        if (mode >= Waylog::Car && mode <= Waylog::Other)
            measures += std::string(", ") + kModeNames[mode];
    }
    for (const Library::CIso& country : statistics.GetTransitCountries())
        measures += std::string(", ") + country.GetText();
    return measures;
}

std::string Times(const Waylog::IStatistics& statistics)
{
    const auto start = static_cast<Library::Timestamp::Datetime_t>(statistics.GetStartTime());
    const auto finish = static_cast<Library::Timestamp::Datetime_t>(statistics.GetFinishTime());
    char text[64];
    std::snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u:%02u to %02u:%02u:%02u UTC", start.year, start.month,
                  start.day, start.hour, start.minute, start.second, finish.hour, finish.minute, finish.second);
    return text;
}

void StatisticsJson(const Waylog::IStatistics& statistics, Root::JSONObject& json)
{
    Waylog::Statistics copy;
    copy.SetStartTime(statistics.GetStartTime());
    copy.SetFinishTime(statistics.GetFinishTime());
    copy.SetDistance(statistics.GetDistance());
    copy.SetDuration(statistics.GetDuration());
    for (const Waylog::ETransportMode mode : statistics.GetTransportModes())
        copy << mode;
    copy.SetTransitCountries(statistics.GetTransitCountries());
    copy.ToJson(json);
}

std::string TripCount(int64_t trips)
{
    return std::to_string(trips) + (trips == 1 ? " trip" : " trips");
}
}  // namespace

std::string EndText(const Waylog::Annotation& end)
{
    if (!end.position.IsValid())
        return "nowhere";
    char text[48];
    std::snprintf(text, sizeof text, "%.5f, %.5f: ", end.position.lY / 1e5, end.position.lX / 1e5);
    return text + std::string(end.formatted.IsEmpty() ? "no address" : end.formatted.GetBuffer());
}

std::string TripLine(Waylog::ITrip& trip)
{
    const std::shared_ptr<Waylog::IStatistics> statistics = trip.GetStatistics();
    return std::string("trip ") + trip.GetIdentifier().GetBuffer() + ": " + Times(*statistics) + ", " +
           Measures(*statistics);
}

void PrintTrips(const std::vector<std::shared_ptr<Waylog::IGroup>>& groups, const Waylog::IStatistics& total)
{
    int64_t trips = 0;
    for (const std::shared_ptr<Waylog::IGroup>& group : groups)
        trips += group->GetTripsCount();
    std::printf("trips: %zu %s, %s, %s\n", groups.size(), groups.size() == 1 ? "group" : "groups",
                TripCount(trips).c_str(), Measures(total).c_str());
    for (const std::shared_ptr<Waylog::IGroup>& group : groups)
    {
        const std::shared_ptr<Waylog::IStatistics> statistics = group->GetStatistics();
        std::printf("group %s: %s%s\n", group->GetIdentifier().GetBuffer(), TripCount(group->GetTripsCount()).c_str(),
                    statistics ? (", " + Measures(*statistics)).c_str() : "");
        for (const std::shared_ptr<Waylog::ITrip>& trip : group->GetTrips())
            std::printf("%s\n  from %s\n  to %s\n", TripLine(*trip).c_str(), EndText(*trip->GetStartPoint()).c_str(),
                        EndText(*trip->GetFinishPoint()).c_str());
    }
}

std::string TripsJson(const std::vector<std::shared_ptr<Waylog::IGroup>>& groups, const Waylog::IStatistics& total)
{
    Root::JSONObject json;
    for (const std::shared_ptr<Waylog::IGroup>& group : groups)
    {
        Root::JSONObject entry;
        entry["folder"] = group->GetIdentifier().GetBuffer();
        if (const std::shared_ptr<Waylog::IStatistics> statistics = group->GetStatistics())
            StatisticsJson(*statistics, entry["statistics"]);
        for (const std::shared_ptr<Waylog::ITrip>& trip : group->GetTrips())
        {
            Root::JSONObject item;
            item["file"] = trip->GetIdentifier().GetBuffer();
            if (const auto* data = dynamic_cast<const Waylog::TripData*>(trip.get()))
                item["metadata"].Load(data->GetRawMetadata().GetBuffer());
            entry["trips"].AddToArray(item);
        }
        json["groups"].AddToArray(entry);
    }
    StatisticsJson(total, json["statistics"]);
    return json.ToCString().GetBuffer();
}
}  // namespace MorvaHost
