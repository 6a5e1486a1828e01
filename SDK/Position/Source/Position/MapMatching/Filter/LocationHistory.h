#pragma once

#include "Position/Source/Position/MapMatching/Filter/ILocationHistory.h"

#include <shared_mutex>

namespace Position::MapMatching
{
// The fixes of the last stretch of travel: each Add appends a fix and, once the path through the stored positions
// is longer than the limit, drops the oldest one (one per call, so a long step is trimmed over later calls), but
// never the fix before the newest: the newest step stays however long it is.
//
//   LocationHistory history(units::length::meter_t(100.0));
//   history.Add(fix.m_position, fix.m_accuracy, fix.m_runtime);
//   if (history.Length() > units::length::meter_t(0.0))
//       Match(history.GetCoordinates(), history.GetTimeStamps());
class LocationHistory : public virtual ILocationHistory
{
public:
    explicit LocationHistory(units::length::meter_t lengthLimit);

    void Add(const Library::DOUBLEPOSITION& position, units::length::meter_t accuracy,
             Library::Timestamp::Runtime_t timeStamp) override;
    std::vector<Library::DOUBLEPOSITION> GetCoordinates() const override;
    std::vector<units::length::meter_t> GetAccuracies() const override;
    std::vector<Library::Timestamp::Runtime_t> GetTimeStamps() const override;
    uint64_t Size() const override;
    bool Empty() const override;
    units::length::meter_t Length() const override;
    void Clear() override;
    void RemoveOldest(uint64_t count) override;

private:
    // Metres, kept up to date by Add: never a pass over the whole history.
    double m_dLength = 0.0;
    const units::length::meter_t m_lengthLimit;
    std::vector<Library::DOUBLEPOSITION> m_coordinates;
    std::vector<units::length::meter_t> m_accuracies;
    std::vector<Library::Timestamp::Runtime_t> m_timeStamps;
    // Add and Clear take it exclusively, every reader shared.
    mutable std::shared_mutex m_mutex;
};
}  // namespace Position::MapMatching
