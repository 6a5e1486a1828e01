/*
 * Reads one lane record and works out, for each lane, the direction and vehicle types that apply
 * at the road's local time. GetInfo chains the reads: the length byte, the payload, then the texts
 * of the time periods the record names. The clock is read once, after the texts have arrived, so
 * all lanes are judged by the same moment. The parsed record is shared between the last steps and
 * moved into the result at the end.
 */
#include "MapReader/Source/MapReader/Road/LanesInfo.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapTimes.h"
#include "MapReader/Source/MapReader/Map/ReadExactly.h"
#include "MapReader/Source/MapReader/MapObjects/NameReaders.h"
#include "MapReader/Source/MapReader/Road/Internal/LaneRecord.h"
#include "MapReader/Source/MapReader/Road/RoadTimeWords.h"
#include "PAL/System/CLowTime.h"

#include <map>
#include <set>
#include <vector>

namespace MapReader::LanesInfo
{
namespace
{
constexpr uint16_t kDirectionShift = 1, kDirectionMask = 0x3;
constexpr uint16_t kVehicleShift = 3;
// Wider than a mask from an entry, which has 13 bits and reaches 0x1FFF at most.
constexpr uint16_t kAllVehicles = 0xFFFF;

using TimeDomainTexts = std::map<uint32_t, Root::CString>;

std::set<uint32_t> TimePeriodsOf(const LaneRecord& record)
{
    std::set<uint32_t> periods;
    for (const std::list<CVechDirInfo>& lane : record.entries)
    {
        for (const CVechDirInfo& entry : lane)
            periods.insert(entry.m_dwTimePeriod);
    }
    // The marker for "no period" is not a text offset and must not be looked up in the names file.
    periods.erase(CVechDirInfo::kNoPeriod);
    return periods;
}

// Now at the road's local time: its zone, and the map's daylight saving where the road keeps it; the time of the
// host's clock as it stands without the map, where no text was read.
int64_t LocalNow(const MapServicesPtr& services, const Library::CIso& iso, uint8_t zone)
{
    const uint32_t now = CLowTime::TimeGetCurrentTime();
    const std::shared_ptr<const CMMFMap> map = services->FindMap(iso);
    return map ? RoadTimeWords::LocalTimeInZone(now, zone, map->GetDaylightTime()) : now;
}

// localTime: one time, the road's local time, for every lane of the record.
Lanes Resolve(LaneRecord record, const TimeDomainTexts& texts, int64_t localTime)
{
    const auto holds = [&texts, localTime](uint32_t period)
    {
        // A period whose text was not read does not hold, which leaves the choice to the lane's
        // other entries or its last one.
        const auto text = texts.find(period);
        return text != texts.end() && Detail::InTimePeriod(text->second, localTime);
    };
    CLanesDirections directions;
    directions.Resize(static_cast<uint32_t>(record.entries.size()));
    for (uint32_t lane = 0; lane < record.entries.size(); ++lane)
    {
        if (record.entries[lane].empty())
        {
            // An empty list comes from a lane word with bit 31 set: direction 0, with no vehicle
            // type excluded.
            directions.Set(lane, 0, kAllVehicles);
            continue;
        }
        const uint32_t chosen = Detail::GetDirectionForVehicle(record.entries[lane], holds);
        directions.Set(lane, static_cast<uint8_t>(chosen & 0xFFFF), static_cast<uint16_t>(chosen >> 16));
    }
    return Lanes(std::move(directions), std::move(record.connectivity));
}

// The texts of the record's time periods, by period; none to read without periods or without a names file, where
// no period holds.
Library::CFuture<TimeDomainTexts> ReadTexts(const MapServicesPtr& services, const Library::CIso& iso,
                                            const LaneRecord& record)
{
    const std::set<uint32_t> periods = TimePeriodsOf(record);
    const std::shared_ptr<const CMMFMap> map = periods.empty() ? nullptr : services->FindMap(iso);
    if (!map || !map->GetFileHandle(MfpNameFile))
        return Library::MakeReadyFuture(TimeDomainTexts());
    // Names are matched to these offsets by index, so the order must stay as requested. The set
    // has already removed duplicates, so a text shared by several lanes is asked for once.
    const std::vector<int32_t> offsets(periods.begin(), periods.end());
    return Name::MultiReadGlobalMultilangName(services, iso, offsets, /*wide=*/true)
        .Then(
            [offsets](Library::CFuture<std::vector<IName::Ptr>> read)
            {
                const std::vector<IName::Ptr> names = read.GetValue();
                TimeDomainTexts texts;
                // A shorter answer leaves periods without a text, and a null name gives an empty
                // one; neither kind of period will hold.
                for (size_t i = 0; i < offsets.size() && i < names.size(); ++i)
                    texts[static_cast<uint32_t>(offsets[i])] = names[i] ? names[i]->ToString() : Root::CString();
                return texts;
            },
            Library::InlineExecutor());
}
}  // namespace

Library::CFuture<Lanes> GetInfo(const MapServicesPtr& services, const Library::CIso& iso,
                                std::shared_ptr<Library::CFile> file, int offset, uint8_t zone)
{
    if (!file || offset < 0)
        return Library::MakeExceptionalFuture<Lanes>(std::make_exception_ptr(Library::CFile::read_error()));
    Library::IExecutor& pool = services->GetReaderPool();
    const auto start = static_cast<uint32_t>(offset);
    // The first byte gives L, so the payload needs a second read that starts one byte on. The
    // offset is at most 2147483647, so start + 1 cannot wrap.
    return ReadExactly(file, start, 1)
        .Then(
            "Lane record",
            [file, start](Library::CFuture<std::vector<uint8_t>> length)
            { return ReadExactly(file, start + 1, length.GetValue()[0]); },
            pool)
        .Then(
            "Lane record payload",
            [services, iso, zone](Library::CFuture<std::vector<uint8_t>> payload)
            {
                const std::vector<uint8_t> bytes = payload.GetValue();
                // Shared because the continuation below needs the record after this function has
                // returned.
                auto record = std::make_shared<LaneRecord>(ParseLaneRecord(iso, bytes.data(), bytes.size()));
                return ReadTexts(services, iso, *record)
                    .Then([record, services, iso, zone](Library::CFuture<TimeDomainTexts> texts)
                          { return Resolve(std::move(*record), texts.GetValue(), LocalNow(services, iso, zone)); },
                          Library::InlineExecutor());
            },
            pool);
}

namespace Detail
{
uint32_t GetDirectionForVehicle(const std::list<CVechDirInfo>& entries, const PeriodHolds& holds)
{
    const CVechDirInfo* chosen = nullptr;
    bool matched = false;
    for (const CVechDirInfo& entry : entries)
    {
        // The last entry in its period wins; until one matches, each entry replaces the one
        // before. With A without a period, B in its period and C out of its period, A is chosen,
        // then B, and C is passed over.
        const bool inPeriod = entry.m_dwTimePeriod != CVechDirInfo::kNoPeriod && holds(entry.m_dwTimePeriod);
        if (inPeriod || !matched)
            chosen = &entry;
        matched = matched || inPeriod;
    }
    if (chosen == nullptr)
        return 0;
    // The word 0x001D gives direction 2 and mask 3, packed as 0x00030002.
    const uint32_t direction = (chosen->m_wEntry >> kDirectionShift) & kDirectionMask;
    const uint32_t vehicles = chosen->m_wEntry >> kVehicleShift;
    return direction | (vehicles << 16);
}

bool InTimePeriod(const Root::CString& timeDomain, int64_t localTime)
{
    return !timeDomain.IsEmpty() && CMMFMapTimes::IsInTimeIntervalAtLocalTime(timeDomain, localTime);
}
}  // namespace Detail
}  // namespace MapReader::LanesInfo
