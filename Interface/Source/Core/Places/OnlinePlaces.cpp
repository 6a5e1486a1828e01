/*
 * Converts the records of the online fuel-price and parking services into the public PetrolStation
 * and Parking places. The two record conversions build on the smaller ones for prices and
 * enumerations and on the shared conversion of engine positions. Category and group are set by the
 * kind of service, not read from the record.
 */
#include "Core/Places/OnlinePlaces.h"

#include "Core/Position/GeoCoordinatesFactory.h"

#include <string>

namespace Morva
{
namespace
{
using Places::Parking;
using Places::PetrolStation;

// The engine and the public enumerations number alike; the public one may be shorter.
template <class Public, class Engine> Public Bounded(Engine value, Public last)
{
    // The public values must run from 0 to last without gaps. With a last of 3, the value 3 is
    // kept and 4 becomes Public{}, the value 0; a negative number turns into a huge unsigned one
    // and ends as 0 too.
    return static_cast<uint32_t>(value) <= static_cast<uint32_t>(last) ? static_cast<Public>(value) : Public{};
}

void AddText(Places::LocationInfo& info, Places::ELocationInfoField field, const Root::CString& text)
{
    // The test comes before the access to fields[field], so an absent text leaves no empty entry
    // for a receiver to show.
    if (!text.IsEmpty())
        info.fields[field].emplace_back(text.GetBuffer());
}
}  // namespace

PetrolStation::FuelPrice::FuelType
TypeLinkerTempl<::Online::CFuelPrice::EFuelType, PetrolStation::FuelPrice::FuelType>::operator()(
    const ::Online::CFuelPrice::EFuelType& type) const
{
    // The bound must be the highest public fuel type: one added after LPG would be reported as the
    // first value until this line names it.
    return Bounded(type, PetrolStation::FuelPrice::FuelType::LPG);
}

PetrolStation::FuelPrice
TypeLinkerTempl<::Online::CFuelPrice, PetrolStation::FuelPrice>::operator()(const ::Online::CFuelPrice& price) const
{
    PetrolStation::FuelPrice out;
    out.fuelType =
        TypeLinkerTempl<::Online::CFuelPrice::EFuelType, PetrolStation::FuelPrice::FuelType>()(price.m_eFuelType);
    out.currency = price.m_strCurrency.GetBuffer();
    out.fuelSubType = price.m_strFuelTypeName.GetBuffer();
    out.price = price.m_fPrice;
    return out;
}

PetrolStation
TypeLinkerTempl<::Online::CPetrolStation, PetrolStation>::operator()(const ::Online::CPetrolStation& station) const
{
    PetrolStation out;
    out.id = station.m_strId.GetBuffer();
    out.name = station.m_strName.GetBuffer();
    out.brandName = station.m_strBrand.GetBuffer();
    out.coordinates = TypeLinkerTempl<Library::LONGPOSITION, Position::GeoCoordinates>()(station.m_position);
    out.category = Places::EPoiCategory::Petrol_Station;
    out.group = Places::EPoiGroup::Petrol_Station;
    // The prices keep the order of the record; a station without prices gets an empty list.
    for (const ::Online::CFuelPrice& price : station.m_prices)
        out.fuelPrices.push_back(TypeLinkerTempl<::Online::CFuelPrice, PetrolStation::FuelPrice>()(price));
    return out;
}

Parking::PriceLevel TypeLinkerTempl<::Online::CParkingData::EPriceLevel, Parking::PriceLevel>::operator()(
    const ::Online::CParkingData::EPriceLevel& level) const
{
    // Numeric is the bound here, under the same rule as for the fuel types: it has to stay the
    // highest public price level.
    return Bounded(level, Parking::PriceLevel::Numeric);
}

Parking::FreeSpace TypeLinkerTempl<::Online::CParkingData::EFreeSpace, Parking::FreeSpace>::operator()(
    const ::Online::CParkingData::EFreeSpace& space) const
{
    return Bounded(space, Parking::FreeSpace::High);
}

Parking::ParkType TypeLinkerTempl<::Online::CParkingData::EParkType, Parking::ParkType>::operator()(
    const ::Online::CParkingData::EParkType& type) const
{
    return Bounded(type, Parking::ParkType::Street);
}

Parking TypeLinkerTempl<::Online::CParkingData, Parking>::operator()(const ::Online::CParkingData& parking) const
{
    Parking out;
    out.id = parking.m_strId.GetBuffer();
    out.name = parking.m_strName.GetBuffer();
    out.coordinates = TypeLinkerTempl<Library::LONGPOSITION, Position::GeoCoordinates>()(parking.m_position);
    out.category = Places::EPoiCategory::Parking_Garage;
    out.group = Places::EPoiGroup::Parking;
    out.additionalInformation = parking.m_strInformation.GetBuffer();
    out.price = parking.m_strPrice.GetBuffer();
    out.priceLevel = TypeLinkerTempl<::Online::CParkingData::EPriceLevel, Parking::PriceLevel>()(parking.m_ePriceLevel);
    out.freeSpace = TypeLinkerTempl<::Online::CParkingData::EFreeSpace, Parking::FreeSpace>()(parking.m_eFreeSpace);
    out.parkType = TypeLinkerTempl<::Online::CParkingData::EParkType, Parking::ParkType>()(parking.m_eType);
    // Copied as the service gives it, with no comparison against the freeSpace level set above.
    out.availableSpaces = parking.m_nAvailableSpaces;
    // Each text is filed under its own field if the record has it: a parking with just a phone
    // number gets the Phone entry and neither Address nor Image.
    AddText(out.locationInfo, Places::ELocationInfoField::Address, parking.m_strAddress);
    AddText(out.locationInfo, Places::ELocationInfoField::Phone, parking.m_strPhone);
    AddText(out.locationInfo, Places::ELocationInfoField::Image, parking.m_strImageUrl);
    return out;
}
}  // namespace Morva
