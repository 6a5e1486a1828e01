#include "Waylog/Source/Waylog/TripStorage.h"

#include "Waylog/Source/Trip/TripIo.h"
#include "Waylog/Source/TripBinary/TripBinaryReader.h"

#include "Library/Source/File/CFile.h"
#include "Library/Source/Time/Datetime.h"
#include "Library/Source/Time/Unix.h"
#include "Root/Source/Json/JSONObject.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <optional>
#include <string>

namespace Waylog
{
namespace
{
constexpr int64_t kGroupSize = 30;
constexpr int kNamesADay = 100;

std::string DayText(const Library::Timestamp::Datetime_t& date)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04u%02u%02u", date.year % 10000, date.month % 100, date.day % 100);
    return text;
}

// The metadata of a trip file when it is a JSON object: a cut one would make the index unreadable.
std::optional<Root::CString> StoredMetadata(const Root::CFilePath& trip)
{
    std::optional<Root::CString> metadata = TripBinaryReader(trip).LoadMetadata();
    Root::JSONObject object;
    if (!metadata || metadata->GetBuffer()[0] != '{' || !object.Load(metadata->GetBuffer(), metadata->GetBufferSize()))
        return std::nullopt;
    return metadata;
}

// A trip file cut short (a disk that filled up, a copy that stopped) stored again with the fixes it still holds whole
// and the statistics, ends and preview made from them; none when it holds no fix or is no trip file. The addresses
// of its ends and the application's text were in the part that is gone.
std::optional<Root::CString> RepairedMetadata(const Root::CFilePath& path)
{
    if (!TripBinaryReader(path).ReturnToRecording())
        return std::nullopt;
    auto trip = std::make_shared<TripIo>();
    trip->SetFilename(path);
    const std::optional<BinaryFrame> last = trip->Recover();
    if (!last || !trip->Append(*last) || !trip->Close())
        return std::nullopt;
    MORVA_LOG(Warn) << "Waylog trip file cut short, kept with the " << trip->GetGeometry().size()
                    << " fixes it holds: " << path.GetBuffer();
    return trip->GetRawMetadata();
}

// A group ranks by the finish of its last trip; one without statistics as the oldest.
int64_t FinishOf(const Group& group)
{
    const std::shared_ptr<IStatistics> statistics = group.GetStatistics();
    return statistics ? int64_t{statistics->GetFinishTime().Get()} : INT64_MIN;
}

// Every trip the group lists has its file, a whole trip file: one cut, emptied or overwritten is not as listed.
bool ListsWholeTrips(Group& group)
{
    const std::vector<std::shared_ptr<ITrip>> trips = group.GetTrips();
    return std::all_of(trips.begin(), trips.end(),
                       [](const std::shared_ptr<ITrip>& trip)
                       { return StoredMetadata(trip->GetIdentifier()).has_value(); });
}
}  // namespace

Root::CFilePath TripStorage::BuildGroupFilename(const Library::Timestamp::Unix_t& firstStart) const
{
    Library::CFile::CreateDirectory(m_folder);
    const std::string day = DayText(static_cast<Library::Timestamp::Datetime_t>(firstStart));
    for (int i = 0; i < kNamesADay; ++i)
    {
        const std::string name = i == 0 ? day : day + "_" + std::to_string(i);
        const Root::CFilePath path = m_folder / name.c_str();
        if (!Library::CFile::Exists(path))
        {
            Library::CFile::CreateDirectory(path);
            return path;
        }
    }
    MORVA_LOG(Error) << "No free name for a new trip group of " << day << " in " << m_folder.GetBuffer();
    return {};
}

Root::CFilePath TripStorage::BuildTripFilename(const Group& group, TripIo& trip)
{
    const Library::Timestamp::Datetime_t start =
        static_cast<Library::Timestamp::Datetime_t>(trip.GetStatistics()->GetStartTime());
    char time[32];
    std::snprintf(time, sizeof time, "%s-%02u%02u%02u", DayText(start).c_str(), start.hour % 100, start.minute % 100,
                  start.second % 100);
    for (int i = 0; i < kNamesADay; ++i)
    {
        const std::string name = std::string(time) + (i == 0 ? "" : "_" + std::to_string(i)) + ".log";
        const Root::CFilePath path = group.GetFilename() / name.c_str();
        if (!Library::CFile::Exists(path))
            return path;
    }
    MORVA_LOG(Error) << "No free name for a trip started at " << time << " in " << group.GetFilename().GetBuffer();
    return {};
}

std::shared_ptr<Group> TripStorage::GetLatestGroup(const Library::Timestamp::Unix_t& tripStart)
{
    GetGroups();
    std::shared_ptr<Group> latest;
    int64_t latestFinish = INT64_MIN;
    for (const std::shared_ptr<Group>& group : m_groups)
    {
        if (group->GetTripsCount() >= kGroupSize)
            continue;
        const int64_t finish = FinishOf(*group);
        if (!latest || finish > latestFinish)
        {
            latest = group;
            latestFinish = finish;
        }
    }
    if (latest)
        return latest;
    const Root::CFilePath folder = BuildGroupFilename(tripStart);
    if (folder.IsEmpty())
        return nullptr;
    auto group = std::make_shared<Group>(m_folder);
    group->SetFilename(folder);
    m_groups.push_back(group);
    return group;
}

std::vector<std::shared_ptr<IGroup>> TripStorage::GetGroups()
{
    if (m_groups.empty())
    {
        std::vector<Root::CFilePath> folders;
        Library::CFile::GetDirectoriesInDirectory(m_folder, folders, /*recursive=*/false, /*withOverrides=*/false);
        // By name, which is by the day their first trip started.
        std::sort(folders.begin(), folders.end(),
                  [](const Root::CFilePath& a, const Root::CFilePath& b) { return a < b; });
        for (const Root::CFilePath& folder : folders)
        {
            if (std::shared_ptr<Group> group = LoadGroup(folder))
                m_groups.push_back(std::move(group));
        }
    }
    return {m_groups.begin(), m_groups.end()};
}

std::shared_ptr<Statistics> TripStorage::GetStatistics(const std::vector<std::shared_ptr<TripIo>>& unstored)
{
    auto total = std::make_shared<Statistics>();
    for (const std::shared_ptr<IGroup>& group : GetGroups())
        *total << group->GetStatistics();
    for (const std::shared_ptr<TripIo>& trip : unstored)
    {
        if (trip)
            *total << trip->GetStatistics();
    }
    return total;
}

// A group is taken as stored when its statistics and index read, the count of the one, the entries of the other and
// the trip files of the folder agree, and each trip file reads; anything else is what a crash between two writes, a
// full disk or a damaged file leaves.
std::shared_ptr<Group> TripStorage::LoadGroup(const Root::CFilePath& folder) const
{
    std::vector<Root::CFilePath> trips;
    Library::CFile::GetFilesInDirectory(folder, trips, ".log", /*recursive=*/false, /*withOverrides=*/false);
    const bool indexed = Library::CFile::Exists(folder / "index");
    if (trips.empty() && !indexed)
        return nullptr;
    auto group = std::make_shared<Group>(m_folder);
    group->SetFilename(folder);
    if (indexed && group->LoadStatistics())
    {
        const int64_t counted = group->GetTripsCount();
        if (group->LoadMetadata() && group->GetTripsCount() == counted &&
            counted == static_cast<int64_t>(trips.size()) && ListsWholeTrips(*group))
            return group;
    }
    MORVA_LOG(Warn) << "Waylog group made again from its trips: " << folder.GetBuffer();
    return RebuildGroup(folder, trips);
}

std::shared_ptr<Group> TripStorage::RebuildGroup(const Root::CFilePath& folder,
                                                 const std::vector<Root::CFilePath>& trips) const
{
    std::vector<Root::CFilePath> sorted = trips;
    std::sort(sorted.begin(), sorted.end(), [](const Root::CFilePath& a, const Root::CFilePath& b) { return a < b; });
    // Its folder set only once the trips are in: an index found there is not read into it.
    auto group = std::make_shared<Group>(m_folder);
    for (const Root::CFilePath& path : sorted)
    {
        std::optional<Root::CString> metadata = StoredMetadata(path);
        if (!metadata)
            metadata = RepairedMetadata(path);
        if (!metadata)
            continue;
        auto trip = std::make_shared<TripIo>();
        trip->SetFilename(path);
        trip->SetRawMetadata(*metadata);
        *group << trip;
    }
    group->SetFilename(folder);
    group->Save();
    return group;
}
}  // namespace Waylog
