#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/AddressPointParser.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/AddressInterval/HouseNumberDistance.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CFullTextSearch.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/Internal/ContinueWith.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/Internal/DetailAnswers.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/MapSearchResultDetail.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/StreetParsers.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/EntryOfType.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/Utils/StreamUtils.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Utils/StringUtils.h"

#include "Search/Source/Search/Geocoder/CDetailRequest.h"

#include "Library/Source/Async/Async.h"
#include "Library/Source/Async/WhenAll.h"
#include "Library/Source/File/CFile.h"
#include "Library/Source/Geo/Geometry.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <optional>
#include <span>
#include <variant>

namespace Search
{
namespace
{
using Detail = CDetailParserAddressPoint::Detail;

constexpr double kEndMargin = 10;  // metres kept from a road's ends
constexpr double kSideOffset = 6;  // 1e-5 degree off the road

struct StoredPoint
{
    Library::LONGPOSITION position;
    uint32_t nameOffset = 0;
    int8_t entryOffset[2] = {0, 0};
};

constexpr uint32_t kRecordSize = 14;

StoredPoint StoredPointAt(const uint8_t* record)
{
    StoredPoint point;
    point.position = {StreamUtils::LoadLittleEndian<int32_t>(record),
                      StreamUtils::LoadLittleEndian<int32_t>(record + 4)};
    point.nameOffset = StreamUtils::LoadLittleEndian<uint32_t>(record + 8);
    point.entryOffset[0] = static_cast<int8_t>(record[12]);
    point.entryOffset[1] = static_cast<int8_t>(record[13]);
    return point;
}

// A street's usual block of records, and the distances of its texts, fit on the stack.
constexpr size_t kStackRecords = 32;

// size elements of usual where they fit, else of large.
template <class T, size_t N> std::span<T> ScratchOf(std::array<T, N>& usual, std::vector<T>& large, size_t size)
{
    if (size <= N)
        return {usual.data(), size};
    large.resize(size);
    return {large.data(), size};
}

// A street's stored points, their records kept as read and decoded as they are walked, and the name offsets of
// their house numbers, each once. The records of a usual street lie in place, those of a longer one on the heap.
class StoredPoints
{
public:
    size_t size() const { return m_bytes / kRecordSize; }
    StoredPoint operator[](size_t at) const
    {
        return StoredPointAt((m_large.empty() ? m_usual.data() : m_large.data()) + at * kRecordSize);
    }
    // Room for count more records after those kept, valid until the next call.
    uint8_t* Grow(size_t count);
    // Keeps the first count records.
    void Keep(size_t count) { m_bytes = count * kRecordSize; }

    std::vector<int> nameOffsets;

private:
    std::array<uint8_t, kStackRecords * kRecordSize> m_usual;
    std::vector<uint8_t> m_large;
    size_t m_bytes = 0;
};

uint8_t* StoredPoints::Grow(size_t count)
{
    const size_t start = m_bytes;
    m_bytes += count * kRecordSize;
    if (m_large.empty() && m_bytes <= m_usual.size())
        return m_usual.data() + start;
    if (m_large.empty())
        m_large.assign(m_usual.begin(), m_usual.begin() + static_cast<std::ptrdiff_t>(start));
    m_large.resize(m_bytes);
    return m_large.data() + start;
}

// The records of the blocks at the offsets, in file order; a block or record cut short ends its block. A block
// comes in one read, record by record only where that read fails.
void ReadStoredPoints(Library::CFile& file, const std::vector<uint32_t>& offsets, StoredPoints& stored)
{
    for (const uint32_t offset : offsets)
    {
        uint16_t count = 0;
        if (!StreamUtils::seekBinary(&file, offset) || !StreamUtils::readValue(&file, count))
            continue;
        const size_t before = stored.size();
        uint8_t* const block = stored.Grow(count);
        if (StreamUtils::readBinary(&file, block, uint32_t(count) * kRecordSize))
            continue;
        size_t read = 0;
        if (StreamUtils::seekBinary(&file, offset + sizeof(count)))
        {
            while (read < count && StreamUtils::readBinary(&file, block + read * kRecordSize, kRecordSize))
                ++read;
        }
        stored.Keep(before + read);
    }
}

int NameOffsetOf(const StoredPoint& point)
{
    return static_cast<int>(point.nameOffset);
}

using HouseNumberTexts = std::vector<Root::CString>;
using NameRead = Library::CFuture<std::shared_ptr<const MapReader::IName>>;

// An unreadable number is an empty text: far from any typed number.
Root::CString HouseNumberText(NameRead& read)
{
    try
    {
        if (const std::shared_ptr<const MapReader::IName> name = read.GetValue())
            return name->ToString();
    }
    catch (const std::exception&)
    {
    }
    return {};
}

// The house numbers at the offsets, one read each.
Library::CFuture<HouseNumberTexts> ReadEachHouseNumber(MapReader::ISDKMapReader& reader, const Library::CIso& iso,
                                                       const std::vector<int>& offsets)
{
    std::vector<NameRead> names;
    names.reserve(offsets.size());
    for (const int offset : offsets)
        names.push_back(reader.GetName(iso, offset));
    return Library::WhenAll(names.begin(), names.end())
        .Then(
            [](Library::CFuture<std::vector<NameRead>> all)
            {
                std::vector<NameRead> read = all.GetValue();
                HouseNumberTexts texts;
                texts.reserve(read.size());
                for (NameRead& name : read)
                    texts.push_back(HouseNumberText(name));
                return texts;
            },
            Library::InlineExecutor());
}

using Names = std::vector<std::shared_ptr<const MapReader::IName>>;

HouseNumberTexts TextsOf(const Names& names)
{
    HouseNumberTexts texts;
    texts.reserve(names.size());
    for (const std::shared_ptr<const MapReader::IName>& name : names)
        texts.push_back(name ? name->ToString() : Root::CString());
    return texts;
}

// The house numbers at the offsets, in their order, once the batch read of them arrives; where it fails one read
// each, so that an unreadable number leaves only its own text empty.
Library::CFuture<HouseNumberTexts> ReadHouseNumbers(const std::shared_ptr<CFullTextSearch>& fts,
                                                    Library::CFuture<Names> batch, const std::vector<int>& offsets)
{
    return batch.Then([](Library::CFuture<Names> read) { return TextsOf(read.GetValue()); }, Library::InlineExecutor())
        .OnFailure([fts, offsets](std::exception_ptr)
                   { return ReadEachHouseNumber(fts->mapData().Reader(), fts->pack().GetIso(), offsets); },
                   Library::InlineExecutor());
}

// The distance of a stored text, also without each of its apostrophes ("7 L'A" as "7 LA").
uint64_t StoredDistance(const Root::CString& text, const std::vector<AddressToken>& wordTokens)
{
    uint64_t distance = ComputeNameDistance(text, wordTokens);
    if (std::strchr(text.GetBuffer(), '\'') == nullptr)
        return distance;
    const std::string bytes = text.GetBuffer();
    for (size_t at = bytes.find('\''); at != std::string::npos; at = bytes.find('\'', at + 1))
        distance = std::min(distance,
                            ComputeNameDistance(Root::CString(bytes.substr(0, at) + bytes.substr(at + 1)), wordTokens));
    return distance;
}

// The house text's value when it is digits alone, else 0.
int32_t WholeNumber(const Root::CString& text)
{
    Root::Utf8Iterator next = text.begin();
    const unsigned int value = StringUtils::getNumber(text.begin(), text.end(), next);
    return next == text.end() && value <= INT32_MAX ? static_cast<int32_t>(value) : 0;
}

// No distance is all ones: it saturates at kUnalignedDistance.
constexpr uint64_t kNotMeasured = UINT64_MAX;

// The name offset of the house number an index entry stands for, where its map's builder wrote it into the entry's
// value; none for another entry.
using OwnNumber = std::optional<uint32_t>;

void TakePoint(CDetailAddressPoint& detail, const StoredPoint& point, const Root::CString& text, uint64_t distance)
{
    detail.m_nHouseNumberNameOffset = point.nameOffset;
    detail.m_houseNumber = text;
    detail.setPosition(point.position);
    detail.m_entryOffset[0] = point.entryOffset[0];
    detail.m_entryOffset[1] = point.entryOffset[1];
    detail.m_nMatchOrder = distance;
}

// textOf(at): the text of stored.nameOffsets[at], a reference that lasts the walk. The first point of the result's
// own house number (own) is taken whatever its distance; the others by distance.
template <class TextOf>
Detail NearestStoredPoint(const StoredPoints& stored, TextOf textOf, const std::vector<AddressToken>& wordTokens,
                          OwnNumber own)
{
    // Each text measured when a point first needs it: the own point ends the walk, and without one an exact point
    // does, as no later one is nearer.
    std::array<uint64_t, kStackRecords> usual;
    std::vector<uint64_t> large;
    const std::span<uint64_t> distances = ScratchOf(usual, large, stored.nameOffsets.size());
    std::fill(distances.begin(), distances.end(), kNotMeasured);
    auto detail = std::make_shared<CDetailAddressPoint>();
    detail->m_nMatchOrder = UINT64_MAX;
    bool ownFound = false;
    for (size_t next = 0; next < stored.size() && !ownFound && (own || detail->m_nMatchOrder != 0); ++next)
    {
        const StoredPoint point = stored[next];
        const auto named = std::find(stored.nameOffsets.begin(), stored.nameOffsets.end(), NameOffsetOf(point));
        const auto at = static_cast<size_t>(named - stored.nameOffsets.begin());
        const Root::CString& text = textOf(at);
        uint64_t& distance = distances[at];
        if (distance == kNotMeasured)
            distance = StoredDistance(text, wordTokens);
        ownFound = own == point.nameOffset;
        if (!ownFound && distance >= detail->m_nMatchOrder)
            continue;
        TakePoint(*detail, point, text, distance);
    }
    return detail;
}

// A stored point found at once (null when the street stores none), or the future of one still being read.
using StoredPointAnswer = std::variant<Detail, Library::CFuture<Detail>>;

// The stored point nearest the words once the texts of its house numbers are read in one batch: at once, from the
// batch's own names, when the batch is already in, as the map reader's cached reads are; what that walk throws
// is the caller's.
StoredPointAnswer NearestOnceRead(const std::shared_ptr<CFullTextSearch>& fts, StoredPoints&& stored,
                                  std::vector<AddressToken>&& wordTokens, OwnNumber own)
{
    Library::CFuture<Names> batch = fts->mapData().Reader().GetNames(fts->pack().GetIso(), stored.nameOffsets);
    if (batch.IsReady() && !batch.HasException())
    {
        const Names& names = batch.GetValue();
        static const Root::CString unread;
        const auto textOf = [&names](size_t at) -> const Root::CString&
        { return names.at(at) ? names[at]->ToString() : unread; };
        return NearestStoredPoint(stored, textOf, wordTokens, own);
    }
    Library::CFuture<HouseNumberTexts> texts = ReadHouseNumbers(fts, std::move(batch), stored.nameOffsets);
    return ContinueWith(
        std::move(texts),
        [stored = std::move(stored), wordTokens = std::move(wordTokens), own](const HouseNumberTexts& read)
        {
            const auto textOf = [&read](size_t at) -> const Root::CString& { return read.at(at); };
            return NearestStoredPoint(stored, textOf, wordTokens, own);
        });
}

// intervalsOfRoads: the house-number intervals of each road, in the roads' order.
Detail Interpolate(const CDetailParserStreet::Roads& roads, const std::vector<AddressIntervals>& intervalsOfRoads,
                   const std::vector<Root::CString>& words)
{
    if (roads.empty())
        return nullptr;
    auto detail = std::make_shared<CDetailAddressPoint>();
    Library::LONGPOSITION position = Library::LONGPOSITION::Invalid;
    const Root::CString house = words.empty() ? Root::CString() : words.front();
    bool placed = false;
    if (!house.IsEmpty())
    {
        const int32_t number = WholeNumber(house);
        std::shared_ptr<AddressInterval> best;
        const MapReader::IRoadExtended* bestRoad = nullptr;
        AddressInterval::Result found;
        float bestEnd = 1.0f;
        for (size_t r = 0; r < roads.size(); ++r)
        {
            const std::shared_ptr<MapReader::IRoadExtended>& road = roads[r];
            const AddressIntervals& intervals = intervalsOfRoads[r];
            for (size_t k = 0; k < intervals.size() && !(found.m_bExact && found.m_nDistance == 0); ++k)
            {
                const AddressInterval::Result r = intervals[k]->FindNumber(house, number);
                if (!r.m_bExact && r.m_nDistance >= found.m_nDistance)
                    continue;
                best = intervals[k];
                bestRoad = road.get();
                found = r;
                const bool nextStartsLater =
                    k + 1 < intervals.size() && intervals[k + 1]->StartFraction() > intervals[k]->StartFraction();
                bestEnd = nextStartsLater ? intervals[k + 1]->StartFraction() : 1.0f;
            }
            if (found.m_bExact && found.m_nDistance == 0)
                break;
        }
        if (best)
        {
            const float start = best->StartFraction();
            const float fraction = start + (bestEnd - start) * found.m_position;
            placed = GetRoadLocation(*bestRoad, fraction, best->GetRoadSide() == MapReader::CAddress::Left, position);
            best->SetEndFraction(bestEnd);
            best->GetNumberAt(fraction, detail->m_houseNumber);
        }
    }
    if (!placed)
    {
        // In the middle of the first road, on its right, with the first number of its first range.
        GetRoadLocation(*roads.front(), 0.5, /*left=*/false, position);
        const AddressIntervals& intervals = intervalsOfRoads.front();
        if (!intervals.empty())
            intervals.front()->GetNumberAt(0.0f, detail->m_houseNumber);
    }
    detail->setPosition(position);
    detail->m_nMatchOrder = ComputeNameDistance(detail->m_houseNumber, words);
    return detail;
}

// The street's stored points and the name offsets of their numbers, each once; false when it stores none.
bool ReadStreetPoints(const std::shared_ptr<CFullTextSearch>& fts, const std::shared_ptr<CSearchStreet>& street,
                      StoredPoints& stored)
{
    std::vector<uint32_t> offsets;
    if (fts->pack().IsUnloaded() || !street || !CDetailParserStreet::parseAddressOffsets(*fts, *street, offsets) ||
        offsets.empty())
        return false;
    // The street's records point into the address-point file, and its points into the names file for their
    // numbers: without either no stored point can be told from another.
    const std::shared_ptr<Library::CFile> file = fts->mapData().NeededFile(MfpANHFile);
    fts->mapData().NeededFile(MfpNameFile);
    ReadStoredPoints(*file, offsets, stored);
    if (stored.size() == 0)
        return false;
    stored.nameOffsets.reserve(stored.size());
    for (size_t at = 0; at < stored.size(); ++at)
    {
        const int nameOffset = NameOffsetOf(stored[at]);
        if (std::find(stored.nameOffsets.begin(), stored.nameOffsets.end(), nameOffset) == stored.nameOffsets.end())
            stored.nameOffsets.push_back(nameOffset);
    }
    return true;
}

// ParseAddressPoints, its answer at once where the house numbers are already in.
StoredPointAnswer FindStoredPoint(const std::shared_ptr<CFullTextSearch>& fts,
                                  const std::shared_ptr<CSearchStreet>& street, const std::vector<Root::CString>& words,
                                  OwnNumber own)
{
    StoredPoints stored;
    if (!ReadStreetPoints(fts, street, stored))
        return Detail();
    // Each house number's text once, read through the map reader without waiting for it.
    return NearestOnceRead(fts, std::move(stored), tokenizeWords(words), own);
}

// The number a house text begins with ("47-49" 47, "32 a-b" 32); none for a text that begins otherwise.
std::optional<int64_t> LeadingNumber(const Root::CString& text)
{
    Root::Utf8Iterator next = text.begin();
    const unsigned int value = StringUtils::getNumber(text.begin(), text.end(), next);
    if (next == text.begin())
        return std::nullopt;
    return static_cast<int64_t>(value);
}

Detail HeldDetail(const StoredPoint& point, const Root::CString& text, uint64_t distance)
{
    auto detail = std::make_shared<CDetailAddressPoint>();
    TakePoint(*detail, point, text, distance);
    return detail;
}

// texts: of stored.nameOffsets, in their order. Each house text once, at its first point.
std::vector<Detail> NearestHeld(const StoredPoints& stored, const HouseNumberTexts& texts, const Root::CString& typed)
{
    const std::optional<int64_t> wanted = LeadingNumber(typed);
    if (!wanted)
        return {};
    struct Held
    {
        size_t point;
        int64_t number;
        uint64_t distance;
    };
    const std::vector<AddressToken> typedTokens = tokenizeWords({typed});
    std::vector<Held> held;
    std::vector<bool> seen(stored.nameOffsets.size(), false);
    for (size_t at = 0; at < stored.size(); ++at)
    {
        const auto named = std::find(stored.nameOffsets.begin(), stored.nameOffsets.end(), NameOffsetOf(stored[at]));
        const auto text = static_cast<size_t>(named - stored.nameOffsets.begin());
        const std::optional<int64_t> number = LeadingNumber(texts.at(text));
        if (seen[text] || !number)
            continue;
        seen[text] = true;
        held.push_back({at, *number, StoredDistance(texts[text], typedTokens)});
    }
    const auto TextOf = [&stored, &texts](const Held& h) -> const Root::CString&
    {
        const auto named = std::find(stored.nameOffsets.begin(), stored.nameOffsets.end(), NameOffsetOf(stored[h.point]));
        return texts[static_cast<size_t>(named - stored.nameOffsets.begin())];
    };
    // Odd and even numbers mostly stand on the two sides of a street: the typed number's side where the street
    // holds any of it.
    const auto otherSide = [&wanted](const Held& h) { return (h.number - *wanted) % 2 != 0; };
    if (!std::all_of(held.begin(), held.end(), otherSide))
        held.erase(std::remove_if(held.begin(), held.end(), otherSide), held.end());
    // Every house of the number itself (its lettered forms), else the nearest below it and the nearest above.
    int64_t below = INT64_MIN;
    int64_t above = INT64_MAX;
    bool same = false;
    for (const Held& h : held)
    {
        same = same || h.number == *wanted;
        if (h.number < *wanted)
            below = std::max(below, h.number);
        if (h.number > *wanted)
            above = std::min(above, h.number);
    }
    const auto gap = [&wanted](int64_t number) { return number > *wanted ? number - *wanted : *wanted - number; };
    const auto kept = [&](const Held& h)
    { return same ? h.number == *wanted : h.number == below || h.number == above; };
    held.erase(std::remove_if(held.begin(), held.end(), [&kept](const Held& h) { return !kept(h); }), held.end());
    // Of one number the nearest text first, then in the order of the texts ("17a" before "17b").
    std::stable_sort(held.begin(), held.end(),
                     [&](const Held& a, const Held& b)
                     {
                         if (gap(a.number) != gap(b.number))
                             return gap(a.number) < gap(b.number);
                         if (a.number != b.number)
                             return a.number < b.number;
                         if (a.distance != b.distance)
                             return a.distance < b.distance;
                         return std::strcmp(TextOf(a).GetBuffer(), TextOf(b).GetBuffer()) < 0;
                     });
    std::vector<Detail> details;
    for (const Held& h : held)
        details.push_back(HeldDetail(stored[h.point], TextOf(h), h.distance));
    return details;
}
}  // namespace

bool GetRoadLocation(const MapReader::IRoadExtended& road, double fraction, bool left, Library::LONGPOSITION& position)
{
    const std::shared_ptr<const MapReader::RoadGeometry> points = road.GetGeometry();
    if (!points || points->size() < 2)
        return false;
    const double f = std::isnan(fraction) ? 1.0 : std::clamp(fraction, 0.0, 1.0);
    double length = 0;
    for (size_t i = 1; i < points->size(); ++i)
        length += Library::Geometry::HaversineDistance((*points)[i - 1], (*points)[i]);
    if (length <= 0)
    {
        position = points->front();
        return true;
    }
    double d = f * length;
    if (d < kEndMargin)
        d = std::min(length / 2, kEndMargin);
    else if (length - d < kEndMargin)
        d = std::max(length / 2, length - kEndMargin);
    double before = 0;
    for (size_t i = 1; i < points->size(); ++i)
    {
        const Library::LONGPOSITION& p = (*points)[i - 1];
        const Library::LONGPOSITION& q = (*points)[i];
        const double segment = Library::Geometry::HaversineDistance(p, q);
        if (before + segment < d && i + 1 < points->size())
        {
            before += segment;
            continue;
        }
        const double t = segment > 0 ? std::max(d - before, 0.0001) / segment : 0;
        const double dx = double(q.lX) - p.lX;
        const double dy = double(q.lY) - p.lY;
        const double x = p.lX + dx * t;
        const double y = p.lY + dy * t;
        const double norm = std::hypot(dx, dy);
        const double side = left ? 1 : -1;
        const double offsetX = norm > 0 ? -dy * side * kSideOffset / norm : 0;
        const double offsetY = norm > 0 ? dx * side * kSideOffset / norm : 0;
        position = {static_cast<int32_t>(static_cast<int32_t>(x) + static_cast<int32_t>(offsetX)),
                    static_cast<int32_t>(static_cast<int32_t>(y) + static_cast<int32_t>(offsetY))};
        return true;
    }
    return false;
}

AddressIntervals ToAddressIntervals(const std::vector<MapReader::CAddress>& addresses)
{
    AddressIntervals intervals;
    for (const MapReader::CAddress& address : addresses)
        intervals.push_back(std::make_shared<AddressInterval>(address));
    return intervals;
}

Library::CFuture<Detail> CDetailParserAddressPoint::ParseAddressPoints(const std::shared_ptr<CFullTextSearch>& fts,
                                                                       const std::shared_ptr<CSearchStreet>& street,
                                                                       const std::vector<Root::CString>& words)
{
    try
    {
        StoredPointAnswer answer = FindStoredPoint(fts, street, words, std::nullopt);
        if (Detail* found = std::get_if<Detail>(&answer))
            return Library::MakeReadyFuture(std::move(*found));
        return std::get<Library::CFuture<Detail>>(std::move(answer));
    }
    catch (...)
    {
        return Library::MakeExceptionalFuture<Detail>(std::current_exception());
    }
}

Library::CFuture<std::vector<Detail>>
CDetailParserAddressPoint::ParseNearestHeld(const std::shared_ptr<CFullTextSearch>& fts,
                                            const std::shared_ptr<CSearchStreet>& street, const Root::CString& typed)
{
    try
    {
        auto stored = std::make_shared<StoredPoints>();
        if (!ReadStreetPoints(fts, street, *stored))
            return Library::MakeReadyFuture(std::vector<Detail>());
        Library::CFuture<Names> batch = fts->mapData().Reader().GetNames(fts->pack().GetIso(), stored->nameOffsets);
        return ContinueWith(ReadHouseNumbers(fts, std::move(batch), stored->nameOffsets),
                            [stored, typed](const HouseNumberTexts& texts) { return NearestHeld(*stored, texts, typed); });
    }
    catch (...)
    {
        return Library::MakeExceptionalFuture<std::vector<Detail>>(std::current_exception());
    }
}

Library::CFuture<Detail> CDetailParserAddressPoint::ParseAddressIntervals(const std::shared_ptr<CFullTextSearch>& fts,
                                                                          const std::shared_ptr<CSearchStreet>& street,
                                                                          const std::vector<Root::CString>& words)
{
    if (fts->pack().IsUnloaded() || !street || street->isCityCenter())
        return Library::MakeReadyFuture(Detail());
    using Ranges = Library::CFuture<std::vector<MapReader::CAddress>>;
    // Every road's ranges read first, then placed at once: no work item waits for a read.
    return CDetailParserStreet::parseRoads(*fts, *street)
        .Then(
            [words](Library::CFuture<CDetailParserStreet::Roads> found)
            {
                CDetailParserStreet::Roads roads = found.GetValue();
                std::vector<Ranges> reads;
                for (const auto& road : roads)
                    reads.push_back(road->GetAddresses());
                return Library::WhenAll(reads.begin(), reads.end())
                    .Then(
                        [roads = std::move(roads), words](Library::CFuture<std::vector<Ranges>> all)
                        {
                            std::vector<AddressIntervals> intervals;
                            for (Ranges& read : all.GetValue())
                                intervals.push_back(ToAddressIntervals(read.GetValue()));
                            return Interpolate(roads, intervals, words);
                        },
                        Library::InlineExecutor());
            },
            Library::InlineExecutor());
}

Library::CFuture<CGeocoderDetailResult> CDetailParserAddressPoint::parse(const std::shared_ptr<CFullTextSearch>& fts,
                                                                         std::shared_ptr<CTrieSearchData> entry,
                                                                         const CDetailRequest& request) const
{
    const auto* id = dynamic_cast<const COfflineSearchResultId*>(request.GetResultId().get());
    if (id == nullptr)
        return DetailAnswers::Refused("no offline result id");
    const uint32_t streetIndex = id->m_parentIndex;
    // The id's own words for every step, held with the id: a result's id is not changed once it has been asked for.
    const std::shared_ptr<const std::vector<Root::CString>> words(request.GetResultId(), &id->m_matchedWords);
    // The house number the result was found by: of the street's points, that one is the result's own.
    const auto* point = dynamic_cast<const CSearchAddressPoint*>(entry.get());
    const OwnNumber own = point ? OwnNumber(point->data().value) : std::nullopt;
    // The street and its stored points read in one step, at once: most typed numbers are stored, and end there.
    return Library::Async(
        "AddressPoints", Library::InlineExecutor(),
        [fts, streetIndex, words, own]
        {
            std::shared_ptr<CSearchStreet> street =
                EntryOfType<CSearchStreet>(fts->dataCache().getSearchType(SearchData::Street, streetIndex));
            const auto answer = [fts, words, street, own](Detail point) -> Library::CFuture<CGeocoderDetailResult>
            {
                // The result's own stored point, or an exact one, is the answer: no range can place it better.
                const bool isOwn = point && own == point->m_nHouseNumberNameOffset;
                if (point && (isOwn || point->m_nMatchOrder == 0))
                    return DetailAnswers::Ready(Success, std::move(point));
                return ContinueWith(ParseAddressIntervals(fts, street, *words),
                                    [point](const Detail& interpolated)
                                    {
                                        const bool better = !point || (interpolated && interpolated->m_nMatchOrder <
                                                                                           point->m_nMatchOrder);
                                        return DetailAnswers::Found(better ? interpolated : point);
                                    });
            };
            // A point found at once is answered without a future of its own.
            StoredPointAnswer stored = FindStoredPoint(fts, street, *words, own);
            if (Detail* point = std::get_if<Detail>(&stored))
                return answer(std::move(*point));
            return ContinueWith(std::get<Library::CFuture<Detail>>(std::move(stored)), answer);
        });
}
}  // namespace Search
