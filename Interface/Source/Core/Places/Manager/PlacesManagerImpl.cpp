/*
 * Carries place requests from the caller to the engine thread and their results back to the main
 * thread. Loading a POI or a city posts map reads and returns; a search is started synchronously
 * on the engine thread, which picks the online services or the geocoder and registers the search
 * as the single pending one. Work that finishes later holds a weak reference to the shared
 * Answers, so nothing is emitted once the manager is gone. Each search has a number, and its
 * result is emitted only while that number is still the pending one.
 */
#include "Core/Places/Manager/Internal/PlacesManagerImpl.h"

#include "Core/Online/OnlineManagerServiceLocator.h"
#include "Core/Places/Manager/Internal/PlaceConversions.h"
#include "Core/Places/Manager/Internal/PlaceSearchId.h"
#include "Core/Places/OnlinePlaces.h"
#include "Core/Position/GeoCoordinatesFactory.h"
#include "Core/Private/UIThreadDispatcherServiceLocator.h"
#include "Core/Search/Geocoder.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Dispatcher/CDispatchedHandler.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Library/Source/File/Online/COnlineMapManager.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "OnlineServices/OnlineFuelPrices/Source/FuelPricesImpl/CSDKOnlineFuelPrices.h"
#include "OnlineServices/OnlineParking/Source/ParkingImpl/CSDKOnlineParking.h"
#include "Root/Source/Base/CDeletableBaseObjectSingleton.h"
#include "Root/Source/Log/Log.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>

namespace Morva::Places
{
using Search::SearchResultState;
using PlacesList = std::vector<std::shared_ptr<Place>>;

// State shared by the engine thread, which registers searches, and the main thread, which takes
// them to answer. Queued work holds it weakly, so its lifetime tells whether owner may still be
// used. The mutex guards pending alone.
struct PlacesManagerImpl::Answers
{
    // The search waiting for its answer.
    struct Pending
    {
        uint64_t search = 0;
        std::shared_ptr<const PlaceRequest> request;
        // For a search of the map data, the geocoder's request, which its answer carries.
        std::shared_ptr<const Search::DetailRequest> detail;
    };

    explicit Answers(PlacesManagerImpl& manager) : owner(manager) {}

    // The new search becomes the pending one; the one it replaces, if any, is returned.
    std::optional<Pending> Replace(Pending search)
    {
        const std::lock_guard lock(mutex);
        // Exchanging under the lock hands a search out once: either here, to be cancelled, or in
        // Take, to be answered.
        return std::exchange(pending, std::move(search));
    }
    // The request of the search, once, while it is the pending one.
    std::shared_ptr<const PlaceRequest> Take(uint64_t search)
    {
        const std::lock_guard lock(mutex);
        // When search 4 has been replaced by search 5, a late result of 4 finds 5 pending and gets
        // null, so it is dropped and the entry of 5 stays untouched.
        if (!pending || pending->search != search)
            return nullptr;
        return std::exchange(pending, std::nullopt)->request;
    }
    // The pending search that asked the geocoder this.
    std::optional<uint64_t> SearchOf(const std::shared_ptr<const Search::DetailRequest>& detail)
    {
        const std::lock_guard lock(mutex);
        // Pointers are compared, not contents, so an equal request made by someone else does not
        // match. A null detail is refused first because a pending online search also has a null
        // detail and would otherwise match it.
        if (!pending || !detail || pending->detail != detail)
            return std::nullopt;
        return pending->search;
    }
    // A search that did not start leaves no pending search.
    void Forget(uint64_t search)
    {
        const std::lock_guard lock(mutex);
        if (pending && pending->search == search)
            pending.reset();
    }

    // Read on the main thread only, where the manager is destroyed.
    PlacesManagerImpl& owner;
    uint64_t lastSearch = 0;  // the engine thread's
    std::mutex mutex;
    std::optional<Pending> pending;
};

namespace
{
using Answers = PlacesManagerImpl::Answers;

// Queued for the main thread, where it reaches the manager if it still lives.
void OnMain(std::weak_ptr<Answers> answers, std::function<void(Answers&)>&& emit)
{
    // Without a dispatcher the answer is dropped. The weak reference is locked inside the queued
    // call, not before queuing: the manager is destroyed on the main thread too, so it cannot go
    // away between the lock and the use of owner.
    if (const std::shared_ptr<IUIThreadDispatcher> dispatcher = UIThreadDispatcherServiceLocator::Shared())
        dispatcher->Dispatch(
            [answers = std::move(answers), emit = std::move(emit)]
            {
                if (const std::shared_ptr<Answers> alive = answers.lock())
                    emit(*alive);
            });
}

void AnswerSearch(std::weak_ptr<Answers> answers, uint64_t search, SearchResultState state, PlacesList places)
{
    OnMain(std::move(answers),
           [search, state, places = std::move(places)](Answers& alive)
           {
               // The search is taken when the answer is delivered, not when it is queued, so a
               // newer search started in between still suppresses this one.
               if (const std::shared_ptr<const PlaceRequest> request = alive.Take(search))
                   alive.owner.PlacesFound.emit(request, state, places);
           });
}

Library::CDispatcher* EngineThread()
{
    Context::CEngineContext* const engine = Context::CEngineContext::Current();
    // Null means that no engine context exists; the load and search calls turn that into false.
    return engine ? &engine->Dispatcher() : nullptr;
}

// The engine id of the public id's bytes; invalid for bytes that hold none.
MapReader::CObjectId EngineId(const ObjectId& id)
{
    if (id.bytes.empty())
        return {};
    return MapReader::CObjectId::Deserialize(MapReader::CObjectId::CStream(id.bytes));
}

// What the reads of a POI have found so far.
struct PoiReading
{
    // Each step of ReadPoi receives only the result of the step before, so earlier results are
    // kept here for the last one. The steps run one after another on the engine's dispatcher,
    // hence no lock.
    MapReader::IPoi::Ptr poi;
    MapReader::CPoiDetail detail;
    MapReader::IName::Ptr name;
};

// Reads the POI, its detail, its name and its brand as a chain in which each step starts the next
// read. The last step builds the place while still on the engine thread, so only the finished
// value travels to the main thread.
void ReadPoi(const MapReader::CObjectId& id, const ObjectId& poiId, std::weak_ptr<Answers> answers)
{
    Library::CDispatcher& engine = Context::CEngineContext::Running().Dispatcher();
    auto reading = std::make_shared<PoiReading>();
    Library::FutureOfCall([&id] { return Context::CEngineContext::Running().MapReader().GetPoi(id); })
        .Then(
            "Place of a POI: detail",
            [reading](Library::CFuture<MapReader::IPoi::Ptr> found)
            {
                reading->poi = found.GetValue();
                // A missing POI becomes an exception so that it ends in the same OnFailure handler
                // as a failed read, and the receiver gets PoiObjectNotLoaded in both cases.
                if (!reading->poi)
                    throw std::runtime_error("no POI of the id");
                return reading->poi->GetDetail();
            },
            engine)
        .Then(
            "Place of a POI: name",
            [reading](Library::CFuture<MapReader::CPoiDetail> detail)
            {
                reading->detail = detail.GetValue();
                return reading->poi->GetName();
            },
            engine)
        .Then(
            "Place of a POI: brand",
            [reading](Library::CFuture<MapReader::IName::Ptr> name)
            {
                reading->name = name.GetValue();
                return reading->poi->GetBrandName();
            },
            engine)
        .Then(
            "Place of a POI: answer",
            [reading, poiId, answers](Library::CFuture<MapReader::IName::Ptr> brand)
            {
                const MapReader::IName::Ptr brandName = brand.GetValue();
                // The first step threw for a null POI, so the dereference holds here. The name and
                // the brand may still be null, which PlaceOfPoi accepts.
                Place place = PlaceOfPoi(*reading->poi, reading->detail, reading->name.get(), brandName.get());
                OnMain(answers, [poiId, place = std::move(place)](Answers& alive)
                       { alive.owner.PoiObjectLoaded.emit(poiId, place); });
            },
            engine)
        .OnFailure([poiId, answers](std::exception_ptr)
                   { OnMain(answers, [poiId](Answers& alive) { alive.owner.PoiObjectNotLoaded.emit(poiId); }); },
                   engine);
}

// The shorter counterpart of ReadPoi: the city centre gives its name and type directly, so one
// step after the read is enough.
void ReadCity(const MapReader::CObjectId& id, CityObject city, std::weak_ptr<Answers> answers)
{
    Library::FutureOfCall([&id] { return Context::CEngineContext::Running().MapReader().GetCityCenter(id); })
        .Then(
            "Name of a city",
            [city, answers](Library::CFuture<MapReader::ICityCenter::Ptr> found)
            {
                const MapReader::ICityCenter::Ptr centre = found.GetValue();
                if (!centre)
                    throw std::runtime_error("no city of the id");
                // The captured city is const inside the lambda, so a copy is filled in; it keeps
                // the position and id of the request, by which the receiver recognises its answer.
                CityObject named = city;
                named.name = centre->GetName().GetBuffer();
                named.cityType = static_cast<uint8_t>(centre->GetCityType());
                OnMain(answers,
                       [named = std::move(named)](Answers& alive) { alive.owner.CityObjectLoaded.emit(named); });
            },
            Context::CEngineContext::Running().Dispatcher())
        .OnFailure([city, answers](std::exception_ptr)
                   { OnMain(answers, [city](Answers& alive) { alive.owner.CityObjectNotLoaded.emit(city); }); },
                   Context::CEngineContext::Running().Dispatcher());
}

// Online searches answer with the state their task ended in.
SearchResultState StateOfTask(const Library::AsyncTaskStatus& status)
{
    switch (status.GetStatus())
    {
    case Library::AsyncTaskStatus::Success:
        return SearchResultState::Success;
    case Library::AsyncTaskStatus::NoInternetConnection:
        return SearchResultState::NetworkUnavailable;
    case Library::AsyncTaskStatus::HttpResponseError:
        return SearchResultState::InvalidResponse;
    case Library::AsyncTaskStatus::Timeout:
        return SearchResultState::Timeout;
    default:
        return SearchResultState::Error;
    }
}

// Builds objects of the derived type and stores them through the base pointer, so fuel prices or
// parking data are not sliced off. The order of the records is kept, and no records give an empty
// list.
template <class Public, class Record> PlacesList PlacesOfRecords(const std::vector<Record>& records)
{
    PlacesList places;
    places.reserve(records.size());
    for (const Record& record : records)
        places.push_back(std::make_shared<Public>(TypeLinkerTempl<Record, Public>()(record)));
    return places;
}

// The online services answer only while map streaming is on and the online session is connected; on the engine
// thread.
bool OnlineServicesAnswer(const PlaceRequest& request, bool sessionConnected)
{
    // The tests of the request come first, so the online map manager is consulted only for an
    // allowed group. The category filter plays no part: a request with group 0 and the category
    // Parking_Garage is searched in the maps.
    return request.enableThirdPartySource &&
           (request.groupFilter == EPoiGroup::Parking || request.groupFilter == EPoiGroup::Petrol_Station) &&
           Root::CDeletableBaseObjectSingleton<Library::COnlineMapManager>::ref().IsStreamingEnabled() &&
           sessionConnected;
}

}  // namespace

PlacesManager* PlacesManager::SharedPlacesManager()
{
    // Built on the first call, which also runs the constructor's connection to the geocoder. The
    // language lets concurrent first calls wait for the same instance.
    static PlacesManagerImpl instance;
    return &instance;
}

PlacesManagerImpl::PlacesManagerImpl(OnlinePlaceClients clients)
    : m_answers(std::make_shared<Answers>(*this)), m_clients(std::move(clients))
{
    // One connection serves all map searches; OnSearchDetailCompleted picks out the answers that
    // belong to the pending one.
    Search::Geocoder::SharedGeocoder()->DetailCompleted.connect(this, &PlacesManagerImpl::OnSearchDetailCompleted);
}

// The online task is left to end on its own: its answer finds no manager.
PlacesManagerImpl::~PlacesManagerImpl()
{
    // Cut before the members are destroyed, so that no geocoder signal reaches a manager whose
    // m_answers is already gone.
    disconnect_all();
}

bool PlacesManagerImpl::LoadPoiObject(ObjectId poiId)
{
    const MapReader::CObjectId id = EngineId(poiId);
    Library::CDispatcher* const engine = EngineThread();
    if (!id.IsValid() || !engine)
        return false;
    // The id was decoded on the caller's thread, so a bad one could be refused at once; the
    // reading itself is posted. The handler captures a weak reference instead of this because it
    // may run after the manager's end.
    engine->RunAsync(Library::CDispatchedHandler::Create(
        nullptr,
        [id, poiId = std::move(poiId), answers = std::weak_ptr<Answers>(m_answers)] { ReadPoi(id, poiId, answers); }));
    return true;
}

bool PlacesManagerImpl::LoadCityObject(CityObject city)
{
    const MapReader::CObjectId id = EngineId(city.cityId);
    Library::CDispatcher* const engine = EngineThread();
    if (!id.IsValid() || !engine)
        return false;
    // The city is moved into the handler only after its cityId has been decoded above.
    engine->RunAsync(Library::CDispatchedHandler::Create(
        nullptr,
        [id, city = std::move(city), answers = std::weak_ptr<Answers>(m_answers)] { ReadCity(id, city, answers); }));
    return true;
}

bool PlacesManagerImpl::SearchPlaces(const std::shared_ptr<const PlaceRequest>& request)
{
    Library::CDispatcher* const engine = EngineThread();
    // Places are searched around a location: without a valid one there is nothing to search around.
    if (!request || !request->coordinates.IsValidGeo() || !engine)
        return false;
    const std::shared_ptr<Online::OnlineManager> online = Online::OnlineManagerServiceLocator::Shared();
    // The session state is read on the caller's thread and passed on as a value, whereas the
    // streaming switch is read later, on the engine thread. No online manager counts as not
    // connected.
    const bool sessionConnected = online && online->Status() == Online::EStatus::Connected;
    bool started = false;
    // The handler may capture locals by reference because the call waits for it to finish. If the
    // dispatcher does not run it, the search counts as not started.
    const bool ran = engine->RunSync(
        Library::CDispatchedHandler::Create(nullptr, [&] { started = StartSearch(request, sessionConnected); }));
    return ran && started;
}

// Runs on the engine thread, and the order of its steps matters. The filter is checked before
// anything changes, so a request with an unknown group returns false and leaves a running search
// alone. After that the old task is cancelled, the new search replaces the pending one, and only
// then is the source asked.
bool PlacesManagerImpl::StartSearch(const std::shared_ptr<const PlaceRequest>& request, bool sessionConnected)
{
    const bool online = OnlineServicesAnswer(*request, sessionConnected);
    const std::shared_ptr<Search::SearchResultId> id = online ? nullptr : PlaceSearchId(*request);
    if (!online && !id)
        return false;

    // This stops the old download; the Cancelled answer for its request comes from Replace below.
    // Exchanging with null also keeps a following map search from leaving a finished task here to
    // be cancelled again.
    if (const std::shared_ptr<Library::CAsyncTaskBase> task = std::exchange(m_onlineTask, nullptr))
        task->Cancel();
    // Only the engine thread touches the counter, so it needs no lock; the first search gets
    // number 1.
    const uint64_t search = ++m_answers->lastSearch;
    std::shared_ptr<Search::DetailRequest> detail;
    if (!online)
    {
        detail = std::make_shared<Search::DetailRequest>(id);
        detail->location = request->coordinates;
        detail->maxResults = request->maxResultsCount;
        detail->language = request->preferredLanguage;
    }
    // Registered before the source is asked, because an answer that came before the start call
    // returned would otherwise find no pending search. The replaced request is told Cancelled even
    // if the new search then fails to start; it is not resumed.
    if (const std::optional<Answers::Pending> replaced = m_answers->Replace({search, request, detail}))
        OnMain(m_answers, [request = replaced->request](Answers& alive)
               { alive.owner.PlacesFound.emit(request, SearchResultState::Cancelled, {}); });

    bool started = false;
    // A std::exception from either source is logged and treated like a false return: Forget
    // removes the entry, and SearchPlaces returns false without a later answer.
    try
    {
        started = online ? StartOnlineSearch(request, search) : Search::Geocoder::SharedGeocoder()->GetDetail(detail);
    }
    catch (const std::exception& failure)
    {
        MORVA_LOG(Error) << "Places search did not start: " << failure.what();
    }
    if (!started)
        m_answers->Forget(search);
    return started;
}

// Relies on OnlineServicesAnswer having let through just Parking and Petrol_Station, so whatever
// is not Parking is taken as a fuel price search. A third online group would need its own branch
// here.
bool PlacesManagerImpl::StartOnlineSearch(const std::shared_ptr<const PlaceRequest>& request, uint64_t search)
{
    Library::LONGPOSITION position;
    Position::GeoCoordinatesFactory::LONGPOSITIONFromGeo(position, request->coordinates);
    const std::weak_ptr<Answers> answers = m_answers;
    if (request->groupFilter == EPoiGroup::Parking)
    {
        // A client given to the constructor is used as it is; otherwise the service is created on
        // first need and kept for later searches.
        if (!m_clients.parking)
            m_clients.parking = ::Online::CreateOnlineParkingService();
        const ::Online::ParkingTaskPtr task = m_clients.parking->LoadParkingData(position, request->radius);
        // Stored before it runs, so that the next search can cancel it. The completion captures
        // the search number and the weak answers, not the manager.
        m_onlineTask = task;
        task->RunWithCompletion(
            [answers, search](const std::vector<::Online::CParkingData>& records,
                              const Library::AsyncTaskStatus& status)
            { AnswerSearch(answers, search, StateOfTask(status), PlacesOfRecords<Parking>(records)); },
            Library::ECallbackContext::Dispatcher);
        return true;
    }
    if (!m_clients.fuelPrices)
        m_clients.fuelPrices = ::Online::CreateOnlineFuelPricesService();
    // Unlike the parking call, this one also passes the request's maximum number of results.
    const ::Online::FuelPricesTaskPtr task =
        m_clients.fuelPrices->LoadFuelPrices(position, request->radius, request->maxResultsCount);
    m_onlineTask = task;
    task->RunWithCompletion(
        [answers, search](const std::vector<::Online::CPetrolStation>& records, const Library::AsyncTaskStatus& status)
        { AnswerSearch(answers, search, StateOfTask(status), PlacesOfRecords<PetrolStation>(records)); },
        Library::ECallbackContext::Dispatcher);
    return true;
}

void PlacesManagerImpl::OnSearchDetailCompleted(const std::shared_ptr<const Search::DetailRequest>& request,
                                                SearchResultState state,
                                                const std::shared_ptr<Search::SearchResultDetail>& detail)
{
    // The shared geocoder may also complete requests made elsewhere; those have no pending search
    // here and are ignored.
    const std::optional<uint64_t> search = m_answers->SearchOf(request);
    if (!search)
        return;
    PlacesList places;
    // A null detail, or one that is not a map result, leaves map null and the list empty, but the
    // search is still answered with the geocoder's state.
    const auto* map = dynamic_cast<const Search::MapSearchResultDetail*>(detail.get());
    const Search::DetailPois* pois = nullptr;
    // The data type selects the class to cast to, since the group and the category result each
    // have their own pois.
    if (map && map->GetDataType() == Search::MapSearchResultType::PoiCategoryGroup)
        pois = &static_cast<const Search::DetailPoiCategoryGroup&>(*map).pois;
    else if (map && map->GetDataType() == Search::MapSearchResultType::PoiCategory)
        pois = &static_cast<const Search::DetailPoiCategory&>(*map).pois;
    if (pois)
        for (const std::shared_ptr<Search::DetailPoi>& poi : *pois)
            if (poi)
                places.push_back(PlaceOfDetailPoi(*poi));
    // The number found above is checked again on delivery, so a search replaced in the meantime
    // gets no second answer after its Cancelled.
    AnswerSearch(m_answers, *search, state, std::move(places));
}
}  // namespace Morva::Places
