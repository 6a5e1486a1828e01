/*
 * Reads a POI's detail record in a chain of asynchronous steps: the count byte, then the block of
 * entries, then the text of each entry. ReadPoiDetail finds the map and its file and runs the
 * first two steps; ReadEntries decodes the block, starts one ReadEntry per entry and joins the
 * results into a CPoiDetail. Failures travel through the futures, so an exception thrown in one
 * step reaches whoever takes the final value.
 */
#include "MapReader/Source/MapReader/Poi/PoiDetailReader.h"

#include "Library/Source/Async/WhenAll.h"
#include "Library/Source/File/CFile.h"
#include "Library/Source/File/IStream.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/Map/ReadExactly.h"
#include "MapReader/Source/MapReader/MapObjects/NameReaders.h"
#include "MapReader/Source/MapReader/MapReadErrors.h"
#include "Root/Source/Log/Log.h"
#include "Root/Source/String/CStringConversion.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace MapReader
{
namespace
{
// One attribute byte and a four-byte value.
constexpr uint32_t kEntrySize = 5;

// Carries the attribute along with its text, so that the join can file each text without going
// back to the record.
struct TEntry
{
    EPoiAttribute attribute;
    Root::CString text;
};

Library::CFuture<TEntry> ReadEntry(const MapServicesPtr& services, const Library::CIso& iso, EPoiAttribute attribute,
                                   int32_t value, int32_t multilangTableOffset, bool deprecated)
{
    // The value is the content itself here, so no map is needed and the future is ready at once.
    if (attribute == EPoiAttribute::SubType)
        return Library::MakeReadyFuture(TEntry{attribute, Root::CStringConversion::ToString<int>(value)});
    Library::CFuture<IName::Ptr> name = deprecated ? ReadDeprecatedPoiName(services, iso, value)
                                                   : Name::ReadPoiName(services, iso, multilangTableOffset, value);
    return name.Then(
        nullptr,
        [attribute](Library::CFuture<IName::Ptr> read) {
            // GetValue passes on the failure of a name read, which then becomes the failure of
            // this entry.
            return TEntry{attribute, read.GetValue()->ToString()};
        },
        services->GetReaderPool());
}

// Starts every text read of the entries before any is awaited, then joins them in entry order.
Library::CFuture<CPoiDetail> ReadEntries(const MapServicesPtr& services, const Library::CIso& iso,
                                         const std::vector<uint8_t>& bytes, int32_t multilangTableOffset,
                                         bool deprecated)
{
    std::vector<Library::CFuture<TEntry>> entries;
    entries.reserve(bytes.size() / kEntrySize);
    Library::IStream<unsigned char> stream(bytes.data(), bytes.size());
    while (stream.GetRemaining() >= kEntrySize)
    {
        const auto attribute = static_cast<EPoiAttribute>(stream.Read<uint8_t>());
        const auto value = stream.Read<int32_t>();
        // Asked again for each entry because the map can be unloaded between the steps. Without
        // the skip, the missing map would fail this entry's read and with it the whole detail.
        // SubType is exempt, as it reads no name.
        if (deprecated && attribute != EPoiAttribute::SubType && !services->FindMap(iso))
        {
            // The map went away while the record was read: the detail goes on without this text.
            MORVA_LOG(Warn) << "POI Detail reader: no map " << iso;
            continue;
        }
        entries.push_back(ReadEntry(services, iso, attribute, value, multilangTableOffset, deprecated));
    }
    return Library::WhenAll(entries.begin(), entries.end())
        .Then(
            [](Library::CFuture<std::vector<Library::CFuture<TEntry>>> all)
            {
                CPoiDetail detail;
                // Entry order decides text order: two Phone entries become a list of two, the
                // first one read in front.
                for (Library::CFuture<TEntry>& entry : all.GetValue())
                {
                    // One failed entry fails the whole detail; no partial result is returned.
                    TEntry read = entry.GetValue();
                    detail.SetAttribute(read.attribute, std::move(read.text));
                }
                return detail;
            },
            Library::InlineExecutor());
}
}  // namespace

Library::CFuture<CPoiDetail> ReadPoiDetail(const MapServicesPtr& services, const Library::CIso& iso,
                                           int32_t detailOffset, int32_t multilangTableOffset, bool deprecated)
{
    // Comes before the map lookup, so a POI without a record gets its empty detail even when the
    // map is not loaded.
    if (detailOffset == 0 || detailOffset == -1)
        return Library::MakeReadyFuture(CPoiDetail());
    const std::shared_ptr<const CMMFMap> map = services->FindMap(iso);
    if (!map)
    {
        MORVA_LOG(Warn) << "(Poi Reader) No map " << iso;
        return Library::MakeExceptionalFuture<CPoiDetail>(std::make_exception_ptr(no_map(iso)));
    }
    std::shared_ptr<Library::CFile> file = map->GetFileHandle(MfpPoiTreeFile);
    if (!file)
    {
        MORVA_LOG(Warn) << "No file handle: " << MfpPoiTreeFile;
        return Library::MakeExceptionalFuture<CPoiDetail>(map->NoFileHandle(MfpPoiTreeFile));
    }
    Library::IExecutor& pool = services->GetReaderPool();
    // The offset is taken as unsigned from here on: -2 would mean position 4294967294.
    const auto position = static_cast<uint32_t>(detailOffset);
    // The length of the record is known only after its first byte, hence two reads. A count of 3
    // at position 100 leads to a read of 15 bytes from 101. The steps capture file and services by
    // value, since they may run after this call has returned.
    return ReadExactly(file, position, 1)
        .Then(
            nullptr,
            [file, position](Library::CFuture<std::vector<uint8_t>> countByte)
            {
                const uint8_t count = countByte.GetValue().front();
                if (count == 0)
                {
                    MORVA_LOG(Warn) << "(Poi Reader) Invalid POI details count" << unsigned{count};
                    // Thrown inside a continuation, so it arrives as the failure of the returned
                    // future.
                    throw std::invalid_argument("Invalid POI details count");
                }
                // At most 255 * 5 = 1275 bytes, so a corrupt count cannot ask for a large buffer.
                return ReadExactly(file, position + 1, count * kEntrySize);
            },
            pool)
        .Then(
            nullptr,
            [services, iso, multilangTableOffset, deprecated](Library::CFuture<std::vector<uint8_t>> entries)
            { return ReadEntries(services, iso, entries.GetValue(), multilangTableOffset, deprecated); },
            pool);
}

Library::CFuture<IName::Ptr> ReadDeprecatedPoiName(const MapServicesPtr& services, const Library::CIso& iso,
                                                   int32_t nameOffset)
{
    // A missing map is reported through the future like any other failure, so callers need no
    // separate path for it.
    if (!services->FindMap(iso))
        return Library::MakeExceptionalFuture<IName::Ptr>(std::make_exception_ptr(no_map(iso)));
    return Name::ReadDeprecatedPoiName(services, iso, nameOffset);
}
}  // namespace MapReader
