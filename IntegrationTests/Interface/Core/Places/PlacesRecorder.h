/*
 * Connects to five signals of a places manager and copies what they carry into public vectors, so
 * that a test can read the answers after they came. Nothing here locks, so the vectors have to be
 * read on the thread the signals arrive on, or once no more can come.
 */
#pragma once

#include "Core/Places/Manager/PlacesManager.h"

#include <memory>
#include <vector>

namespace InterfaceTest
{
// Every answer of a places manager while it lives, in the order they arrived on the main thread.
class PlacesRecorder : public Morva::Sigslot::has_slots<>
{
public:
    struct Poi
    {
        Morva::ObjectId id;
        Morva::Places::Place place;
    };
    struct Found
    {
        // The request is held by the pointer the signal gave, so a test can tell by identity which
        // request was answered.
        std::shared_ptr<const Morva::Places::PlaceRequest> request;
        Morva::Search::SearchResultState state;
        std::vector<std::shared_ptr<Morva::Places::Place>> places;
    };

    explicit PlacesRecorder(Morva::Places::PlacesManager& manager)
    {
        manager.PoiObjectLoaded.connect(this, &PlacesRecorder::OnPoi);
        manager.PoiObjectNotLoaded.connect(this, &PlacesRecorder::OnPoiMissing);
        manager.CityObjectLoaded.connect(this, &PlacesRecorder::OnCity);
        manager.CityObjectNotLoaded.connect(this, &PlacesRecorder::OnCityMissing);
        manager.PlacesFound.connect(this, &PlacesRecorder::OnFound);
    }

    // Order is kept within one list but not between them: a place and a city that arrived in turn
    // can't be put in sequence afterwards.
    std::vector<Poi> pois;
    std::vector<Morva::Places::CityObject> cities;
    std::vector<Found> found;
    // What could not be read, as it was asked for.
    std::vector<Morva::ObjectId> missingPois;
    std::vector<Morva::Places::CityObject> missingCities;

private:
    // Id and place come by reference, so they are copied to outlast the signal's call.
    void OnPoi(const Morva::ObjectId& id, const Morva::Places::Place& place) { pois.push_back({id, place}); }
    void OnPoiMissing(const Morva::ObjectId& id) { missingPois.push_back(id); }
    void OnCity(const Morva::Places::CityObject& city) { cities.push_back(city); }
    void OnCityMissing(const Morva::Places::CityObject& city) { missingCities.push_back(city); }
    void OnFound(const std::shared_ptr<const Morva::Places::PlaceRequest>& request,
                 Morva::Search::SearchResultState state,
                 const std::vector<std::shared_ptr<Morva::Places::Place>>& places)
    {
        found.push_back({request, state, places});
    }
};
}  // namespace InterfaceTest
