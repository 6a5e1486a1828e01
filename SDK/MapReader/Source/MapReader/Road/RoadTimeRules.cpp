/*
 * Works out which directions and speeds hold on a road at a given time, from the packed words in
 * its side data. Both paths take the filled words, read the condition text of each and keep the
 * entries whose text holds at the road's local time. GetRoadDirection then uses the first
 * direction left, or the static one if there is none. The local time comes from the road's zone
 * byte for directions, but from the caller's offset and daylight flag for speeds. A time of 0
 * switches the evaluation off for directions, not for speeds.
 */
#include "Library/Source/Async/WhenAll.h"
#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapReader/Source/MapReader/Map/MapChunkHeader.h"
#include "MapReader/Source/MapReader/MapObjects/NameReaders.h"
#include "MapReader/Source/MapReader/MapObjects/NamesElement.h"
#include "MapReader/Source/MapReader/MapReadErrors.h"
#include "MapReader/Source/MapReader/Road/Road.h"
#include "MapReader/Source/MapReader/Road/RoadTimeWords.h"
#include "MapReader/Source/MapReader/Road/RoadZone.h"

#include <algorithm>

namespace MapReader
{
namespace
{
constexpr int kTimeDependentDirectionsFeature = 1;

// time 0 takes every entry; any other is evaluated at localTime, the road's own local time.
std::vector<DirInTime> ApplicableDirections(const CMMFMap& map, const std::vector<uint32_t>& words, uint32_t time,
                                            int64_t localTime)
{
    std::vector<DirInTime> entries;
    // Entries keep the order of the words, which matters because GetRoadDirection takes the first
    // one.
    for (const uint32_t word : words)
    {
        Root::CString text;
        if (!CNamesElement::GetNameFromFileStartOffset(RoadTimeWords::DirectionTextOffset(word), MfpNameFile, text,
                                                       &map)
                 .IsSuccess())
            throw Library::CFile::read_error();
        // An entry with an empty text is dropped even at time 0; the time test comes second and is
        // skipped for 0.
        if (!text.IsEmpty() && (time == 0 || CMMFMapTimes::IsInTimeIntervalAtLocalTime(text, localTime)))
            entries.push_back({RoadTimeWords::DirectionCode(word), std::move(text)});
    }
    return entries;
}

// names[i] and speeds[i] must stem from the same word; the loop ends with the shorter list.
std::vector<ConditionSpeed> ApplicableSpeeds(const std::vector<IName::Ptr>& names,
                                             const std::vector<Library::SpeedT<double>>& speeds, int64_t localTime)
{
    std::vector<ConditionSpeed> result;
    for (size_t i = 0; i < names.size() && i < speeds.size(); ++i)
    {
        // A speed whose condition text is missing or empty is left out, not treated as valid at
        // all times.
        if (!names[i] || names[i]->ToString().IsEmpty())
            continue;
        CMMFMapTimes condition;
        condition.ParseDayLightInterval(names[i]->ToString());
        if (condition.IsInTimeIntervalAtLocalTime(localTime))
            result.push_back({RoadTimeWords::ConditionOf(condition.GetFuzzyDomain()), speeds[i]});
    }
    // Ordered by condition for the caller; the stable sort keeps entries of equal condition in
    // their stored order.
    std::stable_sort(result.begin(), result.end(),
                     [](const ConditionSpeed& a, const ConditionSpeed& b) { return a.m_eCondition < b.m_eCondition; });
    return result;
}
}  // namespace

// Elements whose type is not a road element get NoDirection, whatever their direction attribute
// says.
ERoadDirection CRoad::StaticDirection() const
{
    return TElementType::IsRoadElement(m_elementType) ? GetDirectionOfTraffic() : NoDirection;
}

Library::CFuture<uint8_t> CRoad::Zone() const
{
    return RoadZone::Of(*m_pServices, m_iso, m_byTimeZone, FirstPoint());
}

// Empty geometry gives nullopt, because front() on an empty container is undefined.
std::optional<Library::LONGPOSITION> CRoad::FirstPoint() const
{
    return m_pGeometry->empty() ? std::nullopt : std::optional<Library::LONGPOSITION>(m_pGeometry->front());
}

Library::CFuture<std::vector<DirInTime>> CRoad::GetDirectionInTime(uint32_t time) const
{
    // A copy of the words, which the continuation captures together with the map and the time. It
    // does not use this, so the road need not outlive the read.
    const std::vector<uint32_t> words =
        RoadTimeWords::Filled(m_offsets, RoadFerryOffsets::FirstDirectionInTime, RoadFerryOffsets::LastDirectionInTime);
    std::shared_ptr<const CMMFMap> map = m_pServices->FindMap(m_iso);
    // Each of these cases means no timed direction and gives an empty list. A missing map is no
    // error here, whereas GetSpeedRestrictionInTime reports no_map for it.
    if (m_attributes.GetAttribute(DirectionTrafficInTime) == 0 || words.empty() || !map || !map->GetMapFileInfo())
        return Library::MakeReadyFuture(std::vector<DirInTime>());
    // Turns an exception thrown while the reads are being started into a failed future, so callers
    // meet errors in one place.
    try
    {
        // In the road's zone, as the conditional speeds, whatever the host's.
        Library::CFuture<uint8_t> zone = time == 0 ? Library::MakeReadyFuture(m_byTimeZone) : Zone();
        return Library::WhenAll(std::move(zone), map->GetMapFileInfo()->GetLvlHeader(2))
            .Then(
                [map, words, time](auto answers)
                {
                    auto [zone, header] = answers.GetValue();
                    const ChunkHeader<MapVersion::v90x::LEVEL2> level(header.GetValue()->header.m_chunkHeader);
                    // A map whose level-2 header lacks the feature yields no entries, even if the
                    // road has filled words.
                    if (!level.HasFeature(kTimeDependentDirectionsFeature))
                        return std::vector<DirInTime>();
                    return ApplicableDirections(
                        *map, words, time,
                        RoadTimeWords::LocalTimeInZone(time, zone.GetValue(), map->GetDaylightTime()));
                },
                Library::InlineExecutor());
    }
    catch (...)
    {
        return Library::MakeExceptionalFuture<std::vector<DirInTime>>(std::current_exception());
    }
}

Library::CFuture<ERoadDirection> CRoad::GetRoadDirection(std::chrono::seconds time) const
{
    const ERoadDirection fallback = StaticDirection();
    // Time 0 asks for no particular moment, and geometry of fewer than two points has no course to
    // drive along or against; both get the static direction.
    if (time.count() == 0 || m_attributes.GetAttribute(DirectionTrafficInTime) == 0 || m_pGeometry->size() < 2)
        return Library::MakeReadyFuture(fallback);
    return GetDirectionInTime(static_cast<uint32_t>(time.count()))
        .Then(
            [fallback](Library::CFuture<std::vector<DirInTime>> entries)
            {
                const std::vector<DirInTime> applicable = entries.GetValue();
                // The first applicable word decides. If words with codes 2 and 3 both hold, the
                // result is AgainstGeometry from code 2.
                return applicable.empty() ? fallback : RoadTimeWords::DirectionOfCode(applicable.front().m_nDirection);
            },
            Library::InlineExecutor());
}

Library::CFuture<std::vector<ConditionSpeed>> CRoad::GetSpeedRestrictionInTime(uint32_t time, bool useDst,
                                                                               double offsetMinutes) const
{
    const std::shared_ptr<const CMMFMap> map = m_pServices->FindMap(m_iso);
    if (!map)
        return Library::MakeExceptionalFuture<std::vector<ConditionSpeed>>(std::make_exception_ptr(no_map(m_iso)));
    const std::vector<uint32_t> words = RoadTimeWords::Filled(m_offsets, RoadFerryOffsets::FirstSpeedRestriction,
                                                              RoadFerryOffsets::LastSpeedRestriction);
    if (words.empty())
        return Library::MakeReadyFuture(std::vector<ConditionSpeed>());
    std::vector<int32_t> textOffsets;
    std::vector<Library::SpeedT<double>> speeds;
    // Both lists grow in the same step, so index i stands for the same word in each;
    // ApplicableSpeeds pairs them by it.
    for (const uint32_t word : words)
    {
        textOffsets.push_back(RoadTimeWords::SpeedTextOffset(word));
        speeds.push_back(RoadTimeWords::Speed(word));
    }
    // Computed before the read starts, so the continuation carries a plain number and needs
    // neither the map nor the road.
    const int64_t localTime = RoadTimeWords::LocalTime(time, useDst, offsetMinutes, map->GetDaylightTime());
    // The texts are parsed on the reader pool here, not inline on the thread that completes the
    // read as in the direction path.
    return Name::MultiReadGlobalMultilangName(m_pServices, m_iso, textOffsets, true)
        .Then(
            "SpeedRestrictionInTime",
            [speeds = std::move(speeds), localTime](Library::CFuture<std::vector<IName::Ptr>> names)
            { return ApplicableSpeeds(names.GetValue(), speeds, localTime); },
            m_pServices->GetReaderPool());
}
}  // namespace MapReader
