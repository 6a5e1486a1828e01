/*
 * Resolves a street entry to its road geometry and its address offsets. The entry's rectangles
 * value leads to one or more records in the map's name-hierarchy file, and each record gives a
 * name, the tiles the street lies in and an address offset. parseRoads pools names and tiles over
 * all records and asks the map reader for the matching roads, from which parse takes the area and
 * position. parseAddressOffsets walks the same records for their addresses alone. The server
 * variant touches neither file nor reader and copies what the entry holds.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/StreetParsers.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CFullTextSearch.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/Internal/DetailAnswers.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/MapSearchResultDetail.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/EntryOfType.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/Utils/StreamUtils.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

#include <algorithm>
#include <utility>

namespace Search
{
namespace
{
// Byte position of the 32-bit flags word in the name-hierarchy file.
constexpr uint32_t kFlagsPosition = 4;

// The name-hierarchy file of the map and whether its records carry a street-info byte; null when its flags cannot
// be read. A street entry points into the file: without it this throws what the map says of it.
std::shared_ptr<Library::CFile> NameHierarchy(const CFullTextSearch& fts, bool& streetInfo)
{
    std::shared_ptr<Library::CFile> file = fts.mapData().NeededFile(MfpNHNameFile);
    uint32_t flags = 0;
    if (!StreamUtils::seekBinary(file.get(), kFlagsPosition) || !StreamUtils::readValue(file.get(), flags))
        return nullptr;
    // Set only once the flags are read; callers must not rely on it when the result is null.
    streetInfo = CityDataMasks::HasStreetInfo(flags);
    return file;
}
}  // namespace

bool ReadStreetOffsets(const CFullTextSearch& fts, uint32_t rectangles, std::vector<uint32_t>& offsets)
{
    // Without the multi-parent flag the value is itself the offset of the street's single record.
    // With it, the rest of the value is a position in the street offsets section, so the flag has
    // to be stripped before seeking.
    if (!IsMultiparentOffset(rectangles))
    {
        offsets.push_back(rectangles);
        return true;
    }
    auto reader = fts.pack().getReader();
    std::vector<uint32_t> read;
    if (!reader || !reader->seek(ESearchPackSection::StreetOffsets, CleanMultiparentFlag(rectangles)) ||
        !reader->readCountedList(read) || read.empty())
        return false;
    // Results are added to what the caller already has, and a failed read above leaves that
    // untouched.
    if (offsets.empty())
        offsets = std::move(read);
    else
        offsets.insert(offsets.end(), read.begin(), read.end());
    return true;
}

// A record starts with a 32-bit name, then the optional street-info byte, then a 32-bit word. For
// a record at 100 the word is at 104, or at 105 with the byte. On false, the name and the tiles
// read before the failure may already be in the sets.
bool ReadStreetEntry(Library::CFile& file, uint32_t offset, bool streetInfo, std::set<uint32_t>& names,
                     std::set<uint32_t>& tiles)
{
    uint32_t name = 0;
    uint32_t word = 0;
    if (!StreamUtils::seekBinary(&file, offset) || !StreamUtils::readValue(&file, name) ||
        !StreamUtils::seekBinary(&file, offset + 4 + (streetInfo ? 1 : 0)) || !StreamUtils::readValue(&file, word))
        return false;
    names.insert(name);
    const bool list = StreetDataMasks::HasMultipleRectangles(word);
    const bool builtup = StreetDataMasks::HasBuiltupName(word);
    // With neither flag set, the word is the one tile itself and not an offset.
    if (!list && !builtup)
    {
        tiles.insert(word);
        return true;
    }
    // Otherwise the word leads to data elsewhere in the file: 4 bytes to skip if there is a
    // built-up name, a one-byte count if there is a list, then the tiles. With both flags and an
    // offset of 200, the count is at 204 and the tiles are at 205, 209 and so on. Without a list
    // no count is stored, and the preset 1 reads a single tile.
    uint8_t count = 1;
    if (!StreamUtils::seekBinary(&file, StreetDataMasks::GetRectangleListOffset(word) + (builtup ? 4 : 0)) ||
        (list && !StreamUtils::readValue(&file, count)))
        return false;
    for (uint8_t i = 0; i < count; ++i)
    {
        uint32_t tile = 0;
        if (!StreamUtils::readValue(&file, tile))
            return false;
        tiles.insert(tile);
    }
    return true;
}

Library::CFuture<CDetailParserStreet::Roads> CDetailParserStreet::parseRoads(const CFullTextSearch& fts,
                                                                             const CSearchStreet& street)
{
    bool streetInfo = false;
    std::shared_ptr<Library::CFile> file;
    // A missing file makes NameHierarchy throw; the exception is moved into the future so that
    // callers meet failures in one place. Unreadable flags, in contrast, count as no roads.
    try
    {
        file = NameHierarchy(fts, streetInfo);
    }
    catch (...)
    {
        return Library::MakeExceptionalFuture<Roads>(std::current_exception());
    }
    if (!file)
        return Library::MakeReadyFuture(Roads());
    std::vector<uint32_t> offsets;
    if (!ReadStreetOffsets(fts, street.getRectanglesOffset(), offsets))
        return Library::MakeExceptionalFuture<Roads>(std::make_exception_ptr(Library::CFile::read_error()));
    std::set<uint32_t> names;
    std::set<uint32_t> tiles;
    // The result is not checked: a record that cannot be read does not stop the others. The sets
    // drop names and tiles that several records share.
    for (const uint32_t offset : offsets)
        ReadStreetEntry(*file, offset, streetInfo, names, tiles);
    return fts.mapData().Reader().GetNamedRoads(fts.pack().GetIso(), street.getBoundary(), tiles, names);
}

bool CDetailParserStreet::parseAddressOffsets(const CFullTextSearch& fts, const CSearchStreet& street,
                                              std::vector<uint32_t>& offsets)
{
    // ReadStreetOffsets appends, so old content would otherwise be taken for record offsets.
    // Unlike parseRoads, this method lets an exception from NameHierarchy through to the caller.
    offsets.clear();
    bool streetInfo = false;
    const std::shared_ptr<Library::CFile> file = NameHierarchy(fts, streetInfo);
    // The records' offsets, each replaced in place by its record's address offset.
    if (!file || !ReadStreetOffsets(fts, street.getRectanglesOffset(), offsets))
        return false;
    // Compacts in place: kept never passes the record being read, so no unread offset is
    // overwritten. Records 100, 250, 400 with addresses 70, kNone, 30 leave 70, 30, which the sort
    // turns into 30, 70. True can therefore come with an empty list.
    size_t kept = 0;
    for (const uint32_t record : offsets)
    {
        uint32_t address = kNone;
        if (StreamUtils::seekBinary(file.get(), record + 8 + (streetInfo ? 1 : 0)) &&
            StreamUtils::readValue(file.get(), address) && address != kNone)
            offsets[kept++] = address;
    }
    offsets.resize(kept);
    std::sort(offsets.begin(), offsets.end());
    offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
    return true;
}

Library::CFuture<CGeocoderDetailResult> CDetailParserStreet::parse(const std::shared_ptr<CFullTextSearch>& fts,
                                                                   std::shared_ptr<CTrieSearchData> entry,
                                                                   const CDetailRequest&) const
{
    const CSearchStreet* street = EntryOfType<CSearchStreet>(entry.get());
    if (street == nullptr)
        return DetailAnswers::Refused("no street entry");
    // The continuation holds fts only to keep it alive until the reader has answered.
    return parseRoads(*fts, *street)
        .Then(
            [fts](Library::CFuture<Roads> found)
            {
                const Roads roads = found.GetValue();
                if (roads.empty())
                    return CGeocoderDetailResult{Error, nullptr};
                Library::LONGRECT area = Library::LONGRECT::Invalid;
                for (const auto& road : roads)
                    area.Grow(road->GetArea());
                auto detail = std::make_shared<CDetailStreet>();
                detail->setRectangle(area);
                // The position is the first point of the first road's geometry; if that road has
                // none, the detail keeps its area but gets no position here.
                if (const auto geometry = roads.front()->GetGeometry(); geometry && !geometry->empty())
                    detail->setPosition(geometry->front());
                return CGeocoderDetailResult{Success, std::move(detail)};
            },
            Library::InlineExecutor());
}

Library::CFuture<CGeocoderDetailResult> CDetailParserStreetServer::parse(const std::shared_ptr<CFullTextSearch>&,
                                                                         std::shared_ptr<CTrieSearchData> entry,
                                                                         const CDetailRequest&) const
{
    const CSearchStreet* street = EntryOfType<CSearchStreet>(entry.get());
    if (street == nullptr)
        return DetailAnswers::Refused("no street entry");
    auto detail = std::make_shared<CDetailStreet>();
    detail->setPosition(street->getPosition());
    detail->setRectangle(street->getBoundary());
    return DetailAnswers::Ready(Success, std::move(detail));
}
}  // namespace Search
