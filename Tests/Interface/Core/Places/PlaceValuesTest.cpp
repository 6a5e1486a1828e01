// The location info of POIs from the engine's POI details and back, and the places of the online services' records.
#include "Core/Places/LocationInfo.h"
#include "Core/Places/OnlinePlaces.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using MapReader::EPoiAttribute;
using Morva::Places::ELocationInfoField;
using Morva::Places::LocationInfo;
using Texts = std::vector<std::string>;

LocationInfo InfoOf(const MapReader::CPoiDetail& detail)
{
    return Morva::TypeLinkerTempl<MapReader::CPoiDetail, LocationInfo>()(detail);
}

EPoiAttribute Attribute(int value)
{
    return static_cast<EPoiAttribute>(value);
}

TEST(LocationInfoTest, AttributesAreFieldsPlusTen)
{
    using ToField = Morva::TypeLinkerTempl<EPoiAttribute, ELocationInfoField>;
    using ToAttribute = Morva::TypeLinkerTempl<ELocationInfoField, EPoiAttribute>;
    struct Case
    {
        int attribute;
        ELocationInfoField field;
    };
    const Case toField[] = {{10, ELocationInfoField::Name},     {13, ELocationInfoField::Phone},
                            {48, ELocationInfoField::GPS},      {9, ELocationInfoField::LongDesc},
                            {49, ELocationInfoField::LongDesc}, {-1, ELocationInfoField::LongDesc}};
    for (const Case& c : toField)
        EXPECT_EQ(ToField()(Attribute(c.attribute)), c.field) << c.attribute;
    for (int field = 0; field <= 38; ++field)
        EXPECT_EQ(static_cast<int>(ToAttribute()(static_cast<ELocationInfoField>(field))), field + 10) << field;
    for (const int outside : {39, -1, 1000})
        EXPECT_EQ(ToAttribute()(static_cast<ELocationInfoField>(outside)), EPoiAttribute::LongDesc) << outside;
}

// Attributes that no field names are left out, in both directions: the long description stays the POI's own.
TEST(LocationInfoTest, AttributesNoFieldNamesAreLeftOut)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<int, Texts>> attributes;
        Texts longDescription;
    };
    const Case cases[] = {
        {"an unnamed attribute below", {{9, {"nine"}}, {19, {"long"}}}, {"long"}},
        {"an unnamed attribute above", {{19, {"long"}}, {49, {"forty-nine"}}}, {"long"}},
        {"the named one alone", {{19, {"a", "b"}}}, {"a", "b"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        MapReader::CPoiDetail detail;
        for (const auto& [attribute, texts] : c.attributes)
            detail.SetAttributes(Attribute(attribute), std::vector<Root::CString>(texts.begin(), texts.end()));
        const LocationInfo info = InfoOf(detail);
        EXPECT_EQ(info.fields.size(), 1u);
        EXPECT_EQ(info.ValueForField(ELocationInfoField::LongDesc), c.longDescription);
    }
    LocationInfo info;
    info.fields[ELocationInfoField::LongDesc] = {"long"};
    info.fields[static_cast<ELocationInfoField>(39)] = {"thirty-nine"};
    MapReader::CPoiDetail expected;
    expected.SetAttribute(EPoiAttribute::LongDesc, "long");
    EXPECT_EQ((Morva::TypeLinkerTempl<LocationInfo, MapReader::CPoiDetail>()(info)), expected);
}

TEST(LocationInfoTest, ADetailComesBackWhole)
{
    MapReader::CPoiDetail detail;
    detail.SetAttribute(EPoiAttribute::Phone, "+377 98 06 20 00");
    detail.SetAttribute(EPoiAttribute::OpenHours, "Mo-Su 10:00-19:00");
    detail.SetAttribute(EPoiAttribute::OpenHours, "PH off");
    detail.SetAttribute(EPoiAttribute::Name, "Musée océanographique");
    const LocationInfo info = InfoOf(detail);
    const Texts hours = {"Mo-Su 10:00-19:00", "PH off"};
    EXPECT_EQ(info.ValueForField(ELocationInfoField::OpenHours), hours);
    using ToDetail = Morva::TypeLinkerTempl<LocationInfo, MapReader::CPoiDetail>;
    EXPECT_EQ(ToDetail()(info), detail);
    // Every absent field reads as the one empty list.
    EXPECT_FALSE(info.HasField(ELocationInfoField::Fax));
    EXPECT_TRUE(info.ValueForField(ELocationInfoField::Fax).empty());
    EXPECT_EQ(&info.ValueForField(ELocationInfoField::Fax), &LocationInfo().ValueForField(ELocationInfoField::GPS));
}

TEST(OnlinePlacesTest, AParkingKeepsTheTextsItHas)
{
    Online::CParkingData record;
    record.m_strId = "p1#742460#4373840";
    record.m_strName = "Parking du Casino";
    record.m_position = Library::LONGPOSITION(742460, 4373840);
    record.m_strAddress = "Place du Casino, Monaco";
    record.m_strImageUrl = "https://example.org/p1.png";
    record.m_eType = static_cast<Online::CParkingData::EParkType>(5);
    record.m_ePriceLevel = Online::CParkingData::Priced;
    record.m_eFreeSpace = Online::CParkingData::Medium;
    record.m_nAvailableSpaces = 12;
    const Morva::Places::Parking parking =
        Morva::TypeLinkerTempl<Online::CParkingData, Morva::Places::Parking>()(record);
    EXPECT_EQ(parking.id, "p1#742460#4373840");
    EXPECT_DOUBLE_EQ(parking.coordinates.latitude, 43.7384);
    EXPECT_DOUBLE_EQ(parking.coordinates.longitude, 7.4246);
    EXPECT_EQ(parking.category, Morva::Places::EPoiCategory::Parking_Garage);
    EXPECT_EQ(parking.group, Morva::Places::EPoiGroup::Parking);
    EXPECT_EQ(parking.parkType, Morva::Places::Parking::ParkType::Unknown);
    EXPECT_EQ(parking.priceLevel, Morva::Places::Parking::PriceLevel::Numeric);
    EXPECT_EQ(parking.freeSpace, Morva::Places::Parking::FreeSpace::Medium);
    EXPECT_EQ(parking.availableSpaces, 12);
    EXPECT_EQ(parking.locationInfo.fields.size(), 2u);
    EXPECT_EQ(parking.locationInfo.ValueForField(ELocationInfoField::Address), Texts{"Place du Casino, Monaco"});
    EXPECT_EQ(parking.locationInfo.ValueForField(ELocationInfoField::Image), Texts{"https://example.org/p1.png"});
    const Morva::Places::Parking bare = Morva::TypeLinkerTempl<Online::CParkingData, Morva::Places::Parking>()({});
    EXPECT_TRUE(bare.locationInfo.fields.empty());
}

TEST(OnlinePlacesTest, AStationKeepsItsPricesInOrder)
{
    Online::CPetrolStation record;
    record.m_strId = "s7";
    record.m_strBrand = "Esso";
    record.m_prices = {{Online::CFuelPrice::Diesel, "EUR", "Diesel B7", 1.75f},
                       {static_cast<Online::CFuelPrice::EFuelType>(7), "EUR", "SP98", 1.5f}};
    const auto station = Morva::TypeLinkerTempl<Online::CPetrolStation, Morva::Places::PetrolStation>()(record);
    EXPECT_EQ(station.category, Morva::Places::EPoiCategory::Petrol_Station);
    EXPECT_EQ(station.group, Morva::Places::EPoiGroup::Petrol_Station);
    EXPECT_EQ(station.brandName, "Esso");
    ASSERT_EQ(station.fuelPrices.size(), 2u);
    EXPECT_EQ(station.fuelPrices[0].fuelType, Morva::Places::PetrolStation::FuelPrice::FuelType::Diesel);
    EXPECT_EQ(station.fuelPrices[0].fuelSubType, "Diesel B7");
    EXPECT_FLOAT_EQ(station.fuelPrices[0].price, 1.75f);
    EXPECT_EQ(station.fuelPrices[1].fuelType, Morva::Places::PetrolStation::FuelPrice::FuelType::Petrol);
    const auto bare = Morva::TypeLinkerTempl<Online::CPetrolStation, Morva::Places::PetrolStation>()({});
    EXPECT_TRUE(bare.fuelPrices.empty());
    EXPECT_EQ(bare.category, Morva::Places::EPoiCategory::Petrol_Station);
}
}  // namespace
