#pragma once

// The detail texts of a POI (its phone, opening hours, address, ...), each field with its list of texts. A field is
// absent or present; an absent field reads as the empty list.
//
//   if (info.HasField(Morva::Places::ELocationInfoField::Phone))
//       Call(info.ValueForField(Morva::Places::ELocationInfoField::Phone).front());

#include "Core/Private/TypeLinker.h"

#include "MapReader/Source/MapReader/Poi/PoiDetail.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Morva::Places
{
// The engine's POI attribute of a field is the field plus 10.
enum class ELocationInfoField : int32_t
{
    Name = 0,
    AltName,
    Address,
    Phone,
    Mail,
    Url,
    Fax,
    Image,
    ShortDesc,
    LongDesc,
    SubType,
    OpenHours,
    Costs,
    BookAdvis,
    CreditCards,
    BrandNames,
    NearTrain,
    RoomCount,
    Decor,
    Breakfast,
    Takeaways,
    DisabledAccess,
    HomeDelivery,
    Conferences,
    CheckInOut,
    AccommodationType,
    HotelServices,
    SpecialFeatures,
    SeasonDate,
    RelevantPOIS,
    Comments,
    Rating,
    NonhotelCosts,
    Street,
    Postal,
    HouseNum,
    City,
    WikiDescription,
    GPS,
};

class LocationInfo
{
public:
    using Fields = std::map<ELocationInfoField, std::vector<std::string>>;

    bool HasField(ELocationInfoField field) const { return fields.count(field) != 0; }
    // One shared empty list for every absent field.
    const std::vector<std::string>& ValueForField(ELocationInfoField field) const;

    bool operator==(const LocationInfo&) const = default;

    Fields fields;
};
}  // namespace Morva::Places

namespace Morva
{
// An attribute outside the named ones (10 to 48) becomes LongDesc.
template <> struct TypeLinkerTempl<MapReader::EPoiAttribute, Places::ELocationInfoField>
{
    Places::ELocationInfoField operator()(const MapReader::EPoiAttribute& attribute) const;
};

// A value outside the fields becomes the attribute of LongDesc.
template <> struct TypeLinkerTempl<Places::ELocationInfoField, MapReader::EPoiAttribute>
{
    MapReader::EPoiAttribute operator()(const Places::ELocationInfoField& field) const;
};

// Each named attribute on its field; an attribute no field names is left out (it would hide the long description).
template <> struct TypeLinkerTempl<MapReader::CPoiDetail, Places::LocationInfo>
{
    Places::LocationInfo operator()(const MapReader::CPoiDetail& detail) const;
};

// Each field on its attribute; a value outside the fields is left out.
template <> struct TypeLinkerTempl<Places::LocationInfo, MapReader::CPoiDetail>
{
    MapReader::CPoiDetail operator()(const Places::LocationInfo& info) const;
};
}  // namespace Morva
