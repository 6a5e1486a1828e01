/*
 * Reads names of a map by their offsets, singly or in batches, from the map file that suits the
 * kind of name. Apart from ReadPhonem, the public functions choose a TReader row and pass it to
 * ReadOne, ReadList or ReadMany. These answer an empty request at once; otherwise Read finds the
 * map and file, gets the multilingual table if the row asks for it, and gives its values to a
 * resolver in Detail, which reads on the services' reader pool. A missing map or file arrives as a
 * failed future, not as a throw from the call.
 */
#include "MapReader/Source/MapReader/MapObjects/NameReaders.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapReader/Source/MapReader/Map/ContinueAfterRead.h"
#include "MapReader/Source/MapReader/MapObjects/NameResolution.h"
#include "MapReader/Source/MapReader/MapReadErrors.h"
#include "Root/Source/Log/Log.h"

namespace MapReader::Name
{
namespace
{
using Root::ELogLevel;
using Names = std::vector<IName::Ptr>;
using Offsets = std::vector<int32_t>;

// Which values of the file's multilingual table a reader passes on.
enum class ETableValues
{
    None,    // -1 for all four
    All,     // the preferred and default arrays of the map's table
    PoiOwn,  // the caller's POI table offset and the table's layout
};

// One member of the family: the file it reads, its table, and the levels of its two log lines.
struct TReader
{
    EMapFileType kind;
    ETableValues table;
    ELogLevel noMapLevel;
    ELogLevel noFileLevel;
    EMapFileType kindShown;  // printed in the no-file line
};

// What the resolvers take from a table.
struct TTableValues
{
    // The defaults are what a resolver gets from a reader without a table, and also when the table
    // turns out to be null.
    int32_t tableOffset = -1;
    int32_t defaultOffset = -1;
    int32_t maxIndex = -1;
    MultiTableOffsetType offsetKind = static_cast<MultiTableOffsetType>(-1);
};

// Map and file travel together, so that a step waiting for its table keeps both alive until the
// names are read.
struct TMapFile
{
    std::shared_ptr<const CMMFMap> map;
    std::shared_ptr<Library::CFile> file;
};

// Asks for the logger first, so no message is built while the level is off.
template <class Text> void LogAt(ELogLevel level, const char* message, const Text& subject)
{
    if (const std::shared_ptr<Root::CLogger> logger = Root::CLogManager::LoggerIfEnabled(level, __FILE__))
        Root::CMessageBuilder(*logger, level, __FILE__, __LINE__, __func__) << message << subject;
}

// The map and its file; throws no_map or no_file_handle after the reader's log line.
TMapFile FindMapFile(IMapServices& services, const Library::CIso& iso, const TReader& reader)
{
    TMapFile found;
    found.map = services.FindMap(iso);
    if (!found.map)
    {
        LogAt(reader.noMapLevel, "(Name Reader) No map: ", iso);
        throw no_map(iso);
    }
    found.file = found.map->GetFileHandle(reader.kind);
    if (!found.file)
    {
        // Without file information the line is written on each failure; with it,
        // FirstReadWithoutFile decides. The throw below follows either way.
        if (!found.map->GetMapFileInfo() || found.map->GetMapFileInfo()->FirstReadWithoutFile(reader.kind))
            LogAt(reader.noFileLevel, "(Name Reader) No file handle: ", reader.kindShown);
        // The map supplies the exception as a pointer; rethrowing it keeps its concrete type for
        // the caller of the read.
        std::rethrow_exception(found.map->NoFileHandle(reader.kind));
    }
    return found;
}

// Copies the numbers out, so the result does not depend on the table's lifetime. For a POI table
// offset of 4096, PoiOwn gives table offset 4096, default offset -1, maximum index -1 and the
// table's own layout.
TTableValues ValuesOf(const CMapLangTable* table, ETableValues use, int32_t poiTableOffset)
{
    TTableValues values;
    // A null table leaves all four at -1, and a POI caller's offset is dropped too.
    if (!table)
        return values;
    // Set before the branch because both uses need the table's layout.
    values.offsetKind = table->getMultilangOffsetType();
    if (use == ETableValues::PoiOwn)
    {
        values.tableOffset = poiTableOffset;
        return values;
    }
    values.tableOffset = table->getMultilangOffset();
    values.defaultOffset = table->getMultilangDefaultOffset();
    values.maxIndex = table->getMaxIndex();
    return values;
}

// Finds the map and file, waits (without blocking) for the table the reader needs, and resolves with its values.
// resolve(map, file, values, what) -> CFuture<R>, what being the offset or offsets to read: a table at hand, as a
// loaded map's mostly is, is resolved with at once, and only a step that waits for its table keeps a copy of what.
template <class R, class What, class Resolve>
Library::CFuture<R> Read(IMapServices& services, const Library::CIso& iso, const TReader& reader,
                         int32_t poiTableOffset, const What& what, Resolve resolve)
{
    TMapFile found;
    try
    {
        // FindMapFile throws; catching here gives callers one place to handle errors, the future.
        found = FindMapFile(services, iso, reader);
    }
    catch (...)
    {
        return Library::MakeExceptionalFuture<R>(std::current_exception());
    }
    // Leaves before the table is requested, so simple names never wait for one.
    if (reader.table == ETableValues::None)
        return resolve(found.map, found.file, TTableValues(), what);
    const Library::CFuture<CMapLangTable::Ptr> header = found.map->GetMultilangTableHeader(reader.kind);
    const auto withTable = [use = reader.table, poiTableOffset](const TMapFile& in, const Resolve& resolveIn,
                                                                const What& read,
                                                                Library::CFuture<CMapLangTable::Ptr> table)
    { return resolveIn(in.map, in.file, ValuesOf(table.GetValue().get(), use, poiTableOffset), read); };
    // The lambda borrows found, resolve and what by reference, which spares a copy of the offset
    // list but means that it must not be kept beyond this call.
    if (header.IsReady())
        return StepAfterCompletedRead(header, [&](Library::CFuture<CMapLangTable::Ptr> table)
                                      { return withTable(found, resolve, what, std::move(table)); });
    // This step can run after the caller has returned, so it owns what it uses: the map and file
    // are moved in and the offsets copied. The services reference is not captured; the resolver
    // brings its own services pointer.
    return header.Then([withTable, found = std::move(found), resolve = std::move(resolve),
                        what](Library::CFuture<CMapLangTable::Ptr> table)
                       { return withTable(found, resolve, what, std::move(table)); },
                       Library::InlineExecutor());
}

Library::CFuture<IName::Ptr> ReadOne(const MapServicesPtr& services, const Library::CIso& iso, const TReader& reader,
                                     int32_t poiTableOffset, int32_t nameOffset, bool wide)
{
    // Tested before the map is looked up, so the offset -1 gives the empty name even when the map
    // is not loaded.
    if (nameOffset == -1)
        return Library::MakeReadyFuture(CNameImpl::CreateEmpty());
    return Read<IName::Ptr>(
        *services, iso, reader, poiTableOffset, nameOffset,
        [services, wide](const std::shared_ptr<const CMMFMap>& map, std::shared_ptr<Library::CFile> file,
                         const TTableValues& values, int32_t offset)
        {
            return Detail::ReadName(map, std::move(file), values.tableOffset, values.defaultOffset, values.maxIndex,
                                    values.offsetKind, offset, wide, services->GetReaderPool());
        });
}

Library::CFuture<NameList> ReadList(const MapServicesPtr& services, const Library::CIso& iso, const TReader& reader,
                                    int32_t poiTableOffset, const Offsets& nameOffsets, bool wide)
{
    // No offsets give an empty list, not a null one, again without looking for the map. An offset
    // of -1 within a list is not filtered here but passed to the resolver with the others.
    if (nameOffsets.empty())
        return Library::MakeReadyFuture(std::make_shared<std::vector<CNameImpl>>());
    return Read<NameList>(
        *services, iso, reader, poiTableOffset, nameOffsets,
        [services, wide](const std::shared_ptr<const CMMFMap>& map, std::shared_ptr<Library::CFile> file,
                         const TTableValues& values, const Offsets& offsets)
        {
            return Detail::MultiReadNameList(map, std::move(file), offsets, values.tableOffset, values.defaultOffset,
                                             values.maxIndex, values.offsetKind, wide, services->GetReaderPool());
        });
}

Library::CFuture<Names> ReadMany(const MapServicesPtr& services, const Library::CIso& iso, const TReader& reader,
                                 int32_t poiTableOffset, const Offsets& nameOffsets, bool wide)
{
    // Goes through ReadList, so both batch forms share one read path; only the finished block is
    // turned into a list of name pointers.
    return ThenOnTheSpot(ReadList(services, iso, reader, poiTableOffset, nameOffsets, wide),
                         [](Library::CFuture<NameList> names) { return Detail::PointersInto(names.GetValue()); });
}

// The rows for single and batch reads differ only in log levels: a missing map is a warning for
// one name and an error for a batch. The exceptions are the same.
constexpr TReader kGlobal{MfpNameFile, ETableValues::All, ELogLevel::Warn, ELogLevel::Error, MfpNameFile};
constexpr TReader kGlobalList{MfpNameFile, ETableValues::All, ELogLevel::Error, ELogLevel::Error, MfpNameFile};
// Serves single and batch reads alike.
constexpr TReader kPoi{MfpPoiTreeFile, ETableValues::PoiOwn, ELogLevel::Error, ELogLevel::Error, MfpPoiTreeFile};
// The no-file line prints MfpNoType although MfpPoiNameFile is what was looked for; keep this in
// mind when searching a log.
constexpr TReader kDeprecatedPoi{MfpPoiNameFile, ETableValues::All, ELogLevel::Warn, ELogLevel::Info, MfpNoType};
constexpr TReader kDeprecatedPoiList{MfpPoiNameFile, ETableValues::All, ELogLevel::Error, ELogLevel::Error, MfpNoType};

TReader Simple(EMapFileType kind, ELogLevel noMapLevel)
{
    // Built per call because the file type comes from the caller, who therefore also sees it in
    // the no-file line.
    return {kind, ETableValues::None, noMapLevel, ELogLevel::Error, kind};
}
}  // namespace

Library::CFuture<IName::Ptr> ReadGlobalMultilangName(const MapServicesPtr& services, const Library::CIso& iso,
                                                     int32_t nameOffset, bool wide)
{
    // The -1 fills the POI table offset, which ValuesOf ignores for rows that use All.
    return ReadOne(services, iso, kGlobal, -1, nameOffset, wide);
}

Library::CFuture<Names> MultiReadGlobalMultilangName(const MapServicesPtr& services, const Library::CIso& iso,
                                                     const Offsets& nameOffsets, bool wide)
{
    return ReadMany(services, iso, kGlobalList, -1, nameOffsets, wide);
}

Library::CFuture<IName::Ptr> ReadSimpleName(const MapServicesPtr& services, const Library::CIso& iso, EMapFileType kind,
                                            int32_t nameOffset, bool wide)
{
    return ReadOne(services, iso, Simple(kind, ELogLevel::Warn), -1, nameOffset, wide);
}

Library::CFuture<Names> MultiReadSimpleName(const MapServicesPtr& services, const Library::CIso& iso, EMapFileType kind,
                                            const Offsets& nameOffsets, bool wide)
{
    return ReadMany(services, iso, Simple(kind, ELogLevel::Error), -1, nameOffsets, wide);
}

Library::CFuture<IName::Ptr> ReadUnitedRectangleName(const MapServicesPtr& services, const Library::CIso& iso,
                                                     EMapFileType kind, int32_t nameOffset, bool wide)
{
    // Read without a multilingual table, like any simple name, so the file type has to come from
    // the caller.
    return ReadSimpleName(services, iso, kind, nameOffset, wide);
}

Library::CFuture<IName::Ptr> ReadPoiName(const MapServicesPtr& services, const Library::CIso& iso,
                                         int32_t poiTableOffset, int32_t nameOffset)
{
    // The POI table offset comes from the caller because the row takes only the layout from the
    // file's table.
    return ReadOne(services, iso, kPoi, poiTableOffset, nameOffset, /*wide=*/false);
}

Library::CFuture<Names> MultiReadPoiName(const MapServicesPtr& services, const Library::CIso& iso,
                                         int32_t poiTableOffset, const Offsets& nameOffsets)
{
    return ReadMany(services, iso, kPoi, poiTableOffset, nameOffsets, /*wide=*/false);
}

Library::CFuture<NameList> MultiReadPoiNameList(const MapServicesPtr& services, const Library::CIso& iso,
                                                int32_t poiTableOffset, const Offsets& nameOffsets)
{
    // Hands out the block itself, without the pointer list that ReadMany would add.
    return ReadList(services, iso, kPoi, poiTableOffset, nameOffsets, /*wide=*/false);
}

Library::CFuture<IName::Ptr> ReadDeprecatedPoiName(const MapServicesPtr& services, const Library::CIso& iso,
                                                   int32_t nameOffset)
{
    // The table offset comes from the map's own table here, so the caller passes none.
    return ReadOne(services, iso, kDeprecatedPoi, -1, nameOffset, /*wide=*/true);
}

Library::CFuture<Names> MultiReadDeprecatedPoiName(const MapServicesPtr& services, const Library::CIso& iso,
                                                   const Offsets& nameOffsets)
{
    return ReadMany(services, iso, kDeprecatedPoiList, -1, nameOffsets, /*wide=*/true);
}

Library::CFuture<NameList> MultiReadDeprecatedPoiNameList(const MapServicesPtr& services, const Library::CIso& iso,
                                                          const Offsets& nameOffsets)
{
    return ReadList(services, iso, kDeprecatedPoiList, -1, nameOffsets, /*wide=*/true);
}

Library::CFuture<IName::Ptr> ReadPhonem(const Library::CIso&, EMapFileType, int32_t)
{
    // The arguments are ignored: the result is ready at once, and an unloaded map causes no
    // failure.
    return Library::MakeReadyFuture(CNameImpl::CreateEmpty());
}
}  // namespace MapReader::Name
