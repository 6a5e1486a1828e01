#pragma once

#include "Library/Source/Async/CacheFutureData.h"
#include "Library/Source/Codes/CIso.h"
#include "Library/Source/File/CReadState.h"
#include "MapReader/Source/MapReader/Lod.h"
#include "MapReader/Source/MapReader/MMFMapFile.h"
#include "MapReader/Source/MapReader/Map/AttributeMask.h"
#include "MapReader/Source/MapReader/Map/GraphHeaderLoader.h"
#include "MapReader/Source/MapReader/Map/MapHeaderError.h"
#include "MapReader/Source/MapReader/Map/PoiTrees.h"
#include "MapReader/Source/MapReader/Map/Structures.h"
#include "MapReader/Source/MapReader/MapFileType.h"
#include "MapReader/Source/MapReader/PublicTransport/PTFiles.h"
#include "MapReader/Source/MapReader/Terrain/TerrainFile.h"
#include "Root/Source/String/CFilePath.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CPTFile;

// The file table of one country map: a slot per kind of file, the map header record, and the level and area
// headers read once and shared. Made by the map's LoadMap and shared: a read in flight holds the table, so a map
// unloaded meanwhile frees it only when that read has ended.
//
//   auto info = std::make_shared<CMapFileInfo>(services, Library::CIso("deu"));
//   info->SetPaths(stems, folder);
//   info->SetFileInfo(MfpLevel2File, ".l2g", CMapFile::ELoadFilter::OfflineOnly);
//   info->GetLvlHeader(MapReader::Lod(0)).Then(..., Library::InlineExecutor());
class CMapFileInfo : public std::enable_shared_from_this<CMapFileInfo>
{
public:
    using LevelHeader = HeaderWithFile<LEVELHEADER>;
    using AreaHeader = HeaderWithFile<AREAFILEHEADER>;
    // Holding a header keeps it, and its file, after the map has been unloaded.
    using LevelHeaderPtr = std::shared_ptr<const LevelHeader>;
    using AreaHeaderPtr = std::shared_ptr<const AreaHeader>;

    CMapFileInfo(MapReader::IMapServices& services, const Library::CIso& iso);
    CMapFileInfo(const CMapFileInfo&) = delete;
    CMapFileInfo& operator=(const CMapFileInfo&) = delete;
    ~CMapFileInfo();

    // The stems of the map's files, which its slots refer to, its base path being the loose one, and the folder of
    // its files. Set once, before the slots.
    void SetPaths(std::shared_ptr<const TMapFileStems> stems, Root::CFilePath folderPath);
    // Sets the slot of a kind to the table's stems and extension, a kind's, which outlives the table
    // (CMapFile::SetInfo); the camera slot also takes the map's code, and the height-map file opens at once and
    // reads its header. Kinds without a slot are ignored.
    void SetFileInfo(EMapFileType type, std::string_view extension, CMapFile::ELoadFilter filter);
    // The public-transport files are those ending in extension in folder; nothing is touched yet.
    void LoadPTFiles(Root::CFilePath folder, const Root::CString& extension);

    // Null for a kind without a slot or a file that is not there.
    std::shared_ptr<Library::CFile> GetFileHandle(EMapFileType type);
    // For a kind the map may lack, and whose absence a reader answers with nothing: null when the file opens or
    // the map has none; NoFileHandle when the map's file is there but was refused, or missing though other files
    // of the map point into it (CheckFiles), which the reader fails with.
    std::exception_ptr FileRefusal(EMapFileType type);
    // IMapManager::no_file_handle for a kind whose file a reader did not get, saying why: "deu: no names file
    // (.nam)", "deu: the POI file (.poi) has a header that is cut short".
    std::exception_ptr NoFileHandle(EMapFileType type);
    // The same without the map's code: "no names file (.nam)".
    std::string DescribeMissingFile(EMapFileType type);
    // True only the first time it is asked for a kind: a reader that finds the file missing logs so once per map,
    // however many of its reads fail, since the load has said it already.
    bool FirstReadWithoutFile(EMapFileType type);
    // Opens every file the map has, as a load does, and says of each one refused, and of each one missing that
    // other files of an offline map point into, what a query on it would fail with, without the map's code: "the
    // POI file (.poi) has a header that ...", "no names file (.nam)". The names file is pointed into by every name
    // offset; the name-hierarchy file (.nhn) and the level-2 area file (.ar2) by the address-point file (.anh);
    // the search index (.fts) by the name-hierarchy and the address-point files; the address-point and POI files
    // (.anh, .poi) by the search index's entries of those kinds. Those missing then fail their readers (FileRefusal).
    // Called by the load, before the map is shared.
    std::vector<std::string> CheckFiles();
    // Error for a kind without a slot.
    Library::CReadState GetFileState(EMapFileType type);
    // Whether the ".l2g" file exists, loose or in the package; false for every other kind.
    bool ExistsOffline(EMapFileType type);
    // Graph levels 0 to 4; null for any other.
    std::shared_ptr<Library::CFile> GetGraphFile(int level);
    // {folder}/images.pak for MfpImages; empty for every other kind.
    Root::CFilePath GetFilePath(EMapFileType type) const;
    std::vector<std::shared_ptr<CPTFile>> GetPTFiles() { return m_ptFiles.GetFiles(); }
    CTerrainFile& GetTerrainFile();

    // Reads the header record from the ".header" file when it is longer than the record, else from the start of
    // the ".l2g" file. Nothing is kept unless the whole header is there and plain.
    EMapHeaderError LoadMapHeader();
    // The same from the header bytes of an online map.
    EMapHeaderError SetMapHeader(const std::vector<uint8_t>& bytes);
    const MAPHEADER& GetMapHeader() const { return m_header; }
    // The header came from a file.
    bool IsValid() const { return m_pHeaderFile != nullptr; }
    // Where the map's header puts each road attribute, in the newer numbering.
    // The process's shared copy (CAttributeMask::Shared): the roads read with it take it without a compare.
    const MapReader::CAttributeMask& GetRoadAttributeMask() const { return *m_pRoadAttributeMask; }
    // The default layout of the map's generation: the newer one when the header's mask is in the newer format.
    const MapReader::CAttributeMask& GetDefaultAttributeMask() const { return *m_pDefaultAttributeMask; }

    void SetStreamed(bool streamed) { m_bStreamed = streamed; }
    bool IsStreamed() const { return m_bStreamed; }
    void SetUnitedRectangles(bool united) { m_bUnitedRectangles = united; }
    bool HasUnitedRectangles() const { return m_bUnitedRectangles; }

    const Library::CIso& GetIso() const { return m_iso; }
    const Root::CFilePath& GetBasePath() const;
    const Root::CFilePath& GetPath() const { return m_folderPath; }

    // The level header of a level of detail, read once: 16 bytes at the map header's level header offset of the
    // level file (Lod 0, 1, 2, 3 and above: ".l2g", ".lv1", ".lv0", ".lv9"). Fails with read_error when the file
    // is missing or the read fails or comes short; waiting requests of a failed read fail with ReadDataError.
    Library::CFuture<LevelHeaderPtr> GetLvlHeader(const MapReader::Lod& lod);
    // Legacy levels 0, 1, 2, 6 to 9; throws std::out_of_range for any other.
    Library::CFuture<LevelHeaderPtr> GetLvlHeader(int legacyLevel);
    // The area header of the area file of the Lod's world level, read once like a level header.
    Library::CFuture<AreaHeaderPtr> GetAreaHeader(const MapReader::Lod& lod);
    // Legacy levels 0, 1, 2, 6 to 9: the area file of that very level; throws std::out_of_range for any other.
    Library::CFuture<AreaHeaderPtr> GetAreaHeader(int legacyLevel);
    // The routing graph header, read once from the level-0 graph file and shared; it carries the taxi and
    // logistic features of the map found under the table's code. Null for a map without a usable graph. A failed
    // read fails the request and the next one reads again.
    Library::CFuture<MapReader::GraphHeaderPtr> GetGraphHeader();
    // Both kd-trees of the current-format POI tree file, read once and shared. Fails with
    // MapReader::no_file_handle without the file; a failed read fails the request and the next one reads again.
    Library::CFuture<MapReader::PoiReader::PoiTreesPtr> GetPoiTrees();

private:
    template <class Header> struct AsyncHeader
    {
        explicit AsyncHeader(EMapFileType type) : m_eType(type) {}

        const EMapFileType m_eType;
        Library::CacheFutureData<std::shared_ptr<const HeaderWithFile<Header>>> m_cache;
    };

    // Reads size bytes at offset of the slot's file, once, keeping Header from byte skip on.
    template <class Header>
    Library::CFuture<std::shared_ptr<const HeaderWithFile<Header>>>
    RequestHeader(AsyncHeader<Header>& slot, uint32_t offset, uint32_t size, uint32_t skip);
    EMapHeaderError Adopt(const uint8_t* data, size_t size, bool online, std::shared_ptr<Library::CFile> source);

    MapReader::IMapServices& m_services;
    const Library::CIso m_iso;
    std::shared_ptr<Library::CFile> m_pHeaderFile;
    MAPHEADER m_header;
    std::array<AsyncHeader<LEVELHEADER>, 4> m_levelHeaders;  // by Lod::GetValue()
    std::array<AsyncHeader<AREAFILEHEADER>, 7> m_areaHeaders;
    Library::CacheFutureData<MapReader::GraphHeaderPtr> m_graphHeader;
    Library::CacheFutureData<MapReader::PoiReader::PoiTreesPtr> m_poiTrees;
    // The slots live in the table, which a load makes for every map: one allocation for all of them.
    // By kind, used by the kinds of a plain slot. Made whole: an array of optional slots, most of them set, is zeroed
    // first, which costs more than the few slots left unused.
    std::array<CMapFile, MfpFileLastIndex> m_plainSlots;
    CMapHeaderFile m_headerSlot;
    CCamMapFile m_camSlot;
    CTerrainFile m_terrainSlot;
    std::array<CMapFile*, MfpFileLastIndex> m_slots{};  // by kind; null for a kind without a slot
    // By kind: missing though other files of the map point into it (CheckFiles, before the map is shared).
    std::array<bool, MfpFileLastIndex> m_needed{};
    std::array<std::atomic<bool>, MfpFileLastIndex> m_readWithoutFile{};
    CPTFiles m_ptFiles;
    const MapReader::CAttributeMask* m_pRoadAttributeMask =
        MapReader::CAttributeMask::Shared(MapReader::CAttributeMask::defOldRoadAttributeMask);
    const MapReader::CAttributeMask* m_pDefaultAttributeMask =
        MapReader::CAttributeMask::Shared(MapReader::CAttributeMask::defOldRoadAttributeMask);
    std::atomic<bool> m_bStreamed{false};
    std::atomic<bool> m_bUnitedRectangles{false};
    std::shared_ptr<const TMapFileStems> m_pStems;
    Root::CFilePath m_folderPath;
};
