#import "ObjC/Places/MVPlaces.h"

#import "Dispatch/Dispatch.h"
#import "ObjC/Context/MVContext.h"
#import "ObjC/Places/Internal/PlacesOfSdk.h"
#import "ObjC/Task/OperationReceivers.h"

#import <Foundation/NSString.h>

#include "Core/Places/Manager/PlacesManager.h"
#include "Core/Private/PermanentSignals.h"
#include "Core/Private/SignalToLambda.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

using MorvaObjC::Retained;
using namespace Morva::Places;

namespace
{
MVPlaces* g_sharedPlaces = nil;
dispatch_once_t g_sharedPlacesOnce = 0;

PlacesManager& Manager()
{
    return *PlacesManager::SharedPlacesManager();
}

// A receiver of one answer, which goes after it; taken back when its request was refused, as no answer will come.
template <class... Args>
Morva::PermanentSignals::Slot* Receive(Morva::Sigslot::signal<Args...>& signal,
                                       std::type_identity_t<std::function<bool(Args...)>>&& heard)
{
    auto* const receiver = new Morva::SignalToLambda<Args...>(std::move(heard), signal);
    Morva::PermanentSignals::AddSlot(receiver);
    return receiver;
}

void Forget(Morva::PermanentSignals::Slot* receiver)
{
    Morva::PermanentSignals::RemoveAndDestroySlots({receiver});
}

// Whether the task's answer is to be given (it was not cancelled), the task then completed with the status.
bool Answering(MVTask* task, MVTaskStatus status)
{
    if ([task status] == MVTaskStatusCancelled)
        return false;
    [task setStatus:status];
    return true;
}

// A request the places refused is answered Error on a later turn of the main queue, never inside its call.
void AnswerRefused(MVTask* task, const std::function<void()>& answer)
{
    const Retained<MVTask> held(task);
    dispatch_async(dispatch_get_main_queue(),
                   [=]
                   {
                       if (Answering(held.Get(), MVTaskStatusError))
                           answer();
                   });
}

// The two receivers of one request, its answer and its failure: the first to come for the request ends both.
struct Receivers
{
    Morva::PermanentSignals::Slot* answer = nullptr;
    Morva::PermanentSignals::Slot* failure = nullptr;
};

// The place of the POI of the id, for the object asked about (held until the answer); nil when the POI cannot be
// read.
MVTask* LoadPoiPlace(const Morva::ObjectId& id, NSObject* poi, const MVPlaceCompletion& completion)
{
    MVBlockTask* const task = [[MVBlockTask new] autorelease];
    const Retained<NSObject> heldPoi(poi);
    const Retained<MVBlockTask> heldTask(task);
    const auto receivers = std::make_shared<Receivers>();
    receivers->answer = Receive<const Morva::ObjectId&, const Place&>(
        Manager().PoiObjectLoaded,
        [=](const Morva::ObjectId& loaded, const Place& place)
        {
            if (loaded != id)
                return false;
            Forget(receivers->failure);
            if (Answering(heldTask.Get(), MVTaskStatusSuccess))
                completion([[[MVPlace alloc] initWithSdkPlace:place] autorelease]);
            return true;
        });
    receivers->failure = Receive<const Morva::ObjectId&>(Manager().PoiObjectNotLoaded,
                                                         [=](const Morva::ObjectId& missing)
                                                         {
                                                             if (missing != id)
                                                                 return false;
                                                             Forget(receivers->answer);
                                                             if (Answering(heldTask.Get(), MVTaskStatusError))
                                                                 completion(nil);
                                                             return true;
                                                         });
    if (!Manager().LoadPoiObject(id))
    {
        Forget(receivers->answer);
        Forget(receivers->failure);
        AnswerRefused(task, [completion] { completion(nil); });
    }
    return task;
}
}  // namespace

@implementation MVPlaces

+ (MVPlaces*)sharedPlaces
{
    if (![MVContext isInitialized])
        return nil;
    dispatch_once(&g_sharedPlacesOnce, [] { g_sharedPlaces = [[MVPlaces alloc] initSingleton]; });
    return g_sharedPlaces;
}

+ (void)destroySharedInstance
{
    [g_sharedPlaces release];
    g_sharedPlaces = nil;
    g_sharedPlacesOnce = 0;
}

- (instancetype)initSingleton
{
    return [super init];
}

- (MVTask*)loadPoiObjectPlace:(MVPoiObject*)poi withCompletion:(const MVPlaceCompletion&)completion
{
    return LoadPoiPlace(poi ? [poi poiId] : Morva::ObjectId(), poi, completion);
}

- (MVTask*)loadPoiInfoPlace:(MVPoiInfo*)poi withCompletion:(const MVPlaceCompletion&)completion
{
    return LoadPoiPlace(poi ? [poi poiId] : Morva::ObjectId(), poi, completion);
}

- (MVTask*)loadCityObjectName:(MVCityObject*)city withCompletion:(const MVCityNameCompletion&)completion
{
    MVBlockTask* const task = [[MVBlockTask new] autorelease];
    const Morva::ObjectId id = city ? [city cityId] : Morva::ObjectId();
    const Retained<MVCityObject> heldCity(city);
    const Retained<MVBlockTask> heldTask(task);
    const auto receivers = std::make_shared<Receivers>();
    receivers->answer =
        Receive<const CityObject&>(Manager().CityObjectLoaded,
                                   [=](const CityObject& loaded)
                                   {
                                       if (loaded.cityId != id)
                                           return false;
                                       Forget(receivers->failure);
                                       if (Answering(heldTask.Get(), MVTaskStatusSuccess))
                                           completion([NSString stringWithUTF8String:loaded.name.c_str()]);
                                       return true;
                                   });
    receivers->failure = Receive<const CityObject&>(Manager().CityObjectNotLoaded,
                                                    [=](const CityObject& missing)
                                                    {
                                                        if (missing.cityId != id)
                                                            return false;
                                                        Forget(receivers->answer);
                                                        if (Answering(heldTask.Get(), MVTaskStatusError))
                                                            completion(nil);
                                                        return true;
                                                    });
    if (!Manager().LoadCityObject(CityObject(Morva::Position::GeoCoordinates(), id)))
    {
        Forget(receivers->answer);
        Forget(receivers->failure);
        AnswerRefused(task, [completion] { completion(nil); });
    }
    return task;
}

- (MVTask*)startRequest:(MVPlaceRequest*)request withCompletion:(const MVPlacesCompletion&)completion
{
    MVBlockTask* const task = [[MVBlockTask new] autorelease];
    const Retained<MVBlockTask> heldTask(task);
    const std::shared_ptr<const PlaceRequest> sdk = request ? [request sdkRequest] : nullptr;
    using Places = std::vector<std::shared_ptr<Place>>;
    Morva::PermanentSignals::Slot* const receiver =
        Receive<const std::shared_ptr<const PlaceRequest>&, Morva::Search::SearchResultState, const Places&>(
            Manager().PlacesFound,
            [=](const std::shared_ptr<const PlaceRequest>& answered, Morva::Search::SearchResultState state,
                const Places& places)
            {
                if (!sdk || answered != sdk)
                    return false;
                const bool found = state == Morva::Search::SearchResultState::Success;
                if (Answering(heldTask.Get(), found ? MVTaskStatusSuccess : MVTaskStatusError))
                    completion(MorvaObjC::PlacesOfSdk(places), [MVRequest resultStateFromSdkState:state]);
                return true;
            });
    if (!Manager().SearchPlaces(sdk))
    {
        Forget(receiver);
        AnswerRefused(task, [completion] { completion([NSArray array], MVSearchResultStateError); });
    }
    return task;
}

@end
