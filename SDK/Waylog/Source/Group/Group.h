#pragma once

#include "Waylog/Source/Group/GroupIndex.h"
#include "Waylog/Source/Group/IGroup.h"
#include "Waylog/Source/Statistics/Statistics.h"
#include "Waylog/Source/Trip/ITripGroup.h"

#include <memory>
#include <mutex>
#include <vector>

namespace Waylog
{
// A group of closed trips in its folder, with two small files beside the trip files: "index" (GroupIndex.h), the
// trips with their metadata, so that the group lists without opening a trip file, and "stats", the summed
// statistics (Statistics.h) with "count", the number of trips ({"count":0} for a group without trips). Each is
// written whole through a file beside it that then takes its name, the index first and the statistics last, so
// that a crash or a full disk leaves the old file or the new one and a count that tells whether both were written.
// The index is read once, on first need. Any thread may use a group; it locks its own state.
//
//   auto group = std::make_shared<Waylog::Group>(logsBase);
//   group->SetFilename(logsBase / "20240105");
//   *group << trip;
//   group->Save();
class Group final : public IGroup, public ITripGroup, public std::enable_shared_from_this<Group>
{
public:
    // Trip paths are written into the index without the waylog folder's path and read back with it.
    explicit Group(Root::CFilePath logsBase) : m_logsBase(std::move(logsBase)) {}

    const Root::CFilePath& GetIdentifier() const override { return m_fileName; }
    const Root::CFilePath& GetFilename() const { return m_fileName; }
    void SetFilename(const Root::CFilePath& folder) { m_fileName = folder; }
    // A copy: the group's own go on changing.
    std::shared_ptr<IStatistics> GetStatistics() const override;
    int64_t GetTripsCount() const override;
    std::vector<std::shared_ptr<ITrip>> GetTrips() override;

    // Reads "index" unless the index is held; false when the file is there but cannot be read as an index (the
    // index is then empty).
    bool LoadMetadata();
    // Reads "stats": the trip count, and the statistics unless the count is 0. False, logging "Corrupted waylog
    // group stats file: " and the path, when it is missing or cannot be read.
    bool LoadStatistics();
    void Save() override;

    // Adds a closed trip: its statistics merged into the group's, its entry appended to the index; not saved.
    // Null is logged as "Corrupted Trip".
    Group& operator<<(const std::shared_ptr<TripIo>& trip);
    // Removes the trip's entry, sums the statistics of the trips left again and saves.
    void DeleteTrip(const std::shared_ptr<TripIo>& trip) override;
    void UpdateMetadata(const std::shared_ptr<TripIo>& trip) override;

private:
    bool LoadMetadataLocked();
    void SaveLocked();
    // The first entry of the trip's path; null, logging "Unable to find log in this group", when there is none.
    GroupEntry* FindLocked(const std::shared_ptr<TripIo>& trip);

    const Root::CFilePath m_logsBase;
    mutable std::mutex m_mutex;
    std::shared_ptr<Statistics> m_statistics;
    std::vector<GroupEntry> m_index;
    int64_t m_nTripsCount = 0;
    Root::CFilePath m_fileName;
};
}  // namespace Waylog
