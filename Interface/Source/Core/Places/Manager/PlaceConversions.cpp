/*
 * Builds the public Place in two ways: by converting a map POI with its separately read detail and
 * names, or by copying a geocoder POI field by field. The places manager uses the first for a
 * single loaded POI and the second for the hits of a map search.
 */
#include "Core/Places/Manager/Internal/PlaceConversions.h"

#include "Core/Places/LocationInfo.h"
#include "Core/Places/PoiClassification.h"
#include "Core/Position/GeoCoordinatesFactory.h"
#include "Core/Private/CountryCodes/IsoConversion.h"

namespace Morva::Places
{
Place PlaceOfPoi(const MapReader::IPoi& poi, const MapReader::CPoiDetail& detail, const MapReader::IName* name,
                 const MapReader::IName* brand)
{
    Place place;
    // The name and the brand are optional: a null pointer leaves that text as Place initialises
    // it.
    if (name)
        place.name = name->ToString().GetBuffer();
    if (brand)
        place.brandName = brand->ToString().GetBuffer();
    place.coordinates = TypeLinkerTempl<Library::LONGPOSITION, Position::GeoCoordinates>()(poi.GetPosition());
    place.locationInfo = TypeLinkerTempl<MapReader::CPoiDetail, LocationInfo>()(detail);
    place.category = TypeLinkerTempl<MapReader::EPoiType, EPoiCategory>()(poi.GetCategory());
    place.group = PublicGroupOf(poi.GetGroup());
    // An empty map code is not converted, so countryIso then keeps its initial value.
    if (!poi.GetMapIso().IsEmpty())
        place.countryIso = TypeLinkerTempl<Library::CIso, std::string>()(poi.GetMapIso());
    return place;
}

std::shared_ptr<Place> PlaceOfDetailPoi(const Search::DetailPoi& poi)
{
    auto place = std::make_shared<Place>();
    place->name = poi.name;
    place->brandName = poi.brandName;
    place->coordinates = poi.coordinate;
    place->locationInfo = poi.locationInfo;
    place->category = poi.category;
    place->group = poi.group;
    place->countryIso = poi.countryIso;
    return place;
}
}  // namespace Morva::Places
