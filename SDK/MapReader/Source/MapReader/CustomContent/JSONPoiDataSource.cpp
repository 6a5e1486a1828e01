/*
 * Reads a JSON text into a list of POIs, checking it from the outside in: Load handles the
 * document, LoadPois one country, ReadPoi one entry and ReadDetails its attributes. The first
 * failure ends the load and its result code travels back up unchanged. POIs gather in a local
 * vector that replaces m_pois only at the end. ReadPoi tests the required keys before anything
 * else, because later steps dereference those nodes without a null test.
 */
#include "MapReader/Source/MapReader/CustomContent/JSONPoiDataSource.h"

#include "Root/Source/Log/Log.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <variant>

namespace MapReader::CustomSparsePoi
{
namespace
{
constexpr const char* kFailed = "JSON sparse custom poi initialization failed: ";

// The keys a POI must have.
constexpr std::initializer_list<const char*> kPoiKeys = {"id", "name", "lon", "lat", "icon"};

struct SAttributeName
{
    const char* text;
    EPoiAttribute attribute;
};

// Translate scans this table from the top. A type text without a row is not refused but stored
// under Comments, so a new attribute needs a row here to be told apart.
constexpr SAttributeName kAttributeNames[] = {
    {"Name", EPoiAttribute::Name},
    {"AltName", EPoiAttribute::AltName},
    {"Address", EPoiAttribute::Address},
    {"Phone", EPoiAttribute::Phone},
    {"Mail", EPoiAttribute::Mail},
    {"Url", EPoiAttribute::Url},
    {"Fax", EPoiAttribute::Fax},
    {"Image", EPoiAttribute::Image},
    {"ShortDesc", EPoiAttribute::ShortDesc},
    {"LongDesc", EPoiAttribute::LongDesc},
    {"SubType", EPoiAttribute::SubType},
    {"OpenHours", EPoiAttribute::OpenHours},
    {"Costs", EPoiAttribute::Costs},
    {"BookAdvis", EPoiAttribute::BookAdvis},
    {"CreditCards", EPoiAttribute::CreditCards},
    {"BrandNames", EPoiAttribute::BrandNames},
    {"NearTrain", EPoiAttribute::NearTrain},
    {"RoomCount", EPoiAttribute::RoomCount},
    {"Decor", EPoiAttribute::Decor},
    {"Breakfast", EPoiAttribute::Breakfast},
    {"Takeaways", EPoiAttribute::Takeaways},
    {"DisabledAccess", EPoiAttribute::DisabledAccess},
    {"HomeDelivery", EPoiAttribute::HomeDelivery},
    {"Conferences", EPoiAttribute::Conferences},
    {"CheckInOut", EPoiAttribute::CheckInOut},
    {"AccommodationType", EPoiAttribute::AccommodationType},
    {"HotelServices", EPoiAttribute::HotelServices},
    {"SpecialFeatures", EPoiAttribute::SpecialFeatures},
    {"SeasonDate", EPoiAttribute::SeasonDate},
    {"RelevantPOIS", EPoiAttribute::RelevantPOIS},
    {"Rating", EPoiAttribute::Rating},
    {"NonhotelCosts", EPoiAttribute::NonhotelCosts},
    {"Street", EPoiAttribute::Street},
    {"Postal", EPoiAttribute::Postal},
    {"HouseNum", EPoiAttribute::HouseNum},
    {"City", EPoiAttribute::City},
    {"WikiDescription", EPoiAttribute::WikiDescription},
    {"GPS", EPoiAttribute::GPS},
};

bool Has(const Root::JSONObject& node, const char* key)
{
    // A key counts as present only when the node is there and also reports that it exists.
    const Root::JSONObject* member = node.GetNode(key);
    return member != nullptr && member->Exists();
}

// A missing member, and one that holds no scalar, reads as the empty text.
Root::CString Text(const Root::JSONObject& node, const char* key)
{
    const Root::JSONObject* member = node.GetNode(key);
    return member != nullptr ? member->GetValueAsString() : Root::CString();
}

// The elements of an array member; null when the member is missing, an object or a scalar.
const Root::JSONObject::ElementList* ArrayOf(const Root::JSONObject& node, const char* key)
{
    if (!Has(node, key))
        return nullptr;
    const Root::JSONObject& member = *node.GetNode(key);
    // The kind is found by elimination: a member with named children is an object and one with a
    // text is a scalar. What remains is read as an array, which lets an empty array through.
    if (!member.GetMap().empty() || !member.GetValueAsString().IsEmpty())
        return nullptr;
    return &member.GetArray();
}

std::optional<Library::CIso> ReadIso(const Root::CString& text)
{
    try
    {
        // The constructor throws std::invalid_argument for a code it refuses. Catching it here
        // lets Load answer InvalidIso instead of throwing. A missing "iso" arrives as the empty
        // text and is logged as "missing".
        return Library::CIso(text.GetBuffer());
    }
    catch (const std::invalid_argument& error)
    {
        MORVA_LOG(Error) << kFailed << "incorrect iso:" << (text.IsEmpty() ? Root::CString("missing") : text)
                         << ", reason: " << error.what();
        return std::nullopt;
    }
}

// A coordinate key with its range in degrees and the reasons it is refused for.
struct SCoordinateKey
{
    const char* key;
    double limit;
    const char* notANumber;
    const char* outOfRange;
};
constexpr SCoordinateKey kLongitude{"lon", 180.0, "- \"lon\" is not an number", "- \"lon\" is outside -180 to 180"};
constexpr SCoordinateKey kLatitude{"lat", 90.0, "- \"lat\" is not an number", "- \"lat\" is outside -90 to 90"};

// Degrees within the key's range to 1e-5 degree, truncated toward zero; else the reason it is refused.
std::variant<int32_t, const char*> Coordinate(const Root::JSONObject& poi, const SCoordinateKey& coordinate)
{
    bool ok = false;
    // The node is dereferenced untested, so the caller must have checked that the key is present;
    // ReadPoi does so through kPoiKeys.
    const double degrees = poi.GetNode(coordinate.key)->GetValueAsDouble(&ok);
    // NaN has to be stopped here: it compares false with any limit, would pass the range test
    // below and has no defined conversion to an integer.
    if (!ok || !std::isfinite(degrees))
        return coordinate.notANumber;
    // The limit itself is accepted: a longitude of 180 or -180 passes, 180.5 does not.
    if (std::fabs(degrees) > coordinate.limit)
        return coordinate.outOfRange;
    // 16.373456 becomes 1637345 and -16.373456 becomes -1637345. The range test keeps the result
    // within 18000000 either way, so it fits 32 bits.
    return static_cast<int32_t>(std::trunc(degrees * 100000.0));
}
}  // namespace

CJSONPoiDataSource::LoadResult CJSONPoiDataSource::Load(const char* text)
{
    // Cleared before parsing, so that a failed load also drops the POIs of an earlier successful
    // one.
    m_pois.clear();
    Root::JSONObject document;
    if (!document.Load(text))
    {
        MORVA_LOG(Error) << kFailed << "corrupted json data";
        return LoadResult::NotJson;
    }
    // Set before the POIs are checked, so a load that fails later still replaces the
    // identification, while a text that is not JSON keeps the previous one.
    m_identification = {Text(document, "name"), Text(document, "vendor"), Text(document, "version")};
    const Root::JSONObject::ElementList* countries = ArrayOf(document, "data");
    if (countries == nullptr)
    {
        MORVA_LOG(Error) << kFailed << "missing \"data\" array";
        return LoadResult::MissingData;
    }
    // Taken only when every country loaded.
    std::vector<CCustomPoi> pois;
    // The element pointers lead into document, which must stay alive until the loop is done. An
    // empty array skips the loop and counts as loaded.
    for (const auto& country : *countries)
    {
        const std::optional<Library::CIso> iso = ReadIso(Text(*country, "iso"));
        if (!iso)
            return LoadResult::InvalidIso;
        if (const LoadResult result = LoadPois(*iso, *country, pois); result != LoadResult::Loaded)
            return result;
    }
    m_pois = std::move(pois);
    return LoadResult::Loaded;
}

CJSONPoiDataSource::LoadResult CJSONPoiDataSource::LoadPois(const Library::CIso& iso, const Root::JSONObject& country,
                                                            std::vector<CCustomPoi>& pois)
{
    const Root::JSONObject::ElementList* entries = ArrayOf(country, "pois");
    if (entries == nullptr)
    {
        MORVA_LOG(Error) << kFailed << "missing \"pois\" array for iso:" << iso;
        return LoadResult::MissingPois;
    }
    if (entries->empty())
        return LoadResult::InvalidPoi;
    for (const auto& entry : *entries)
    {
        // The size of the shared vector is the number of POIs read so far in all countries, so
        // numbers in the log start at 0 and run on: after a first country with three POIs, the
        // next one begins with nr. 3.
        std::optional<CCustomPoi> poi = ReadPoi(*entry, iso, pois.size());
        if (!poi)
            return LoadResult::InvalidPoi;
        pois.push_back(std::move(*poi));
    }
    return LoadResult::Loaded;
}

std::optional<CCustomPoi> CJSONPoiDataSource::ReadPoi(const Root::JSONObject& poi, const Library::CIso& iso,
                                                      size_t number)
{
    // Logs the reason and yields the empty result in one step. The reasons start with "- " because
    // they follow the number directly.
    const auto refuse = [number](const char* reason) -> std::optional<CCustomPoi>
    {
        MORVA_LOG(Error) << kFailed << "poi nr." << number << reason;
        return std::nullopt;
    };
    for (const char* key : kPoiKeys)
        if (!Has(poi, key))
        {
            MORVA_LOG(Error) << kFailed << "corrupted poi nr." << number;
            return std::nullopt;
        }
    CCustomPoi read;
    bool ok = false;
    read.id = poi.GetNode("id")->GetValueAsInt(&ok);
    if (!ok)
        return refuse("- \"id\" is not an number");
    // The name must be present but may be empty, unlike the icon below.
    read.name = Text(poi, "name");
    const std::variant<int32_t, const char*> lon = Coordinate(poi, kLongitude);
    // get_if gives null when the variant holds a number, so once both checks are passed the
    // std::get calls below cannot throw.
    if (const char* const* reason = std::get_if<const char*>(&lon))
        return refuse(*reason);
    const std::variant<int32_t, const char*> lat = Coordinate(poi, kLatitude);
    if (const char* const* reason = std::get_if<const char*>(&lat))
        return refuse(*reason);
    read.position = Library::LONGPOSITION(std::get<int32_t>(lon), std::get<int32_t>(lat));
    read.icon = Text(poi, "icon");
    if (read.icon.IsEmpty())
        return refuse("- \"icon\" is empty");
    // Optional, and taken over unparsed: a corrupted text does not fail the load but surfaces in
    // IndexPois, which then shows the POI at every level.
    read.visibility = Text(poi, "visibility");
    if (!ReadDetails(poi, read.detail))
        return refuse("- a detail without \"type\" or \"value\"");
    read.iso = iso;
    return read;
}

bool CJSONPoiDataSource::ReadDetails(const Root::JSONObject& poi, CPoiDetail& detail)
{
    const Root::JSONObject::ElementList* details = ArrayOf(poi, "details");
    // A "details" member that is missing or no array counts as no details, and the POI is kept.
    if (details == nullptr)
        return true;
    for (const auto& entry : *details)
    {
        // Attributes set before a bad entry stay in detail; this does no harm because ReadPoi then
        // discards the whole POI.
        if (!Has(*entry, "type") || !Has(*entry, "value"))
            return false;
        detail.SetAttribute(Translate(Text(*entry, "type")), Text(*entry, "value"));
    }
    return true;
}

EPoiAttribute CJSONPoiDataSource::Translate(const Root::CString& type)
{
    for (const auto& [text, attribute] : kAttributeNames)
        if (type.CompareNoCase(text) == 0)
            return attribute;
    return EPoiAttribute::Comments;
}
}  // namespace MapReader::CustomSparsePoi
