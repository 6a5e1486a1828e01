#pragma once

#include "Waylog/Source/Group/Group.h"
#include "Waylog/Source/Statistics/Statistics.h"

#include "Library/Source/Time/Unix.h"
#include "Root/Source/String/CFilePath.h"

#include <memory>
#include <vector>

namespace Waylog
{
class TripIo;

// Where the trip log keeps its files, below the waylog folder:
//
//   current                              the trip being recorded
//   YYYYMMDD, YYYYMMDD_1 ... YYYYMMDD_99 a group, named after the UTC day its first trip started
//   group/index, group/stats             the group's trips and statistics (Group.h)
//   group/YYYYMMDD-HHMMSS[_N].log        a closed trip, named after its UTC start
//
// and the cache of its groups, read from the folder on the first call that finds any. A group whose index or
// statistics cannot be read, that does not list the trip files it holds (a crash between two writes, a full disk), or
// that lists a trip whose file does not read as one (cut, emptied, overwritten), is made again from the metadata of
// its trip files that read, and saved; a trip file cut short is stored again with the fixes it holds. Not locked: the
// trip log calls it under its own lock.
class TripStorage
{
public:
    explicit TripStorage(Root::CFilePath folder) : m_folder(std::move(folder)) {}

    const Root::CFilePath& GetLogsBasePath() const { return m_folder; }
    Root::CFilePath GetIntermediateLogPath() const { return m_folder / "current"; }
    // Makes the folder of a new group after the UTC day its first trip started and gives its path (a trip belongs to
    // the day it starts, not to the one it was stored on); empty, making nothing, when all 100 names of the day are
    // taken.
    Root::CFilePath BuildGroupFilename(const Library::Timestamp::Unix_t& firstStart) const;
    // The closed trip's path in the group, after its UTC start ("20240501-093005.log"); another trip stored there that
    // started in the same second keeps its file, this one gets the first free suffix ("20240501-093005_1.log").
    // Empty when all 100 names are taken.
    static Root::CFilePath BuildTripFilename(const Group& group, TripIo& trip);
    // The group with fewer than 30 trips whose last trip finished last (the first listed on a tie; a group without
    // statistics counts as the oldest), else a new one for the trip that starts then; null when no new group can be
    // named.
    std::shared_ptr<Group> GetLatestGroup(const Library::Timestamp::Unix_t& tripStart);
    std::vector<std::shared_ptr<IGroup>> GetGroups();
    // Every group's statistics summed, with the trips given (those not stored yet).
    std::shared_ptr<Statistics> GetStatistics(const std::vector<std::shared_ptr<TripIo>>& unstored);

private:
    // The group of the folder as it is stored, or made again from its trip files.
    std::shared_ptr<Group> LoadGroup(const Root::CFilePath& folder) const;
    std::shared_ptr<Group> RebuildGroup(const Root::CFilePath& folder, const std::vector<Root::CFilePath>& trips) const;

    const Root::CFilePath m_folder;
    std::vector<std::shared_ptr<Group>> m_groups;
};
}  // namespace Waylog
