/*
 * Maps each kind of file of one map to a slot and serves the headers read from those files.
 * SetPaths has to come before SetFileInfo, which hands the stems to the slot; the map header has
 * to be adopted before a level header is requested, because it holds the offset to read at.
 * LoadMapHeader and SetMapHeader both end in Adopt, which sets the header record and the attribute
 * masks. Level, area, graph and POI requests go through caches, and their continuations hold the
 * table through shared_from_this, so the table must be owned by a shared_ptr.
 */
#include "MapReader/Source/MapReader/MMFMapInfo.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/Map/MapHeaderBytes.h"
#include "MapReader/Source/MapReader/Map/ReadExactly.h"
#include "MapReader/Source/MapReader/Map/SearchIndexEntries.h"
#include "MapReader/Source/MapReader/MapReadErrors.h"
#include "MapReader/Source/MapReader/Terrain/TerrainFile.h"
#include "MapReader/Source/MapReader/Terrain/TerrainHeightMap.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace
{
// Includes the eight bytes in front of the area header; GetAreaHeader passes the same 8 as the
// skip, and the two must change together.
constexpr uint32_t kAreaHeaderRead = 8 + sizeof(AREAFILEHEADER);

// The area slot of a legacy world level: 0, 1, 2, 6, 7, 8, 9 in that order.
size_t AreaSlot(int legacyLevel)
{
    // Levels 6 to 9 close up behind 0 to 2: level 7 gives slot 4. Levels 3 to 5 have no slot and
    // are not checked for here, so the caller must not pass them.
    return legacyLevel <= 2 ? static_cast<size_t>(legacyLevel) : static_cast<size_t>(legacyLevel - 3);
}

template <size_t... Kind>
std::array<CMapFile, sizeof...(Kind)> MakePlainSlots(MapReader::IMapServices& services, std::index_sequence<Kind...>)
{
    // The pack expansion builds one CMapFile per index, each from the same services; the index
    // itself is used for nothing but the count.
    return {((void)Kind, CMapFile(services))...};
}

template <class T> Library::CFuture<T> ReadError()
{
    return Library::MakeExceptionalFuture<T>(std::make_exception_ptr(Library::CFile::read_error()));
}

}  // namespace

// The order of the entries is part of the lookup. Level headers are indexed by Lod value, so the
// level-2 file stands first; area headers are indexed by AreaSlot, so they follow the legacy
// levels upwards.
CMapFileInfo::CMapFileInfo(MapReader::IMapServices& services, const Library::CIso& iso)
    : m_services(services),
      m_iso(iso), m_levelHeaders{AsyncHeader<LEVELHEADER>(MfpLevel2File), AsyncHeader<LEVELHEADER>(MfpLevel1File),
                                 AsyncHeader<LEVELHEADER>(MfpLevel0File), AsyncHeader<LEVELHEADER>(MfpLevel9File)},
      m_areaHeaders{AsyncHeader<AREAFILEHEADER>(MfpArea0File), AsyncHeader<AREAFILEHEADER>(MfpArea1File),
                    AsyncHeader<AREAFILEHEADER>(MfpArea2File), AsyncHeader<AREAFILEHEADER>(MfpArea6File),
                    AsyncHeader<AREAFILEHEADER>(MfpArea7File), AsyncHeader<AREAFILEHEADER>(MfpArea8File),
                    AsyncHeader<AREAFILEHEADER>(MfpArea9File)},
      m_plainSlots(MakePlainSlots(services, std::make_index_sequence<MfpFileLastIndex>())), m_headerSlot(services),
      m_camSlot(services), m_terrainSlot(services), m_ptFiles(services.GetDataBlockCache())
{
    // The slot pointers refer to members of this same object, so a copied table would point into
    // the one it was copied from. Three kinds use a slot class of their own, and their entries in
    // m_plainSlots stay unused.
    for (size_t type = 0; type < m_slots.size(); ++type)
    {
        switch (const auto kind = static_cast<EMapFileType>(type))
        {
        case MfpMapHeader:
            m_slots[type] = &m_headerSlot;
            break;
        case MfpCamFile:
            m_slots[type] = &m_camSlot;
            break;
        case MfpHeightmapFile:
            m_slots[type] = &m_terrainSlot;
            break;
        default:
            // A kind without a slot keeps its null pointer, which SetFileInfo, GetFileHandle and
            // GetFileState test before use.
            if (MapReader::HasFileSlot(kind))
                m_slots[type] = &m_plainSlots[type];
            break;
        }
    }
}

CMapFileInfo::~CMapFileInfo() = default;

void CMapFileInfo::SetFileInfo(EMapFileType type, std::string_view extension, CMapFile::ELoadFilter filter)
{
    if (type >= m_slots.size() || !m_slots[type])
        return;
    if (type == MfpCamFile)
        m_camSlot.SetIso(m_iso);
    // The stems pointer is passed as it is now; a later SetPaths does not reach a slot through
    // this table.
    m_slots[type]->SetInfo(m_pStems, extension, filter);
    if (type == MfpHeightmapFile)
        GetTerrainFile().Init();
}

void CMapFileInfo::LoadPTFiles(Root::CFilePath folder, const Root::CString& extension)
{
    m_ptFiles.SetInfo(std::move(folder), extension);
}

void CMapFileInfo::SetPaths(std::shared_ptr<const TMapFileStems> stems, Root::CFilePath folderPath)
{
    m_pStems = std::move(stems);
    m_folderPath = std::move(folderPath);
}

const Root::CFilePath& CMapFileInfo::GetBasePath() const
{
    // Gives the returned reference something lasting to refer to while no stems are set.
    static const Root::CFilePath kNone;
    return m_pStems ? m_pStems->loose : kNone;
}

std::shared_ptr<Library::CFile> CMapFileInfo::GetFileHandle(EMapFileType type)
{
    if (type >= m_slots.size() || !m_slots[type])
        return nullptr;
    return m_slots[type]->GetFileHandle();
}

std::exception_ptr CMapFileInfo::FileRefusal(EMapFileType type)
{
    // A file that opens is no refusal, so opening is tried before the reasons are looked at.
    if (!MapReader::HasFileSlot(type) || !m_slots[type] || GetFileHandle(type))
        return nullptr;
    // The needed mark comes from CheckFiles. With neither a mark nor a refusal text the result is
    // null, which tells the reader that the map just has no such file.
    return m_needed[type] || !m_slots[type]->GetRefusal().empty() ? NoFileHandle(type) : nullptr;
}

std::exception_ptr CMapFileInfo::NoFileHandle(EMapFileType type)
{
    return std::make_exception_ptr(MapReader::no_file_handle(m_iso, DescribeMissingFile(type)));
}

std::string CMapFileInfo::DescribeMissingFile(EMapFileType type)
{
    const std::string kind = MapReader::DescribeMapFileKind(type);
    const std::string refusal =
        MapReader::HasFileSlot(type) && m_slots[type] ? m_slots[type]->GetRefusal() : std::string();
    // A refusal text has to read on from the file's name, as in "the POI file (.poi)" followed by
    // "has a header that is cut short".
    return refusal.empty() ? "no " + kind : "the " + kind + " " + refusal;
}

bool CMapFileInfo::FirstReadWithoutFile(EMapFileType type)
{
    // The exchange sets the mark and returns its earlier value in one step, so among threads
    // asking at once a single one gets true. A kind out of range gives false.
    return type < m_readWithoutFile.size() && !m_readWithoutFile[type].exchange(true);
}

// Works in stages: files that exist but do not open, then a height map with a bad header, then
// missing files that others point into. The last stage also sets the marks that FileRefusal reads
// later.
std::vector<std::string> CMapFileInfo::CheckFiles()
{
    std::vector<std::string> problems;
    for (size_t type = 0; type < m_slots.size(); ++type)
    {
        const auto kind = static_cast<EMapFileType>(type);
        if (m_slots[type] && m_slots[type]->ExistsOffline() && !GetFileHandle(kind))
            problems.push_back(DescribeMissingFile(kind));
    }
    // A height map whose header breaks its rules opens, but gives the map no terrain.
    if (m_terrainSlot.ExistsOffline() && GetFileHandle(MfpHeightmapFile) && !m_terrainSlot.GetHeightMap()->IsValid())
        problems.push_back("the " + MapReader::DescribeMapFileKind(MfpHeightmapFile) +
                           " has a header that breaks its rules");
    // For a streamed map a missing file is neither reported nor marked as needed; refused files
    // have been collected by now.
    if (IsStreamed())
        return problems;
    // The files that others of the map point into, needed whenever one of those is there: every name offset points
    // into the names file; the address points are reached from the street records and, by position, through the
    // blocks the level-2 area file names; street records and address points belong to the search index, whose
    // address-point and POI entries name their records in the address-point and POI files.
    const auto there = [this](EMapFileType kind) { return m_slots[kind]->ExistsOffline(); };
    // The index is read for its entries because they decide whether the address-point and POI
    // files are needed. Without an index, default-made entries stand in.
    const std::shared_ptr<Library::CFile> index = GetFileHandle(MfpFtsFile);
    const MapReader::SearchIndexEntries indexed =
        index ? MapReader::ReadSearchIndexEntries(*index) : MapReader::SearchIndexEntries();
    // Each row pairs a file with the condition that makes it needed. A map with an ".anh" file
    // needs the ".nhn", ".ar2" and ".fts" files; the names file is needed without condition. The
    // lambda does not test for a null slot, so a kind added here must have one.
    const struct
    {
        EMapFileType kind;
        bool pointedInto;
    } needed[] = {
        {MfpNameFile, true},
        {MfpNHNameFile, there(MfpANHFile)},
        {MfpArea2File, there(MfpANHFile)},
        {MfpFtsFile, there(MfpNHNameFile) || there(MfpANHFile)},
        {MfpANHFile, indexed.addressPoints},
        {MfpPoiTreeFile, indexed.pois},
    };
    for (const auto& [kind, pointedInto] : needed)
    {
        // Looks at existence, not at opening: a file that is there but refused was reported by the
        // first loop and is not listed twice.
        if (pointedInto && !there(kind))
        {
            m_needed[kind] = true;
            problems.push_back(DescribeMissingFile(kind));
        }
    }
    return problems;
}

Library::CReadState CMapFileInfo::GetFileState(EMapFileType type)
{
    if (type >= m_slots.size() || !m_slots[type])
        return Library::EReadState::Error;
    return m_slots[type]->GetFileState();
}

bool CMapFileInfo::ExistsOffline(EMapFileType type)
{
    // The comparison comes first, so the array is never indexed with an unchecked kind.
    return type == MfpLevel2File && m_slots[type]->ExistsOffline();
}

std::shared_ptr<Library::CFile> CMapFileInfo::GetGraphFile(int level)
{
    // The range and the addition below rely on the graph kinds being consecutive enumerators,
    // MfpGraph0 to MfpGraph4.
    if (level < 0 || level > MfpGraph4 - MfpGraph0)
        return nullptr;
    return GetFileHandle(static_cast<EMapFileType>(MfpGraph0 + level));
}

Root::CFilePath CMapFileInfo::GetFilePath(EMapFileType type) const
{
    if (type != MfpImages)
        return Root::CFilePath();
    Root::CFilePath path = m_folderPath;
    return path.AddPath("images.pak");
}

CTerrainFile& CMapFileInfo::GetTerrainFile()
{
    return m_terrainSlot;
}

EMapHeaderError CMapFileInfo::LoadMapHeader()
{
    std::shared_ptr<Library::CFile> source = GetFileHandle(MfpMapHeader);
    // A header file no longer than the bare record is passed over for the level-2 file, just like
    // one that is missing.
    if (!source || source->GetLength() <= MapHeaderBytes::kRecordSize)
        source = GetFileHandle(MfpLevel2File);
    if (!source)
        return EMapHeaderError::NoSource;
    // A shorter file is asked for no more than it has, since ReadExactly fails on a short read;
    // whether the bytes suffice is left to Decode.
    const auto size = static_cast<uint32_t>(std::min<uint64_t>(source->GetLength(), MapHeaderBytes::kReadSize));
    Library::CFuture<std::vector<uint8_t>> read = MapReader::ReadExactly(source, 0, size);
    if (!read.IsReady())
        MORVA_LOG(Error) << "Map header is not ready";
    std::vector<uint8_t> bytes;
    try
    {
        bytes = read.GetValue();
    }
    catch (const std::exception&)
    {
        return EMapHeaderError::ReadFailed;
    }
    // Handing over the file is what makes IsValid true afterwards.
    return Adopt(bytes.data(), bytes.size(), /*online=*/false, std::move(source));
}

EMapHeaderError CMapFileInfo::SetMapHeader(const std::vector<uint8_t>& bytes)
{
    // No file goes with these bytes, so IsValid is false after an online header has been adopted.
    return Adopt(bytes.data(), bytes.size(), /*online=*/true, nullptr);
}

EMapHeaderError CMapFileInfo::Adopt(const uint8_t* data, size_t size, bool online,
                                    std::shared_ptr<Library::CFile> source)
{
    MapHeaderBytes::TDecoded decoded;
    // Decodes into a local value, so on an error the record, file and masks keep what they held
    // before.
    const EMapHeaderError error = MapHeaderBytes::Decode(
        data, size, online ? MapHeaderBytes::EForm::Online : MapHeaderBytes::EForm::File, decoded);
    if (error != EMapHeaderError::None)
        return error;
    m_header = decoded.record;
    m_pHeaderFile = std::move(source);
    m_bUnitedRectangles = decoded.HasUnitedRectangles();
    // Starts from the old layout and puts the positions given by the header over it.
    MapReader::CAttributeMask mask = MapReader::CAttributeMask::defOldRoadAttributeMask;
    mask.SetPositions(decoded.mask.data(), decoded.mask.size());
    if (decoded.HasNewMask())
    {
        m_pDefaultAttributeMask = MapReader::CAttributeMask::Shared(MapReader::CAttributeMask::defNewRoadAttributeMask);
        m_pRoadAttributeMask = MapReader::CAttributeMask::Shared(mask);
    }
    else
    {
        // An old-format mask is converted, so readers of the road mask meet the newer numbering in
        // both cases. The default mask is not touched in this branch.
        MapReader::CAttributeMask converted;
        MapReader::CAttributeMask::ConvertToNew(mask, converted);
        m_pRoadAttributeMask = MapReader::CAttributeMask::Shared(converted);
    }
    return EMapHeaderError::None;
}

template <class Header>
Library::CFuture<std::shared_ptr<const HeaderWithFile<Header>>>
CMapFileInfo::RequestHeader(AsyncHeader<Header>& slot, uint32_t offset, uint32_t size, uint32_t skip)
{
    using Kept = std::shared_ptr<const HeaderWithFile<Header>>;
    // The outer lambda captures by reference and so relies on running before Get returns. The
    // continuation may run after this call has ended, which is why it captures by value.
    return slot.m_cache.Get(
        [&]() -> Library::CFuture<Kept>
        {
            std::shared_ptr<Library::CFile> file = GetFileHandle(slot.m_eType);
            if (!file)
                return ReadError<Kept>();
            // The table stays alive until the read has ended and the slot has kept its outcome.
            return MapReader::ReadExactly(file, offset, size)
                .Then(
                    [self = shared_from_this(), file, skip](Library::CFuture<std::vector<uint8_t>> read)
                    {
                        // GetValue rethrows the error of a failed read, so the copy below is
                        // reached with a full buffer alone.
                        const std::vector<uint8_t> bytes = read.GetValue();
                        auto value = std::make_shared<HeaderWithFile<Header>>(HeaderWithFile<Header>{file, {}});
                        // Needs size to be at least skip plus sizeof(Header): a level header
                        // passes its own size and skip 0, an area header eight bytes more and skip
                        // 8.
                        std::memcpy(&value->header, bytes.data() + skip, sizeof(Header));
                        return Kept(std::move(value));
                    },
                    Library::InlineExecutor());
        });
}

Library::CFuture<CMapFileInfo::LevelHeaderPtr> CMapFileInfo::GetLvlHeader(const MapReader::Lod& lod)
{
    return RequestHeader(m_levelHeaders[lod.GetValue()], m_header.m_dwLevelHeaderOffset, sizeof(LEVELHEADER), 0);
}

Library::CFuture<CMapFileInfo::LevelHeaderPtr> CMapFileInfo::GetLvlHeader(int legacyLevel)
{
    return GetLvlHeader(MapReader::Lod::FromLegacyWcl(legacyLevel));
}

Library::CFuture<CMapFileInfo::AreaHeaderPtr> CMapFileInfo::GetAreaHeader(const MapReader::Lod& lod)
{
    // Goes back from the Lod to the legacy level, as the slots are ordered by it: legacy level 8
    // becomes slot 5, the level-8 area file.
    return RequestHeader(m_areaHeaders[AreaSlot(lod.GetLegacyWclValue())], 0, kAreaHeaderRead, 8);
}

Library::CFuture<CMapFileInfo::AreaHeaderPtr> CMapFileInfo::GetAreaHeader(int legacyLevel)
{
    return GetAreaHeader(MapReader::Lod::FromLegacyWcl(legacyLevel));
}

Library::CFuture<MapReader::GraphHeaderPtr> CMapFileInfo::GetGraphHeader()
{
    return m_graphHeader.Get(
        [&]
        {
            return MapReader::LoadGraphHeader(GetGraphFile(0), m_iso)
                .Then(
                    [self = shared_from_this()](Library::CFuture<MapReader::GraphHeaderPtr> load)
                    {
                        MapReader::GraphHeaderPtr header = load.GetValue();
                        // A map unloaded meanwhile leaves the features unset; its table goes with it.
                        const std::shared_ptr<const MapReader::CMMFMap> map = self->m_services.FindMap(self->m_iso);
                        // The features are copied before the header leaves this continuation, so
                        // those who share it do not see them change. They are taken once: a later
                        // change in the map does not reach a header already kept.
                        if (header && map)
                        {
                            header->m_bHasTaxi = map->HasTaxi();
                            header->m_bHasLogistic = map->HasLogistic();
                        }
                        return header;
                    },
                    Library::InlineExecutor());
        });
}

Library::CFuture<MapReader::PoiReader::PoiTreesPtr> CMapFileInfo::GetPoiTrees()
{
    return m_poiTrees.Get(
        [&]
        {
            std::shared_ptr<Library::CFile> file = GetFileHandle(MfpPoiTreeFile);
            // The error names the kind and the reason, unlike the plain read_error of level and
            // area headers.
            if (!file)
                return Library::MakeExceptionalFuture<MapReader::PoiReader::PoiTreesPtr>(NoFileHandle(MfpPoiTreeFile));
            // The table outlives the load that fills its slot.
            return MapReader::PoiReader::LoadPoiTrees(std::move(file))
                .Then([self = shared_from_this()](Library::CFuture<MapReader::PoiReader::PoiTreesPtr> load)
                      { return load.GetValue(); },
                      Library::InlineExecutor());
        });
}
