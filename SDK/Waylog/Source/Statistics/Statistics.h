#pragma once

#include "Waylog/Source/Statistics/IStatistics.h"

#include <memory>

namespace Root
{
class JSONObject;
}  // namespace Root

namespace Waylog
{
// The statistics of one trip, one group or everything stored, and their JSON keys, which the trip metadata and a
// group's "stats" file share: "drivingDuration" (the moving time), "duration" (finish minus start), "timestamp"
// (the start), "distance" (whole seconds and metres, as decimal texts), "transport" and "countries" (arrays of
// texts, left out when empty).
//
//   Waylog::Statistics total;
//   for (const auto& group : groups) total << group->GetStatistics();
//   Root::JSONObject json;
//   total.ToJson(json);   // {"distance":"5230","drivingDuration":"610",...}
class Statistics final : public IStatistics
{
public:
    Library::Timestamp::Unix_t GetStartTime() const override { return m_startTime; }
    Library::Timestamp::Unix_t GetFinishTime() const override { return m_finishTime; }
    units::length::meter_t GetDistance() const override { return m_distance; }
    units::time::second_t GetDuration() const override { return m_duration; }
    std::set<ETransportMode> GetTransportModes() const override { return m_transportModes; }
    std::set<Library::CIso> GetTransitCountries() const override { return m_transitCountries; }
    bool IsRecording() const override { return m_bRecording; }

    void SetStartTime(Library::Timestamp::Unix_t time) { m_startTime = time; }
    void SetFinishTime(Library::Timestamp::Unix_t time) { m_finishTime = time; }
    void SetDistance(units::length::meter_t distance) { m_distance = distance; }
    void SetDuration(units::time::second_t duration) { m_duration = duration; }
    void AddDistance(units::length::meter_t distance) { m_distance += distance; }
    void AddDuration(units::time::second_t duration) { m_duration += duration; }
    void SetTransitCountries(std::set<Library::CIso>&& countries) { m_transitCountries = std::move(countries); }
    void SetRecording(bool recording) { m_bRecording = recording; }

    Statistics& operator<<(ETransportMode mode);
    Statistics& operator<<(const Library::CIso& country);
    // Merges other in: the earlier start, the later finish, the sums and the union of the sets. Nothing for null.
    Statistics& operator<<(const std::shared_ptr<IStatistics>& other);

    // Writes the keys into the object.
    void ToJson(Root::JSONObject& object) const;
    // Reads the keys; without any of "duration", "timestamp", "drivingDuration" and "distance" as an integer it logs
    // an error, changes nothing and gives false. The sets are added to. Throws std::invalid_argument for a country
    // text that is no code, before anything has changed.
    bool FromJson(const Root::JSONObject& object);

private:
    Library::Timestamp::Unix_t m_startTime;
    Library::Timestamp::Unix_t m_finishTime;
    units::length::meter_t m_distance{0.0};
    units::time::second_t m_duration{0.0};
    std::set<ETransportMode> m_transportModes;
    std::set<Library::CIso> m_transitCountries;
    bool m_bRecording = false;
};
}  // namespace Waylog
