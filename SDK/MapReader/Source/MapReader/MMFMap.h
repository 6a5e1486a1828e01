#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/CacheFutureData.h"
#include "Library/Source/Codes/CIso.h"
#include "Library/Source/File/CReadState.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/Lod.h"
#include "MapReader/Source/MapReader/MapLangTable.h"
#include "MapReader/Source/MapReader/MMFMapFile.h"
#include "MapReader/Source/MapReader/MMFMapTimes.h"
#include "MapReader/Source/MapReader/Map/MapHeaderError.h"
#include "MapReader/Source/MapReader/Map/Structures.h"
#include "MapReader/Source/MapReader/MapFileType.h"
#include "Root/Source/String/CFilePath.h"

#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

class CElement;
class CMapFileInfo;

namespace Root
{
template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE> class CMap;
}  // namespace Root

struct RectangleRecord;

namespace MapReader
{
class IMapServices;

// What the other modules ask about a map.
class IMap
{
public:
    virtual ~IMap() = default;

    virtual bool IsOnline() const = 0;
    virtual bool IsAmerica() const = 0;
    virtual bool IsEurope() const = 0;
    virtual bool IsAustralia() const = 0;
    // 1 for miles, else 0.
    virtual uint32_t GetSpeedUnits() const = 0;
    virtual Library::LONGRECT GetMapRectangle() const = 0;
    virtual Root::CString GetMapProvider() const = 0;
    // Seconds since 2001-01-01; 0xFFFFFFFF when the header gives none.
    virtual uint32_t GetMapReleaseDate() const = 0;
    virtual uint32_t GetMapParseDate() const = 0;
    // The header's daylight-saving domain holds more than one interval.
    virtual bool UseDst() const = 0;
    virtual bool HasEmergency() const = 0;
    virtual bool HasLogistic() const = 0;
    virtual bool HasTaxi() const = 0;
    virtual bool IsOsmProvider() const = 0;
    // 1 left, 2 right.
    virtual uint32_t GetDrivingSide() const = 0;
};

// One country map (or the world overview map "wcl"): its files, bound by LoadMap, and the values of its header,
// read by LoadMapHeader or SetMapHeader on the loading thread before the map is shared. The map manager holds it
// through a shared pointer; readers that hold it (or a file, header or handle of it) keep what they read open
// after the map has been unloaded.
//
//   auto map = std::make_shared<MapReader::CMMFMap>(services);
//   if (map->LoadMap(folder + "/deu.l2g", Library::CIso("deu"), CMapFile::ELoadFilter::OfflineOnly)
//       && map->LoadMapHeader() == EMapHeaderError::None)
//       Publish(map);
class CMMFMap : public IMap
{
public:
    enum RectangleType : uint8_t
    {
        RoadLevelRectangle = 0,
        AreaRectangleType = 1,  // any value but 0 selects the area files
    };

    explicit CMMFMap(IMapServices& services);
    ~CMMFMap() override;

    // The services the map was made with: the pool its readers continue on.
    IMapServices& GetServices() const { return m_services; }

    bool IsOnline() const override;
    bool IsAmerica() const override;
    bool IsEurope() const override;
    bool IsAustralia() const override;
    uint32_t GetSpeedUnits() const override { return m_nSpeedUnits == kMiles ? 1 : 0; }
    // Corners (X, Y + H) and (X + W, Y) of the header record.
    Library::LONGRECT GetMapRectangle() const override;
    Root::CString GetMapProvider() const override { return m_strProvider; }
    uint32_t GetMapReleaseDate() const override { return m_nReleaseDate; }
    uint32_t GetMapParseDate() const override { return m_nParseDate; }
    bool UseDst() const override { return m_daylightTime.GetIntervalsCount() > 1; }
    bool HasEmergency() const override { return m_bEmergency; }
    bool HasLogistic() const override { return m_bLogistic; }
    bool HasTaxi() const override { return m_bTaxi; }
    bool IsOsmProvider() const override { return m_nProviderKind == 1; }
    uint32_t GetDrivingSide() const override { return m_nDrivingSide; }

    // Binds the files {base}{extension} and {base}.pak/{name}{extension}, where base is path without its
    // four-character extension (".l2g" or ".pak") and name is base's file name, spelled as the path spells the
    // map's code ("MCO" or "mco" for iso "mco"); nothing is opened but the height map. With OfflineOnly a map
    // without ".l2g" file, loose or packed, stays unbound and gives false.
    bool LoadMap(const Root::CFilePath& path, const Library::CIso& iso, CMapFile::ELoadFilter filter);
    // Reads and parses the header. A header that names another country than the one bound, or no valid code,
    // is refused like a short or unreadable one.
    EMapHeaderError LoadMapHeader();
    // The same for the header bytes of an online map.
    EMapHeaderError SetMapHeader(const std::vector<uint8_t>& bytes);
    // Drops the file table; for a map that is not shared (a failed load).
    void Release();

    const Library::CIso& GetIso() const { return m_iso; }
    bool IsWCL() const { return m_bWorld; }
    void setWCL() { m_bWorld = true; }
    const std::shared_ptr<CMapFileInfo>& GetMapFileInfo() const { return m_pFileInfo; }
    std::shared_ptr<Library::CFile> GetFileHandle(EMapFileType type) const;
    // CMapFileInfo::FileRefusal: null unless the map's file of the kind is there but was refused.
    std::exception_ptr FileRefusal(EMapFileType type) const;
    // IMapManager::no_file_handle for a file a reader did not get, saying which and why (CMapFileInfo::NoFileHandle).
    std::exception_ptr NoFileHandle(EMapFileType type) const;
    Library::CReadState GetFileState(EMapFileType type) const;
    void SetStreamed(bool streamed);
    void SetUnitedRectangles(bool united);
    // Null without a file table.
    const MAPHEADER* GetMapHeader() const;

    bool GetFileName(Root::CFilePath& out) const;
    bool GetProvider(Root::CString& out) const;
    // "%d.%02d" of year and month, 2018.06.
    bool GetReleaseDate(Root::CString& out) const;
    uint32_t GetSpeedUnitsHelper() const { return GetSpeedUnits(); }
    uint32_t GetReleaseDate() const { return m_nReleaseDate; }
    uint32_t GetParsedDate() const { return m_nParseDate; }
    bool HasExtendNMH() const { return m_bExtendedHouseNumberNames; }
    bool HasDscFlag() const { return m_bDsc; }
    uint32_t GetAdministrativeUnit() const { return m_nAdministrativeUnit; }
    // The daylight-saving time domain of the header.
    const CMMFMapTimes& GetDaylightTime() const { return m_daylightTime; }
    // id when the map lists it; else the map's first keyboard id; 0 when it lists none.
    uint8_t IsKeybInMap(uint8_t id) const;
    // The text of {base}{suffix} (else of the package entry), with "(c)" and "(C)" turned into the copyright
    // sign; out stays as it was when there is none.
    bool GetCopyright(Root::CString& out, const Root::CString& suffix) const;
    // The quoted value after tag inside the first "<language" element of text; empty when there is none.
    static Root::CString GetTag(const Root::CString& text, const Root::CString& tag);

    // The language that multilingual tables made from now on resolve for; set by the loader before the map is
    // shared. A table made before keeps the preference it was made with.
    void InitMapLangTable(const CMapLangPreference& preference) { m_langPreference = preference; }
    // The multilingual table of kind, read on the first request and kept (null when the map has no file of the
    // kind). The name file's table is refused, with an error line and null, on a map of united rectangles.
    Library::CFuture<CMapLangTable::Ptr> GetMultilangTableHeader(MultilangTableFile kind) const;
    // The table that serves names of a file kind: the POI table for MfpPoiTreeFile and MfpPoiNameFile, else the
    // name file's.
    Library::CFuture<CMapLangTable::Ptr> GetMultilangTableHeader(EMapFileType type) const;
    // Starts the reads of both tables, so that readers that may not wait find them done; waits for nothing.
    void PreloadMultilangTables() const;

    // The header of the rectangle at position in the road-level (type 0) or area file of the Lod's legacy level
    // (the world numbering when world is set). Fails with read_error when the level has no such file or the
    // header is refused (RectangleHeaderReader).
    Library::CFuture<RectangleHandle> ReadRectangleHeader(int32_t position, const Lod& lod, bool world,
                                                          RectangleType type) const;
    // The same into a new handle on the calling thread: Pending when the legacy level has no file of the type
    // or the file is not there.
    Library::CReadState ReadRectangleHeader(RectangleHandle* handle, int32_t position, uint8_t legacyLevel,
                                            RectangleType type) const;

    // Element reading: the element reads its slot's bytes after a seek to their start. Error, without reading,
    // for a slot that is absent or whose end lies before its begin.
    Library::CReadState ReadElement(const RectangleHandle* handle, CElement* element, uint8_t id) const;
    Library::CReadState ReadElement(const RectangleHandle* handle, CElement* element, uint8_t id,
                                    uint32_t value) const;
    Library::CReadState ReadElement(const RectangleHandle* handle, CElement* element, uint8_t id,
                                    Library::LONGRECT* rect, const Library::CIso& iso) const;
    Library::CReadState ReadElement(const RectangleHandle* handle, CElement* element, uint8_t id,
                                    Library::LONGRECT* rect, int a, int b) const;
    Library::CReadState ReadElement(const RectangleHandle* handle, CElement* element, uint8_t id,
                                    Root::CMap<unsigned int, unsigned int, void*, void*>& map) const;
    Library::CReadState ReadElement(const RectangleRecord& record, CElement* element, Library::LONGRECT* rect,
                                    const Library::CIso& iso) const;
    Library::CReadState ReadRoadElement(const RectangleHandle* handle, CElement* element, Library::CFile* second,
                                        Library::CFile* third, uint8_t id) const;
    // Error also for a null third file.
    Library::CReadState ReadRoadElement(const RectangleHandle* handle, CElement* element, Library::CFile* second,
                                        Library::CFile* third, uint8_t id, Library::LONGRECT* rect,
                                        const Library::CIso& iso) const;
    // Error also for a null third file when the map of iso is loaded without united rectangles.
    Library::CReadState ReadRoadElement(const RectangleRecord& record, CElement* element, Library::CFile* second,
                                        Library::CFile* third, Library::LONGRECT* rect,
                                        const Library::CIso& iso) const;
    // The begin of slot id; 0xFFFFFFFF when it is absent.
    uint32_t GetElementPos(const RectangleHandle* handle, uint8_t id) const;

    // Whether the routing graph marks the level as not interconnected; false for a level past the level table and
    // for a map without a usable graph. Answers with the graph header, so it never blocks a reading thread.
    Library::CFuture<bool> IsNotInterconectedLevel(uint8_t level) const;

private:
    static constexpr uint32_t kMiles = 1;
    static constexpr uint32_t kKilometres = 2;

    EMapHeaderError ParseMapInfo();

    IMapServices& m_services;
    Library::CIso m_iso;
    Root::CString m_strProvider;
    Root::CString m_strReleaseDate;
    uint32_t m_nProviderKind = 0;  // 1 "os", 2 any other named provider, 0 none
    uint32_t m_nDrivingSide = 2;
    uint32_t m_nSpeedUnits = kKilometres;
    bool m_bHeaderParsed = false;
    bool m_bTaxi = false;
    bool m_bLogistic = false;
    bool m_bEmergency = false;
    bool m_bExtendedHouseNumberNames = false;
    bool m_bDsc = false;
    uint32_t m_nAdministrativeUnit = 1;
    bool m_bWorld = false;
    uint32_t m_nReleaseDate = 0xFFFFFFFF;
    uint32_t m_nParseDate = 0xFFFFFFFF;
    std::shared_ptr<CMapFileInfo> m_pFileInfo;
    std::vector<uint8_t> m_keyboardIds;
    CMMFMapTimes m_daylightTime;
    CMapLangPreference m_langPreference;
    using LangTableSlot = Library::CacheFutureDataShared<CMapLangTable::Ptr>;
    // A slot lives on while a read it started runs, so an unload never cuts a read short.
    std::array<std::shared_ptr<LangTableSlot>, 2> m_langTables{LangTableSlot::Create(), LangTableSlot::Create()};
};

// The text before the first ";" of text, which keeps what follows it; without ";" the whole text, which stays
// as it is.
Root::CString GetNextHeaderToken(Root::CString& text);
}  // namespace MapReader
