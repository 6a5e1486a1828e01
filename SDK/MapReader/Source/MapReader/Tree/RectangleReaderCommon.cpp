/*
 * Shared helpers of the rectangle readers: presence checks, the choice of file type for a level, a
 * map's bounding box and the reading of rectangle headers. The checks return false for a null
 * pointer and leave it to the caller whether that means an empty result or an error.
 * ReadRectangleList is the last stage of a query: it starts a header read per selected rectangle
 * and joins them into handles in the order of its input.
 */
#include "MapReader/Source/MapReader/Tree/RectangleReaderCommon.h"
#include "MapReader/Source/MapReader/Map/ContinueAfterRead.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapReader/Source/MapReader/MapReadErrors.h"
#include "Root/Source/Log/Log.h"

namespace MapReader::RectReaderCommon
{
namespace
{
// Logs the given text as an error when the pointer is null, so callers of the checks built on it
// need not log again.
bool IsPresent(const void* object, const char* missing)
{
    if (object == nullptr)
        MORVA_LOG(Error) << missing;
    return object != nullptr;
}
}  // namespace

// Logs nothing, unlike the other checks; a caller can report the case with NoMapHeader, which
// names the map.
bool CheckMapHeader(const MAPHEADER* header)
{
    return header != nullptr;
}

// Returned as a pointer, not thrown, so that it can be put into a failed future.
std::exception_ptr NoMapHeader(const Library::CIso& iso)
{
    return std::make_exception_ptr(no_map(iso, "the map has no header, it was unloaded during the query"));
}

bool CheckLvlHeader(const LEVELHEADER* header)
{
    return IsPresent(header, "Visibility: Corrupted level header");
}

bool CheckAreaHeader(const AREAFILEHEADER* header)
{
    return IsPresent(header, "Visibility: Corrupted area header");
}

bool CheckMapFileInfo(const CMapFileInfo* info)
{
    return IsPresent(info, "Visibility: Out of range map index");
}

bool CheckMap(const CMMFMap* map)
{
    return IsPresent(map, "Visibility: no map");
}

// Works on the legacy country numbering, whose accepted values jump from 2 to 9. Any other value
// is logged and gives MfpNoType.
EMapFileType GetLevelFileType(const Lod& lod)
{
    switch (lod.GetLegacyCountryValue())
    {
    case 0:
        return MfpLevel0File;
    case 1:
        return MfpLevel1File;
    case 2:
        return MfpLevel2File;
    case 9:
        return MfpLevel9File;
    default:
        MORVA_LOG(Error) << "MapRectCache: Bad lod value";
        return MfpNoType;
    }
}

// Takes a legacy level directly. A level without area file gives MfpNoType with no log line, in
// contrast to GetLevelFileType.
EMapFileType GetAreaFileType(int legacyLevel)
{
    switch (legacyLevel)
    {
    case 0:
        return MfpArea0File;
    case 1:
        return MfpArea1File;
    case 2:
        return MfpArea2File;
    case 6:
        return MfpArea6File;
    case 7:
        return MfpArea7File;
    case 8:
        return MfpArea8File;
    case 9:
        return MfpArea9File;
    default:
        return MfpNoType;
    }
}

// The header stores the south-west corner and a size, so m_nY is the bottom and m_nY + m_nH the
// top: y 100 with height 50 gives top 150 and bottom 100. The sums go through unsigned numbers
// because overflow of signed ones is undefined in C++.
Library::LONGRECT ExtractBBox(const MAPHEADER& header)
{
    const auto wrappingSum = [](int32_t a, int32_t b)
    { return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); };
    return Library::LONGRECT(header.m_nX, wrappingSum(header.m_nY, header.m_nH), wrappingSum(header.m_nX, header.m_nW),
                             header.m_nY);
}

Library::CFuture<std::vector<MapRectangleHandle>> ReadRectangleList(IMapServices& services, const Lod& lod, bool world,
                                                                    const Rectangles& rectangles,
                                                                    CMMFMap::RectangleType type)
{
    if (rectangles.empty())
        return Library::MakeReadyFuture(std::vector<MapRectangleHandle>());
    std::vector<Library::CFuture<MapRectangleHandle>> reads;
    for (const MapRectangle& rectangle : rectangles)
    {
        // Offsets of 0x80000000 and above turn negative, for example 0xFFFFFFFF into -1, and are
        // left out without an error.
        const auto position = static_cast<int32_t>(rectangle.m_dwOffset);
        if (position < 0)
            continue;
        const std::shared_ptr<const CMMFMap> map = services.FindMap(rectangle.m_iso);
        // The map may have been unloaded since its index was read. Its rectangles then drop out,
        // so the result can be shorter than the input and must not be matched to it by index.
        if (!map)
            continue;
        // The rectangle is captured by value, since the caller's list may be gone when the header
        // arrives. Joining the two is little work, so it runs inline rather than as a pool task of
        // its own.
        reads.push_back(map->ReadRectangleHeader(position, lod, world, type)
                            .Then(
                                [rectangle](Library::CFuture<RectangleHandle> header)
                                {
                                    MapRectangleHandle read;
                                    // Assigns only the MapRectangle part of the result; the handle
                                    // is added next.
                                    static_cast<MapRectangle&>(read) = rectangle;
                                    read.m_handle = header.GetValue();
                                    return read;
                                },
                                Library::InlineExecutor()));
    }
    return ContinueAfterRead(
        Library::WhenAll(reads.begin(), reads.end()),
        [](Library::CFuture<std::vector<Library::CFuture<MapRectangleHandle>>> all)
        {
            std::vector<MapRectangleHandle> handles;
            // Goes through the reads in the order they were started, not the order they finished.
            // A failed one throws from GetValue and fails the whole list, even if the others
            // succeeded.
            for (Library::CFuture<MapRectangleHandle>& read : all.GetValue())
                handles.push_back(read.GetValue());
            return handles;
        },
        services.GetReaderPool());
}
}  // namespace MapReader::RectReaderCommon
