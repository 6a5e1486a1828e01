/*
 * Turns name offsets into names in up to two stages: table indexes are first exchanged for record
 * offsets by a batch read of pointer table entries, then the records are read and decoded by the
 * functions of NameStrings.h. ReadName and MultiReadNameList ask the map, before any read, whether
 * it has united rectangles, since that helps decide which offsets are indexes. ResolveIndexes then
 * picks the tables and ResolveDirectNameOffsets reads the entries. A list that mixes both kinds is
 * split, read as two batches and joined again in the caller's order.
 */
#include "MapReader/Source/MapReader/MapObjects/NameResolution.h"

#include "Library/Source/Async/WhenAll.h"
#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapReader/Source/MapReader/Map/ContinueAfterRead.h"
#include "MapReader/Source/MapReader/Map/ReadExactly.h"
#include "MapReader/Source/MapReader/MapObjects/NameStrings.h"
#include "MapReader/Source/MapReader/MapReadErrors.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>

namespace MapReader::Name::Detail
{
namespace
{
// Also marks a missing split index: ResolveDirectNameOffsets compares both table offsets and
// splitIndex with it.
constexpr int32_t kNoTable = -1;
constexpr uint32_t kEntrySize = 4;

using Offsets = std::vector<int32_t>;
using Texts = std::vector<Root::CString>;

// Entries are little-endian: the bytes 10 02 00 00 give 0x210, which is 528. Each byte is made
// unsigned 32-bit before its shift, since a top byte of 0x80 or more shifted by 24 does not fit an
// int. FF FF FF FF comes out as -1, which the text readers refuse.
int32_t ReadEntry(const uint8_t* at)
{
    return static_cast<int32_t>(uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24);
}

// Lets an error found before a read starts reach the caller through the future, like one found
// during the read.
template <class T> Library::CFuture<T> Fail(std::exception_ptr error)
{
    return Library::MakeExceptionalFuture<T>(std::move(error));
}

// The file information that tells the index kinds apart; no_map_info without it.
bool HasUnitedRectangles(const CMMFMap& map)
{
    // A missing information block throws here instead of returning a future, so both callers wrap
    // the call in a try block and pass the exception on with Fail.
    const std::shared_ptr<CMapFileInfo>& info = map.GetMapFileInfo();
    if (!info)
    {
        MORVA_LOG(Warn) << "(Name Reader) No map info " << map.GetIso();
        throw no_map_info(map.GetIso());
    }
    return info->HasUnitedRectangles();
}

// Wide: 0x08000005 has bit 27 set and is an index unless the map has united rectangles, where it
// is a plain record offset. -1 has bits 27 to 30 set too, so it is excluded by hand. Not wide:
// 0x80000003 is negative and below -1, so an index, while 5 is a record offset.
bool IsTableIndex(int32_t nameOffset, bool wide, bool united)
{
    return wide ? nameOffset != -1 && !united && IsDeprecatedMultiLangIndex(nameOffset) : nameOffset <= -2;
}

// The pointer table of record 0 of the multilingual table at tableOffset: count byte, then the records.
Library::CFuture<int32_t> ReadFirstRecordTable(const std::shared_ptr<Library::CFile>& file, int32_t tableOffset,
                                               MultiTableOffsetType kind, Library::IExecutor& pool)
{
    // Checked before the cast below, which would turn -1 into the file offset 0xFFFFFFFF.
    if (tableOffset == kNoTable)
    {
        MORVA_LOG(Warn) << "Name Reader: invalid multilang offset: " << tableOffset;
        return Fail<int32_t>(std::make_exception_ptr(negative_offset()));
    }
    const auto at = static_cast<uint32_t>(tableOffset);
    // Two reads, because the size of the records is known only once the count byte is. With the
    // table at 1000 and a count of 3, the second read starts at 1001 and takes three records.
    const Library::CFuture<std::vector<uint8_t>> records = ContinueAfterRead(
        ReadExactly(file, at, 1),
        [file, at, kind](Library::CFuture<std::vector<uint8_t>> count)
        {
            const size_t records = count.GetValue()[0];
            if (records == 0)
                throw Library::CFile::read_error();
            const size_t size = records * MultilangRecordSize(kind);
            return ReadExactly(file, at + 1, static_cast<uint32_t>(size));
        },
        pool);
    return ContinueAfterRead(
        records,
        [kind](Library::CFuture<std::vector<uint8_t>> read)
        {
            const std::vector<uint8_t> bytes = read.GetValue();
            // Only record 0 is parsed. If its table offset is -1, ResolveDirectNameOffsets fails
            // with negative_offset.
            return static_cast<int32_t>(ParseMultilangRecords(bytes.data(), bytes.size(), 1, kind)[0].offset);
        },
        pool);
}

// The record offsets of indexes through the map's pointer tables (wide) or the POI table's record 0.
Library::CFuture<Offsets> ResolveIndexes(const std::shared_ptr<Library::CFile>& file, int32_t tableOffset,
                                         int32_t defaultOffset, int32_t maxIndex, MultiTableOffsetType kind,
                                         const Offsets& indexes, bool wide, Library::IExecutor& pool)
{
    // Here tableOffset is already a pointer table, so no record has to be read first.
    if (wide)
        return ResolveDirectNameOffsets(file, tableOffset, defaultOffset, maxIndex, indexes, true);
    // Without the split, defaultOffset and maxIndex have no effect: every index goes through the
    // table of record 0.
    return ContinueAfterRead(
        ReadFirstRecordTable(file, tableOffset, kind, pool),
        [file, defaultOffset, maxIndex, indexes](Library::CFuture<int32_t> table)
        { return ResolveDirectNameOffsets(file, table.GetValue(), defaultOffset, maxIndex, indexes, false); },
        pool);
}

IName::Ptr ToName(Library::CFuture<DecoratedString> read)
{
    // Rethrows a failed read. That, and the out_of_range of an unknown language byte, end up in
    // the future this continuation completes.
    const DecoratedString decoded = read.GetValue();
    return CNameImpl::Create(decoded.text, GetNameLanguageIso(decoded.languageIndex));
}

// Multilingual texts at their positions (ascending), the direct texts in order in the places left.
NameList JoinNames(Texts direct, Texts multilingual, const Offsets& positions, const Library::CIso& iso)
{
    const size_t count = direct.size() + multilingual.size();
    auto names = std::make_shared<std::vector<CNameImpl>>();
    names->reserve(count);
    size_t fromTable = 0;
    auto next = direct.begin();
    // With positions {1} and three names, k = 0 takes the first direct text, k = 1 the first
    // multilingual one and k = 2 the second direct one. This needs exactly one position per
    // multilingual text, in ascending order; otherwise next would run past the direct texts.
    for (size_t k = 0; k < count; ++k)
    {
        const bool multilingualHere = fromTable < positions.size() && static_cast<size_t>(positions[fromTable]) == k;
        names->emplace_back(std::move(multilingualHere ? multilingual[fromTable++] : *next++), iso);
    }
    return names;
}
}  // namespace

Library::CFuture<Offsets> ResolveDirectNameOffsets(std::shared_ptr<Library::CFile> file, int32_t firstTable,
                                                   int32_t secondTable, int32_t splitIndex, const Offsets& indexes,
                                                   bool useSplit)
{
    Library::CFile::MultiReadAsyncDesc request;
    request.m_reads.reserve(indexes.size());
    for (const int32_t index : indexes)
    {
        const uint32_t entry = MultiLangIndexOf(index);
        // With a splitIndex of 100, entry 120 uses secondTable and entry 5 firstTable. A
        // splitIndex of -1 keeps every index in firstTable, as long as there is one.
        const bool second = useSplit && (firstTable == kNoTable ||
                                         (splitIndex != kNoTable && static_cast<int32_t>(entry) >= splitIndex));
        const int32_t table = second ? secondTable : firstTable;
        // One index without a table fails the whole batch, before anything is read.
        if (table == kNoTable)
        {
            MORVA_LOG(Warn) << "Name Reader: invalid multilang offset: " << table;
            return Fail<Offsets>(std::make_exception_ptr(negative_offset()));
        }
        Library::CFile::ReadDescriptor read;
        // Entry 5 of a table at 1000 lies at 1020.
        read.m_nOffset = static_cast<uint32_t>(table) + kEntrySize * entry;
        read.m_nSize = kEntrySize;
        request.m_reads.push_back(read);
    }
    Library::CFile& reader = *file;
    // The continuation holds the file, so it stays alive until the entries have been taken from
    // the views.
    return ThenOnTheSpot(reader.MultiReadViewsAsync(std::move(request)),
                         [file](Library::CFuture<Library::CFile::MultiReadAsyncDesc> batch)
                         {
                             const Library::CFile::MultiReadAsyncDesc reads = batch.GetValue();
                             Offsets offsets;
                             offsets.reserve(reads.m_reads.size());
                             for (const Library::CFile::ReadDescriptor& read : reads.m_reads)
                             {
                                 // Must come before ReadEntry, which takes four bytes without
                                 // checking.
                                 if (read.m_bFailed || read.m_nBytesRead != kEntrySize)
                                     throw Library::CFile::read_error();
                                 offsets.push_back(ReadEntry(read.m_pData));
                             }
                             return offsets;
                         });
}

Library::CFuture<IName::Ptr> ReadName(const std::shared_ptr<const CMMFMap>& map, std::shared_ptr<Library::CFile> file,
                                      int32_t tableOffset, int32_t defaultOffset, int32_t maxIndex,
                                      MultiTableOffsetType offsetKind, int32_t nameOffset, bool wide,
                                      Library::IExecutor& pool)
{
    bool united = false;
    try
    {
        united = HasUnitedRectangles(*map);
    }
    catch (...)
    {
        return Fail<IName::Ptr>(std::current_exception());
    }
    // An offset of -1 counts as direct and fails in ReadString with read_error; the batch readers
    // report it as negative_offset.
    if (!IsTableIndex(nameOffset, wide, united))
        return ReadString(std::move(file), nameOffset, wide).Then(ToName, Library::InlineExecutor());
    return ContinueAfterRead(
               ResolveIndexes(file, tableOffset, defaultOffset, maxIndex, offsetKind, {nameOffset}, wide, pool),
               [file, wide](Library::CFuture<Offsets> resolved)
               { return ReadString(file, resolved.GetValue()[0], wide); },
               pool)
        .Then(ToName, Library::InlineExecutor());
}

Library::CFuture<NameList> MultiReadNameList(const std::shared_ptr<const CMMFMap>& map,
                                             std::shared_ptr<Library::CFile> file, const Offsets& nameOffsets,
                                             int32_t tableOffset, int32_t defaultOffset, int32_t maxIndex,
                                             MultiTableOffsetType offsetKind, bool wide, Library::IExecutor& pool)
{
    bool united = false;
    try
    {
        united = HasUnitedRectangles(*map);
    }
    catch (...)
    {
        return Fail<NameList>(std::current_exception());
    }
    // A reference into the map; the continuations below capture copies, so they do not depend on
    // the map staying alive.
    const Library::CIso& iso = map->GetIso();
    const auto isIndex = [wide, united](int32_t offset) { return IsTableIndex(offset, wide, united); };
    const auto indexes = static_cast<size_t>(std::count_if(nameOffsets.begin(), nameOffsets.end(), isIndex));
    // A list of one kind, as a POI tile's names are, is read alone as it came, its texts made names as they are
    // decoded: no copies of the offsets, no empty read of the other kind to join.
    if (indexes == 0)
        return MultiReadNames(file, nameOffsets, wide, iso);
    const bool mixed = indexes < nameOffsets.size();
    // These three stay empty unless the list is mixed. positions remembers where each index stood,
    // so that JoinNames can restore the order.
    Offsets direct;
    Offsets multilingual;
    Offsets positions;
    for (size_t k = 0; mixed && k < nameOffsets.size(); ++k)
    {
        if (isIndex(nameOffsets[k]))
        {
            multilingual.push_back(nameOffsets[k]);
            positions.push_back(static_cast<int32_t>(k));
        }
        else
        {
            direct.push_back(nameOffsets[k]);
        }
    }
    Library::CFuture<Offsets> resolved = ResolveIndexes(file, tableOffset, defaultOffset, maxIndex, offsetKind,
                                                        mixed ? multilingual : nameOffsets, wide, pool);
    // The indexes of a POI tile's table were resolved through the table's own reads, which continued where they
    // finished: the texts follow on the spot as well. The names of the map's name file are read on the pool.
    const auto continueWith = [&resolved, wide, &pool](auto read)
    { return wide ? resolved.Then("ReadResolvedNames", read, pool) : ContinueAfterRead(resolved, read, pool); };
    // Every offset is an index here, so the resolved offsets are already in the caller's order and
    // need no joining.
    if (!mixed)
        return continueWith([file, wide, iso](Library::CFuture<Offsets> offsets)
                            { return MultiReadNames(file, offsets.GetValue(), wide, iso); });
    const Library::CFuture<Texts> multilingualTexts = continueWith(
        [file, wide](Library::CFuture<Offsets> offsets) { return MultiReadString(file, offsets.GetValue(), wide); });
    // The order matters: the continuation takes results[0] as the direct texts and results[1] as
    // the multilingual ones.
    std::vector<Library::CFuture<Texts>> reads{MultiReadString(file, direct, wide), multilingualTexts};
    return ThenOnTheSpot(
        Library::WhenAll(reads.begin(), reads.end()),
        [iso, positions = std::move(positions)](Library::CFuture<std::vector<Library::CFuture<Texts>>> all)
        {
            std::vector<Library::CFuture<Texts>> results = all.GetValue();
            // The direct list's failure first: it is the one reported when both fail.
            Texts direct = results[0].GetValue();
            return JoinNames(std::move(direct), results[1].GetValue(), positions, iso);
        });
}

Library::CFuture<std::vector<IName::Ptr>>
MultiReadName(const std::shared_ptr<const CMMFMap>& map, std::shared_ptr<Library::CFile> file,
              const Offsets& nameOffsets, int32_t tableOffset, int32_t defaultOffset, int32_t maxIndex,
              MultiTableOffsetType offsetKind, bool wide, Library::IExecutor& pool)
{
    return ThenOnTheSpot(MultiReadNameList(map, std::move(file), nameOffsets, tableOffset, defaultOffset, maxIndex,
                                           offsetKind, wide, pool),
                         [](Library::CFuture<NameList> names) { return PointersInto(names.GetValue()); });
}

std::vector<IName::Ptr> PointersInto(const NameList& names)
{
    // Each pointer shares ownership of the list but points at one element, so no name is copied,
    // and a single remaining pointer keeps all names in memory. The list must not grow afterwards,
    // as a reallocation would leave the pointers dangling.
    std::vector<IName::Ptr> pointers;
    pointers.reserve(names->size());
    for (const CNameImpl& name : *names)
        pointers.emplace_back(names, &name);
    return pointers;
}
}  // namespace MapReader::Name::Detail
