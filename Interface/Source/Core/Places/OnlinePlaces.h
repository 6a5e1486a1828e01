#pragma once

// The places of the online fuel-price and parking services' records. An engine value outside the public range of an
// enumeration becomes its first value (Petrol, Unknown).
//
//   const Morva::Places::Parking parking = Morva::TypeLinkerTempl<::Online::CParkingData,
//   Morva::Places::Parking>()(record);

#include "Core/Places/Place.h"
#include "Core/Private/TypeLinker.h"

#include "OnlineServices/OnlineFuelPrices/Source/FuelPricesImpl/CPetrolStation.h"
#include "OnlineServices/OnlineParking/Source/ParkingImpl/CParkingData.h"

namespace Morva
{
template <> struct TypeLinkerTempl<::Online::CFuelPrice::EFuelType, Places::PetrolStation::FuelPrice::FuelType>
{
    Places::PetrolStation::FuelPrice::FuelType operator()(const ::Online::CFuelPrice::EFuelType& type) const;
};

template <> struct TypeLinkerTempl<::Online::CFuelPrice, Places::PetrolStation::FuelPrice>
{
    Places::PetrolStation::FuelPrice operator()(const ::Online::CFuelPrice& price) const;
};

// A station of the Petrol_Station category and group; no location info and no country.
template <> struct TypeLinkerTempl<::Online::CPetrolStation, Places::PetrolStation>
{
    Places::PetrolStation operator()(const ::Online::CPetrolStation& station) const;
};

template <> struct TypeLinkerTempl<::Online::CParkingData::EPriceLevel, Places::Parking::PriceLevel>
{
    Places::Parking::PriceLevel operator()(const ::Online::CParkingData::EPriceLevel& level) const;
};

template <> struct TypeLinkerTempl<::Online::CParkingData::EFreeSpace, Places::Parking::FreeSpace>
{
    Places::Parking::FreeSpace operator()(const ::Online::CParkingData::EFreeSpace& space) const;
};

template <> struct TypeLinkerTempl<::Online::CParkingData::EParkType, Places::Parking::ParkType>
{
    Places::Parking::ParkType operator()(const ::Online::CParkingData::EParkType& type) const;
};

// A parking of the Parking_Garage category and the Parking group; its address, phone and picture address, those the
// record has, as location info.
template <> struct TypeLinkerTempl<::Online::CParkingData, Places::Parking>
{
    Places::Parking operator()(const ::Online::CParkingData& parking) const;
};
}  // namespace Morva
