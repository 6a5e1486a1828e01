/*
 * Keeps a group's trip list, trip count and summed statistics in memory under one mutex and moves
 * them to and from two JSON files in the group's folder. GetTrips, adding and deleting read the
 * list first if none is held, while UpdateMetadata works on what is already there. Adding a trip
 * changes memory only and needs a later Save; deleting one sums the statistics again and saves at
 * once. The methods ending in Locked expect the caller to hold the mutex, which cannot be taken
 * twice by one thread.
 */
#include "Waylog/Source/Group/Group.h"

#include "Waylog/Source/Trip/TripIo.h"

#include "Library/Source/File/CFile.h"
#include "Root/Source/Json/JSONObject.h"
#include "Root/Source/Log/Log.h"

#include <exception>

namespace Waylog
{
namespace
{
Root::CString ReadText(const Root::CFilePath& path)
{
    const std::vector<uint8_t> bytes = Library::CFile::GetFileContents(path);
    return Root::CString(std::string(bytes.begin(), bytes.end()));
}

// The file written whole under its name, or left as it was.
bool WriteWhole(const Root::CFilePath& path, const Root::CString& text)
{
    // The new text goes to a name beside the target, "index" to "index.saving", so the target
    // itself is touched only by the replacing step.
    const Root::CFilePath pending(path + ".saving");
    const std::vector<uint8_t> bytes(text.GetBuffer(), text.GetBuffer() + text.GetBufferSize());
    if (Library::CFile::PutFileContents(pending, bytes) && Library::CFile::Replace(pending, path))
        return true;
    // Whichever of the two steps failed, no partly written file is left behind.
    Library::CFile::Remove(pending);
    MORVA_LOG(Error) << "Unable to save waylog group file " << path.GetBuffer();
    return false;
}

// The sum of the trips' own statistics, as their metadata in the index holds them; null for no trip. An entry whose
// metadata holds none adds nothing.
std::shared_ptr<Statistics> SumOf(const std::vector<GroupEntry>& entries)
{
    if (entries.empty())
        return nullptr;
    auto sum = std::make_shared<Statistics>();
    for (const GroupEntry& entry : entries)
    {
        Root::JSONObject metadata;
        // A fresh object for each trip: FromJson adds to the sets it finds, so a reused one would
        // carry modes and countries from trip to trip.
        auto trip = std::make_shared<Statistics>();
        try
        {
            if (metadata.Load(entry.metadata.GetBuffer(), entry.metadata.GetBufferSize()) && trip->FromJson(metadata))
                *sum << std::shared_ptr<IStatistics>(trip);
        }
        catch (const std::exception& error)
        {
            // FromJson throws for a country text that is no code. Caught inside the loop, it costs
            // the sum this one trip and not those after it.
            MORVA_LOG(Error) << "Waylog trip of unreadable statistics: " << entry.path.GetBuffer() << ": "
                             << error.what();
        }
    }
    return sum;
}
}  // namespace

std::shared_ptr<IStatistics> Group::GetStatistics() const
{
    const std::lock_guard lock(m_mutex);
    return m_statistics ? std::make_shared<Statistics>(*m_statistics) : nullptr;
}

int64_t Group::GetTripsCount() const
{
    const std::lock_guard lock(m_mutex);
    // This is the "count" of the stats file or the size of the list, whichever was set last;
    // asking for it does not read the index.
    return m_nTripsCount;
}

std::vector<std::shared_ptr<ITrip>> Group::GetTrips()
{
    const std::lock_guard lock(m_mutex);
    // The result is not needed: after an unreadable index the list is empty, and so is the answer.
    LoadMetadataLocked();
    std::vector<std::shared_ptr<ITrip>> trips;
    trips.reserve(m_index.size());
    for (const GroupEntry& entry : m_index)
    {
        auto trip = std::make_shared<TripIo>();
        // shared_from_this needs the group to be owned by a shared_ptr; on any other group it
        // throws.
        trip->SetParentGroup(shared_from_this());
        trip->SetFilename(entry.path);
        trip->SetRawMetadata(entry.metadata);
        trips.push_back(std::move(trip));
    }
    return trips;
}

bool Group::LoadMetadata()
{
    const std::lock_guard lock(m_mutex);
    return LoadMetadataLocked();
}

bool Group::LoadMetadataLocked()
{
    // An empty list counts as not yet read, so a group without trips looks at its file again on
    // each call.
    if (!m_index.empty())
        return true;
    const Root::CString text = ReadText(m_fileName / "index");
    // No text means no index has been written yet, which is no error; the trip count stays as it
    // was.
    if (text.IsEmpty())
        return true;
    std::optional<std::vector<GroupEntry>> entries = ReadGroupIndex(text, m_logsBase);
    if (!entries)
    {
        MORVA_LOG(Error) << "Corrupted waylog group index file: " << (m_fileName / "index").GetBuffer();
        // The count follows the list, which stays empty.
        m_nTripsCount = 0;
        return false;
    }
    m_index = std::move(*entries);
    m_nTripsCount = static_cast<int64_t>(m_index.size());
    return true;
}

bool Group::LoadStatistics()
{
    const Root::CFilePath path = m_fileName / "stats";
    const Root::CString text = ReadText(path);
    Root::JSONObject stats;
    const std::lock_guard lock(m_mutex);
    bool ok = false;
    // ok stays false both when the text is no JSON and when "count" is no integer, so the one
    // check below covers both.
    const int count = stats.Load(text.GetBuffer(), text.GetBufferSize()) ? stats["count"].GetValueAsInt(&ok) : 0;
    if (!ok)
    {
        MORVA_LOG(Error) << "Corrupted waylog group stats file: " << path.GetBuffer();
        return false;
    }
    m_nTripsCount = count;
    // The file of a group without trips holds the count alone, and FromJson would reject it for
    // its missing keys.
    if (count == 0)
        return true;
    // Filled aside and taken over only when complete, so a failure leaves the statistics held
    // before; the count read above stays either way.
    auto statistics = std::make_shared<Statistics>();
    try
    {
        if (!statistics->FromJson(stats))
            return false;
    }
    catch (const std::exception& error)
    {
        MORVA_LOG(Error) << "Corrupted waylog group stats file: " << path.GetBuffer() << ": " << error.what();
        return false;
    }
    m_statistics = std::move(statistics);
    return true;
}

void Group::Save()
{
    const std::lock_guard lock(m_mutex);
    SaveLocked();
}

void Group::SaveLocked()
{
    Root::JSONObject stats;
    if (m_statistics)
        m_statistics->ToJson(stats);
    else  // every trip deleted, the user's own doing: nothing to warn of
        MORVA_LOG(Debug) << "Waylog CGroup empty!";
    stats["count"] = static_cast<int>(m_index.size());
    // Without statistics the object built above is not used: the fixed text goes out, which
    // LoadStatistics takes for a group without trips.
    const Root::CString statsText = m_statistics ? stats.ToCString() : Root::CString("{\"count\":0}");
    // The index first: "stats" counts what it lists only once both are written.
    if (WriteWhole(m_fileName / "index", WriteGroupIndex(m_index, m_logsBase)))
        WriteWhole(m_fileName / "stats", statsText);
}

Group& Group::operator<<(const std::shared_ptr<TripIo>& trip)
{
    if (!trip)
    {
        MORVA_LOG(Warn) << "Corrupted Trip";
        return *this;
    }
    // Asked for before the lock is taken, so the group is not held while the trip works out its
    // statistics.
    const std::shared_ptr<IStatistics> tripStatistics = trip->GetStatistics();
    const std::lock_guard lock(m_mutex);
    if (!m_statistics)
        m_statistics = std::make_shared<Statistics>();
    trip->SetParentGroup(shared_from_this());
    *m_statistics << tripStatistics;
    // Must come before the new entry is appended: a list with one entry counts as read, and the
    // trips already in the file would then never be loaded.
    LoadMetadataLocked();
    m_index.push_back({trip->GetFilename(), trip->GetRawMetadata()});
    m_nTripsCount = static_cast<int64_t>(m_index.size());
    return *this;
}

// The group's statistics summed again over the trips that stay: they count the deleted trip no more.
void Group::DeleteTrip(const std::shared_ptr<TripIo>& trip)
{
    const std::lock_guard lock(m_mutex);
    LoadMetadataLocked();
    GroupEntry* entry = FindLocked(trip);
    if (entry == nullptr)
        return;
    // FindLocked returns a pointer into the vector's storage, so the difference is the position: 2
    // for the third entry. The pointer is no longer usable after the erase.
    m_index.erase(m_index.begin() + (entry - m_index.data()));
    m_nTripsCount = static_cast<int64_t>(m_index.size());
    // An earliest start, a latest finish and a union of sets cannot be undone by subtraction, so
    // the sum is made afresh.
    m_statistics = SumOf(m_index);
    SaveLocked();
}

void Group::UpdateMetadata(const std::shared_ptr<TripIo>& trip)
{
    const std::lock_guard lock(m_mutex);
    // Changes the entry in memory only: nothing is saved, and the group's summed statistics stay
    // as they are.
    if (GroupEntry* entry = FindLocked(trip))
        entry->metadata = trip->GetRawMetadata();
}

GroupEntry* Group::FindLocked(const std::shared_ptr<TripIo>& trip)
{
    for (GroupEntry& entry : m_index)
    {
        // The string_view makes this compare characters and not addresses. A null trip matches no
        // entry and ends in the log line below.
        if (trip && entry.path.GetBuffer() == std::string_view(trip->GetFilename().GetBuffer()))
            return &entry;
    }
    MORVA_LOG(Error) << "Unable to find log in this group";
    return nullptr;
}
}  // namespace Waylog
