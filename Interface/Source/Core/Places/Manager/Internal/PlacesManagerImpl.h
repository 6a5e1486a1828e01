#pragma once

#include "Core/Places/Manager/PlacesManager.h"
#include "Core/Search/SearchRequest.h"
#include "Core/Search/SearchResultDetail.h"

#include "Library/Source/Async/CAsyncTask.h"
#include "OnlineServices/OnlineFuelPrices/Source/FuelPricesImpl/ISDKOnlineFuelPrices.h"
#include "OnlineServices/OnlineParking/Source/ParkingImpl/ISDKOnlineParking.h"

#include <cstdint>
#include <memory>
#include <mutex>

namespace Morva::Places
{
// The online clients of the places searches, owned by the manager. One left out is made with the settings of the
// store when a search first needs it, on the engine thread.
struct OnlinePlaceClients
{
    std::unique_ptr<::Online::ISDKOnlineParking> parking;
    std::unique_ptr<::Online::ISDKOnlineFuelPrices> fuelPrices;
};

// The reads of a POI and of a city run as engine futures continued on the engine thread; the places searches are
// chosen and started there, the map data's through the public geocoder's detail search, whose answers arrive on the
// main thread. One places search is pending at a time: a new one answers the pending one Cancelled and cancels its
// online task, and an answer that comes for a search no longer pending is dropped. Answers reach the signals on the
// main thread only while the manager lives; make and destroy it there.
class PlacesManagerImpl final : public PlacesManager, public Sigslot::has_slots<>
{
public:
    explicit PlacesManagerImpl(OnlinePlaceClients clients = {});
    ~PlacesManagerImpl() override;
    PlacesManagerImpl(const PlacesManagerImpl&) = delete;
    PlacesManagerImpl& operator=(const PlacesManagerImpl&) = delete;

    bool LoadPoiObject(ObjectId poiId) override;
    bool LoadCityObject(CityObject city) override;
    bool SearchPlaces(const std::shared_ptr<const PlaceRequest>& request) override;

    // What the answers reach the manager through; gone with it.
    struct Answers;

private:
    // On the engine thread.
    bool StartSearch(const std::shared_ptr<const PlaceRequest>& request, bool sessionConnected);
    bool StartOnlineSearch(const std::shared_ptr<const PlaceRequest>& request, uint64_t search);
    // Its places were asked of the geocoder.
    void OnSearchDetailCompleted(const std::shared_ptr<const Search::DetailRequest>& request,
                                 Search::SearchResultState state,
                                 const std::shared_ptr<Search::SearchResultDetail>& detail);

    std::shared_ptr<Answers> m_answers;
    // The engine thread's.
    OnlinePlaceClients m_clients;
    std::shared_ptr<Library::CAsyncTaskBase> m_onlineTask;
};
}  // namespace Morva::Places
