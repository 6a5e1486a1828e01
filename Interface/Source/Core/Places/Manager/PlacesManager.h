#pragma once

// The places of the map data and of the online services: a POI picked on the map completed into a place (name,
// brand, position, classification, country, detail texts), a picked city named, and the places of one POI group or
// category around a position. Answers come on the main thread through three signals that every receiver sees; a
// receiver keeps its own by POI id, by city id or by its very request.
//
//   Morva::Places::PlacesManager& places = *Morva::Places::PlacesManager::SharedPlacesManager();
//   places.PoiObjectLoaded.connect(&listener, &CListener::OnPlace);
//   places.LoadPoiObject(picked.poiId);
//
//   auto request = std::make_shared<Morva::Places::PlaceRequest>();
//   request->coordinates = {43.7394, 7.4278};
//   request->categoryFilter = Morva::Places::EPoiCategory::Restaurant;
//   places.SearchPlaces(request);   // answered once by PlacesFound with this request

#include "Core/Places/PickedObjects/ProxyObjects.h"
#include "Core/Places/Place.h"
#include "Core/Private/MorvaSigslot.h"
#include "Core/Search/SearchResultState.h"
#include "Core/Values/ObjectId.h"

#include <memory>
#include <vector>

namespace Morva::Places
{
class PlacesManagerSignals
{
public:
    virtual ~PlacesManagerSignals() = default;

    // On the main thread; connect and disconnect there too. The POI's id as it was asked for, and its place.
    Sigslot::signal<const ObjectId&, const Place&> PoiObjectLoaded;
    // The POI asked for could not be read: the maps no longer hold it (its map unloaded, an id of an older map), or a
    // read failed. With the id as it was asked for.
    Sigslot::signal<const ObjectId&> PoiObjectNotLoaded;
    // The city as it was asked for, its name and city type filled in.
    Sigslot::signal<const CityObject&> CityObjectLoaded;
    // The city asked for could not be read, as for a POI.
    Sigslot::signal<const CityObject&> CityObjectNotLoaded;
    // The request answered, its outcome and its places in the order of their source; online places are
    // PetrolStation or Parking.
    Sigslot::signal<const std::shared_ptr<const PlaceRequest>&, Search::SearchResultState,
                    const std::vector<std::shared_ptr<Place>>&>
        PlacesFound;
};

class PlacesManager : public PlacesManagerSignals
{
public:
    // The process's manager, made on the first call; make that call on the main thread, where its signals are
    // connected.
    static PlacesManager* SharedPlacesManager();

    // Returns at once: true when the POI is being read, then answered once by PoiObjectLoaded, or by
    // PoiObjectNotLoaded when it cannot be. False, and no answer, while no engine runs or for an id that holds no
    // engine id.
    virtual bool LoadPoiObject(ObjectId poiId) = 0;
    // The same for a city, answered once by CityObjectLoaded or CityObjectNotLoaded.
    virtual bool LoadCityObject(CityObject city) = 0;
    // Waits while the engine thread chooses the source. True when a search started: it is answered once by
    // PlacesFound with this request, by its places, or Cancelled without places when a newer search started first.
    // False, and no answer, for no request, a position that is not a valid one, a group or category outside the
    // enumerations, or no running engine.
    //
    // The groups Parking and Petrol_Station are asked of the online services when the request allows them, map
    // streaming is on and the online session is connected; every other search reads the maps' POIs near the
    // request's position (its radius is for the online services only).
    virtual bool SearchPlaces(const std::shared_ptr<const PlaceRequest>& request) = 0;

    virtual ~PlacesManager() = default;
};
}  // namespace Morva::Places
