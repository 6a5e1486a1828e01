/*
 * Loads one logistics record in steps chained through futures and ends in an immutable-size list
 * of entries inside a CLogisticInfo. ReadLogistic fetches the fixed header, which tells how many
 * entries follow, then reads and decodes these. WithTimeDomains adds the texts, zone and daylight
 * rule that timed entries need, and Build makes the result. An SRead is copied from step to step
 * and carries the request, the flags once known, and the shared services.
 */
#include "MapReader/Source/MapReader/Logistic/LogisticReader.h"

#include "Library/Source/Async/WhenAll.h"
#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/Logistic/LogisticRecord.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/Map/ReadExactly.h"
#include "MapReader/Source/MapReader/MapObjects/NameReaders.h"
#include "MapReader/Source/MapReader/Road/RoadZone.h"

#include <algorithm>
#include <memory>

namespace MapReader::LogisticReader
{
namespace
{
// Graph elements that run against their record give its offset with bit 31 set.
constexpr uint32_t kReversedBit = 0x80000000;

// Captured by value in each continuation, so the steps share no mutable state, and the services
// pointer in it keeps the services alive while reads are pending.
struct SRead
{
    Library::CIso m_iso;
    uint32_t m_nOffset = 0;  // as given: the record's offset, bit 31 for a reversed element
    uint32_t m_nFlags = 0;
    bool m_bHasNames = false;
    MapServicesPtr m_pServices;
    uint8_t m_byKnownZone = 0;
    std::optional<Library::LONGPOSITION> m_at;
};

ILogisticInfo::Ptr Build(const SRead& read, std::vector<CLogisticAttribute> attributes, LogisticTimeDomains texts)
{
    // Offset 0x100 gives Reversed and 0x80000100 gives Along. For record 0 the two are exchanged:
    // 0 gives Along and 0x80000000 gives Reversed.
    const bool along = ((read.m_nOffset & ~kReversedBit) == 0) != ((read.m_nOffset & kReversedBit) != 0);
    const auto direction = along ? LogisticAttribute::Along : LogisticAttribute::Reversed;
    return std::make_shared<CLogisticInfo>(read.m_iso, read.m_nOffset, read.m_nFlags, std::move(attributes), direction,
                                           std::move(texts));
}

Library::CFuture<ILogisticInfo::Ptr> WithTimeDomains(const SRead& read, std::vector<CLogisticAttribute> attributes)
{
    // Each offset is listed once, in order of first use, so entries that share a domain cost one
    // name read; the position in this list later pairs a text with its offset.
    std::vector<int32_t> domains;
    for (const CLogisticAttribute& attribute : attributes)
    {
        if (attribute.HasTimeDomain() &&
            std::find(domains.begin(), domains.end(), attribute.GetTimeDomain()) == domains.end())
            domains.push_back(attribute.GetTimeDomain());
    }
    // Without a name file the info is still built, but its texts are empty, so entries with a time
    // domain do not bind in IsValid.
    if (domains.empty() || !read.m_bHasNames)
        return Library::MakeReadyFuture(Build(read, std::move(attributes), {}));
    const std::shared_ptr<const CMMFMap> map = read.m_pServices->FindMap(read.m_iso);
    if (!map)
        return Library::MakeExceptionalFuture<ILogisticInfo::Ptr>(std::make_exception_ptr(no_map(read.m_iso)));
    return Library::WhenAll(Name::MultiReadGlobalMultilangName(read.m_pServices, read.m_iso, domains, true),
                            RoadZone::Of(*read.m_pServices, read.m_iso, read.m_byKnownZone, read.m_at))
        .Then(
            [read, domains, daylight = map->GetDaylightTime(), attributes = std::move(attributes)](auto answers) mutable
            {
                // The combined answer holds two futures, so the names and the zone are each
                // unpacked with their own GetValue.
                auto [names, zone] = answers.GetValue();
                const std::vector<IName::Ptr> texts = names.GetValue();
                LogisticTimeDomains byDomain{{}, zone.GetValue(), std::move(daylight)};
                // texts[i] belongs to domains[i]. A null name is stored as an empty string, which
                // IsInTime treats as not in time, the same as an offset missing from the map.
                for (size_t i = 0; i < domains.size() && i < texts.size(); ++i)
                    byDomain.texts[domains[i]] = texts[i] ? texts[i]->ToString() : Root::CString();
                return Build(read, std::move(attributes), std::move(byDomain));
            },
            Library::InlineExecutor());
}
}  // namespace

Library::CFuture<ILogisticInfo::Ptr> ReadLogistic(const MapServicesPtr& services, const Library::CIso& iso, int offset,
                                                  uint8_t knownZone, const std::optional<Library::LONGPOSITION>& at)
{
    SRead read{iso, static_cast<uint32_t>(offset), 0, false, services, knownZone, at};
    const std::shared_ptr<const CMMFMap> map = services->FindMap(iso);
    if (!map)
        return Library::MakeExceptionalFuture<ILogisticInfo::Ptr>(std::make_exception_ptr(no_map(iso)));
    std::shared_ptr<Library::CFile> file = map->GetFileHandle(MfpLogisticsFile);
    if (!file)
        return Library::MakeExceptionalFuture<ILogisticInfo::Ptr>(std::make_exception_ptr(no_data_file()));
    // Noted before the reads start, so that WithTimeDomains can skip the name lookup without
    // failing the whole record.
    read.m_bHasNames = map->GetFileHandle(MfpNameFile) != nullptr;
    Library::IExecutor& pool = services->GetReaderPool();
    // Bit 31 is cleared for the file position only; read keeps the full offset for the id and the
    // element direction.
    const uint32_t record = read.m_nOffset & ~kReversedBit;
    return ReadExactly(file, record, kHeaderSize)
        .Then(
            "ReadLogisticHeader",
            [read, record, file, &pool](Library::CFuture<std::vector<uint8_t>> bytes) mutable
            {
                const LogisticHeader header = DecodeLogisticHeader(bytes.GetValue());
                read.m_nFlags = header.m_nFlags;
                // With no entries there is nothing more to read, and the flags alone make up the
                // info.
                if (header.m_nCount == 0)
                    return Library::MakeReadyFuture(Build(read, {}, {}));
                const uint64_t start = uint64_t{record} + kHeaderSize;
                const uint64_t available = file->GetLength() > start ? file->GetLength() - start : 0;
                // Entries take 7 or 11 bytes, so the exact length is unknown before decoding.
                // Three entries ask for 33 bytes, but if 21 remain in the file, 21 are read, which
                // is enough for three short ones. Surplus bytes are ignored, as the decoder stops
                // after count entries.
                const auto size = static_cast<uint32_t>(std::min<uint64_t>(kLongestEntry * header.m_nCount, available));
                return ReadExactly(file, static_cast<uint32_t>(start), size)
                    .Then(
                        "ReadLogisticAttributes",
                        [read, count = header.m_nCount](Library::CFuture<std::vector<uint8_t>> entries)
                        { return WithTimeDomains(read, DecodeLogisticAttributes(entries.GetValue(), count)); },
                        pool);
            },
            pool);
}
}  // namespace MapReader::LogisticReader
