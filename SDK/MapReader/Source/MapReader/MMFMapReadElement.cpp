/*
 * Finds the bytes of one element in a map's rectangle files and hands them to the element to
 * decode. A legacy level and a rectangle type select a file, and the header read from it fills a
 * handle whose records hold the begin and end of each element. The element reads turn a handle and
 * id, or a single record, into a file positioned at the element's first byte, then call the
 * matching virtual read of the element. A handle must therefore have its header read before it is
 * used for elements. When no slot can be found, the answer is Error and the element is not called.
 */
#include "MapReader/Source/MapReader/MMFMap.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapReader/Source/MapReader/Map/Element.h"
#include "MapReader/Source/MapReader/Map/RectangleHeaderReader.h"
#include "MapReader/Source/MapReader/MapRectangles/MapRectangle.h"
#include "Root/Source/Log/Log.h"

#include <climits>
#include <optional>

namespace
{
// The files of each legacy level's rectangles; levels 3 to 5 and above 9 have none.
struct TRectangleFiles
{
    uint8_t legacyLevel;
    EMapFileType roadLevel;
    EMapFileType area;
};
// Levels 6 to 9 share one road-level file but have an area file each: level 7 gives MfpLevel9File
// for RoadLevelRectangle and MfpArea7File for another type.
constexpr TRectangleFiles kRectangleFiles[] = {
    {0, MfpLevel0File, MfpArea0File}, {1, MfpLevel1File, MfpArea1File}, {2, MfpLevel2File, MfpArea2File},
    {6, MfpLevel9File, MfpArea6File}, {7, MfpLevel9File, MfpArea7File}, {8, MfpLevel9File, MfpArea8File},
    {9, MfpLevel9File, MfpArea9File},
};

EMapFileType RectangleFileType(uint8_t legacyLevel, MapReader::CMMFMap::RectangleType type)
{
    for (const TRectangleFiles& files : kRectangleFiles)
    {
        if (files.legacyLevel == legacyLevel)
            return type == MapReader::CMMFMap::RoadLevelRectangle ? files.roadLevel : files.area;
    }
    // A level without a row, such as 4, ends here; both header reads test for this value before
    // they ask for a file handle.
    return MfpNoType;
}

// An element's bytes: where they start and how many there are.
struct TSlot
{
    // Borrowed from the handle or record the slot was made from, whose shared pointer has to keep
    // the file alive while the element reads.
    Library::CFile* file = nullptr;
    uint32_t length = 0;
};

// The slot's range, with the file positioned at its start; none for a slot whose end lies before its begin.
std::optional<TSlot> Position(Library::CFile* file, uint32_t begin, uint32_t end)
{
    // An end before begin is refused because the unsigned difference below would wrap to a huge
    // length. Seek takes an int, so a begin above INT32_MAX would turn negative in the cast. Equal
    // begin and end pass and give a length of 0.
    if (!file || end < begin || begin > static_cast<uint32_t>(INT32_MAX)
        || !file->Seek(static_cast<int>(begin), Library::CFile::ESeekMode::Begin))
        return std::nullopt;
    // Begin 100 and end 340 give a length of 240: end is the first byte past the element.
    return TSlot{file, end - begin};
}

std::optional<TSlot> Position(const RectangleHandle* handle, uint8_t id)
{
    // Presence is tested before id is used as an index into m_records.
    if (!handle || !handle->IsPresent(id))
        return std::nullopt;
    const RECTELEMENT& slot = handle->m_records[id];
    return Position(handle->m_pFile.get(), slot.m_dwBegin, slot.m_dwEnd);
}

std::optional<TSlot> Position(const RectangleRecord& record)
{
    if (!record.IsValid())
        return std::nullopt;
    return Position(record.m_pFile.get(), record.m_dwBegin, record.m_dwEnd);
}

// The Position call in the argument is evaluated before this body runs, so the file already stands
// at the element when read is called. Seeking for another element in between would break that.
template <class Read>
Library::CReadState ReadSlot(const std::optional<TSlot>& slot, Read read)
{
    return slot ? read(*slot) : Library::CReadState(Library::EReadState::Error);
}
}  // namespace

namespace MapReader
{
Library::CFuture<RectangleHandle> CMMFMap::ReadRectangleHeader(int32_t position, const Lod& lod, bool world,
                                                               RectangleType type) const
{
    const auto legacy = static_cast<uint8_t>(world ? lod.GetLegacyWclValue() : lod.GetLegacyCountryValue());
    const EMapFileType kind = RectangleFileType(legacy, type);
    std::shared_ptr<Library::CFile> file = kind == MfpNoType ? nullptr : GetFileHandle(kind);
    if (!file)
    {
        MORVA_LOG(Error) << "SetRectangle: no file handle";
        // The failure travels in the returned future instead of being thrown here, so callers find
        // it where they look for the result.
        return Library::MakeExceptionalFuture<RectangleHandle>(std::make_exception_ptr(Library::CFile::read_error()));
    }
    return RectangleHeaderReader::ReadAsync(std::move(file), position, m_iso);
}

Library::CReadState CMMFMap::ReadRectangleHeader(RectangleHandle* handle, int32_t position, uint8_t legacyLevel,
                                                 RectangleType type) const
{
    // Cleared before a step can fail, so that a reused handle does not still pass for loaded after
    // an early return. The handle itself must not be null.
    handle->m_bLoaded = false;
    const EMapFileType kind = RectangleFileType(legacyLevel, type);
    const std::shared_ptr<Library::CFile> file = kind == MfpNoType ? nullptr : GetFileHandle(kind);
    // A level without files and a file that cannot be had both answer Pending, where the
    // asynchronous form gives a read_error.
    if (!file)
        return Library::EReadState::Pending;
    return RectangleHeaderReader::Read(file, position, m_iso, *handle);
}

// The element is dereferenced as soon as a slot is found, so it must not be null; a null handle
// just gives Error.
Library::CReadState CMMFMap::ReadElement(const RectangleHandle* handle, CElement* element, uint8_t id) const
{
    return ReadSlot(Position(handle, id), [&](const TSlot& slot) { return element->Read(slot.file, slot.length); });
}

Library::CReadState CMMFMap::ReadElement(const RectangleHandle* handle, CElement* element, uint8_t id,
                                         uint32_t value) const
{
    return ReadSlot(Position(handle, id),
                    [&](const TSlot& slot) { return element->Read(slot.file, slot.length, value); });
}

Library::CReadState CMMFMap::ReadElement(const RectangleHandle* handle, CElement* element, uint8_t id,
                                         Library::LONGRECT* rect, const Library::CIso& iso) const
{
    return ReadSlot(Position(handle, id),
                    [&](const TSlot& slot) { return element->Read(slot.file, slot.length, rect, iso); });
}

Library::CReadState CMMFMap::ReadElement(const RectangleHandle* handle, CElement* element, uint8_t id,
                                         Library::LONGRECT* rect, int a, int b) const
{
    return ReadSlot(Position(handle, id),
                    [&](const TSlot& slot) { return element->Read(slot.file, slot.length, rect, a, b); });
}

Library::CReadState CMMFMap::ReadElement(const RectangleHandle* handle, CElement* element, uint8_t id,
                                         Root::CMap<unsigned int, unsigned int, void*, void*>& map) const
{
    return ReadSlot(Position(handle, id),
                    [&](const TSlot& slot) { return element->Read(slot.file, slot.length, map); });
}

// A record brings its own file and range, so its IsValid takes the place of the handle and id
// checks.
Library::CReadState CMMFMap::ReadElement(const RectangleRecord& record, CElement* element, Library::LONGRECT* rect,
                                         const Library::CIso& iso) const
{
    return ReadSlot(Position(record),
                    [&](const TSlot& slot) { return element->Read(slot.file, slot.length, rect, iso); });
}

// Passes no rectangle and the map's own m_iso, and hands second and third on unchecked, so the
// element has to cope with null ones.
Library::CReadState CMMFMap::ReadRoadElement(const RectangleHandle* handle, CElement* element, Library::CFile* second,
                                             Library::CFile* third, uint8_t id) const
{
    return ReadSlot(Position(handle, id), [&](const TSlot& slot)
                    { return element->ReadRoad(slot.file, second, third, slot.length, nullptr, m_iso); });
}

Library::CReadState CMMFMap::ReadRoadElement(const RectangleHandle* handle, CElement* element, Library::CFile* second,
                                             Library::CFile* third, uint8_t id, Library::LONGRECT* rect,
                                             const Library::CIso& iso) const
{
    // Refused before Position runs, so the file is not moved for a read that cannot take place.
    if (!third)
        return Library::EReadState::Error;
    return ReadSlot(Position(handle, id), [&](const TSlot& slot)
                    { return element->ReadRoad(slot.file, second, third, slot.length, rect, iso); });
}

Library::CReadState CMMFMap::ReadRoadElement(const RectangleRecord& record, CElement* element, Library::CFile* second,
                                             Library::CFile* third, Library::LONGRECT* rect,
                                             const Library::CIso& iso) const
{
    if (!third)
    {
        // Only maps with united rectangles keep all of a road in one file.
        const std::shared_ptr<const CMMFMap> map = m_services.FindMap(iso);
        // Error needs proof that the map keeps roads in several files: if the map is not found or
        // has no file info, the read goes ahead without a third file.
        if (map && map->GetMapFileInfo() && !map->GetMapFileInfo()->HasUnitedRectangles())
            return Library::EReadState::Error;
    }
    return ReadSlot(Position(record), [&](const TSlot& slot)
                    { return element->ReadRoad(slot.file, second, third, slot.length, rect, iso); });
}

uint32_t CMMFMap::GetElementPos(const RectangleHandle* handle, uint8_t id) const
{
    // The value for "no element" cannot be mistaken for a readable slot, since Position refuses a
    // begin above INT32_MAX.
    return handle && handle->IsPresent(id) ? handle->m_records[id].m_dwBegin : 0xFFFFFFFF;
}
}  // namespace MapReader
