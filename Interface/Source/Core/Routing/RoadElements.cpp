#include "Core/Position/GeoCoordinatesFactory.h"
#include "Core/Private/CountryCodes/IsoConversion.h"
#include "Core/Routing/Internal/RoadElementImpl.h"
#include "Core/Routing/WholeUnits.h"
#include "Core/Routing/RouteImpl.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/InlineExecutor.h"
#include "Library/Source/Async/WhenAll.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "MapReader/Source/MapReader/Map/RoadFerryAttribute.h"
#include "Routing/Source/Routing/Track/Elements/CWPPartElementInterface.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include "PAL/System/CLowThread.h"
#include "Root/Source/Log/Log.h"

#include <array>
#include <exception>
#include <stdexcept>
#include <utility>

namespace Morva::Router
{
namespace
{
using Elements = std::vector<std::shared_ptr<RoadElement>>;
using ElementFuture = Library::CFuture<std::shared_ptr<RoadElement>>;

// The road attributes that set an element attribute when they are not zero; the tests of the element itself come
// first, in the public numbering's order.
struct AttributeLink
{
    ERoadElementAttribute attribute;
    int roadAttribute;
};
constexpr std::array<AttributeLink, 14> kAttributeLinks{{
    {ERoadElementAttribute::Ramp, MapReader::Ramp},
    {ERoadElementAttribute::ControlledAccess, MapReader::ControlledAccess},
    {ERoadElementAttribute::Urban, MapReader::Urban},
    {ERoadElementAttribute::Logistics, MapReader::Logistics},
    {ERoadElementAttribute::Ferry, MapReader::Ferry},
    {ERoadElementAttribute::Brunnel, MapReader::Brunnel},
    {ERoadElementAttribute::Roundabout, MapReader::RoundAbout},
    {ERoadElementAttribute::Attribute25, 25},
    {ERoadElementAttribute::Walkway, MapReader::Walkway},
    {ERoadElementAttribute::PedestrianZone, MapReader::PedestrianZone},
    {ERoadElementAttribute::ScenicRoute, MapReader::ScenicRoute},
    {ERoadElementAttribute::TollRoad, MapReader::TollRoad},
    {ERoadElementAttribute::Paved, MapReader::PavedRoad},
    {ERoadElementAttribute::SpecialArea, MapReader::SpecialArea},
}};

bool Holds(const Routing::CWPPartElementInterface& element, const AttributeLink& link)
{
    switch (link.attribute)
    {
    case ERoadElementAttribute::Ramp: return element.IsRamp();
    case ERoadElementAttribute::ControlledAccess: return element.IsControledAccess();
    case ERoadElementAttribute::Urban: return element.IsUrban();
    case ERoadElementAttribute::Ferry: return element.IsFerry();
    case ERoadElementAttribute::TollRoad: return element.IsTollRoad();
    case ERoadElementAttribute::Paved: return element.IsPaved();
    case ERoadElementAttribute::SpecialArea: return element.IsSpecialArea();
    default: return element.GetElementInfo().m_attributes.GetAttribute(link.roadAttribute) != 0;
    }
}

ERoadElementDirection DirectionOf(const MapReader::CRoadFerryAttribute& attributes)
{
    const bool forward = attributes.GetAttribute(MapReader::PosDirection) != 0;
    const bool backward = attributes.GetAttribute(MapReader::NegDirection) != 0;
    if (forward && backward)
        return ERoadElementDirection::Both;
    if (forward)
        return ERoadElementDirection::Forward;
    return backward ? ERoadElementDirection::Backward : ERoadElementDirection::NoCars;
}

Position::GeoCoordinates GeoOf(const Library::LONGPOSITION& position)
{
    return TypeLinkerTempl<Library::LONGPOSITION, Position::GeoCoordinates>()(position);
}

// Every element of every valid part, in route order; a missing part ends the walk.
template <class Visit> void ForEachElement(const Routing::IRoute& route, Visit&& visit)
{
    for (size_t index = 0; index < route.PartCount(); ++index)
    {
        const std::shared_ptr<Routing::CTrackWPPartInterface> part = route.At(index);
        if (!part)
            return;
        if (!part->IsValid())
            continue;
        for (size_t element = 0; element < part->GetPartsCount(); ++element)
            visit(part->GetPart(element));
    }
}

// Online routes have no graph elements behind them.
bool HasElements(const std::shared_ptr<Routing::IRoute>& route)
{
    return route && route->GetService() == Routing::Offline;
}

// Null without a running engine, whose thread reads the elements.
Library::CDispatcher* EngineDispatcher()
{
    Context::CEngineContext* const engine = Context::CEngineContext::Current();
    if (!engine)
        MORVA_LOG(Error) << "Road elements: the framework is not running";
    return engine ? &engine->Dispatcher() : nullptr;
}

// On the engine thread: one element future per element, in route order.
std::vector<ElementFuture> ElementFuturesOf(const Routing::IRoute& route, Library::CDispatcher& dispatcher)
{
    std::vector<ElementFuture> made;
    dispatcher.RunSync(Library::CDispatchedHandler::Create(
        nullptr, [&] { ForEachElement(route, [&](Routing::CWPPartElementInterface* element)
                                      { made.push_back(RouteImpl::MakeRoadElementAsync(element)); }); }));
    return made;
}

// Every element of the joined futures, or none when one failed.
Elements Joined(std::vector<ElementFuture>& made)
{
    Elements elements;
    try
    {
        for (ElementFuture& element : made)
            elements.push_back(element.GetValue());
    }
    catch (const std::exception&)
    {
        elements.clear();
    }
    return elements;
}

std::shared_ptr<RoadElement> MakeWithName(Routing::CWPPartElementInterface& element, const Root::CString& name)
{
    auto made = std::make_shared<RoadElementImpl>();
    made->graphElement = element.GetElementInfo();
    made->uniqueId = std::to_string(element.GetID());
    made->roadName = name.GetBuffer();
    made->distanceFromStart = TruncatedToInt32(element.GetFromStartDistance());
    made->length = TruncatedToInt32(element.GetLength());
    made->duration = TruncatedToInt32(element.GetDuration());
    made->country = TypeLinkerTempl<Library::CIso, std::string>()(element.GetMapIso());
    const MapReader::CRoadFerryAttribute& attributes = made->graphElement.m_attributes;
    made->speedLimit = static_cast<int32_t>(attributes.GetAttribute(MapReader::SpeedRestriction));
    for (const AttributeLink& link : kAttributeLinks)
        if (Holds(element, link))
            made->attributes.insert(link.attribute);
    made->direction = DirectionOf(attributes);
    made->from = GeoOf(element.GetFromXYPosition());
    made->to = GeoOf(element.GetToXYPosition());
    return made;
}
}  // namespace

const CGraphElement* RouteImpl::GraphElementOf(const RoadElement* element)
{
    const auto* const made = dynamic_cast<const RoadElementImpl*>(element);
    return made ? &made->graphElement : nullptr;
}

std::shared_ptr<RoadElement> RouteImpl::MakeRoadElement(Routing::CWPPartElementInterface* element)
{
    return MakeWithName(*element, element->GetStreetName());
}

ElementFuture RouteImpl::MakeRoadElementAsync(Routing::CWPPartElementInterface* element)
{
    Library::CDispatcher* const dispatcher = EngineDispatcher();
    if (!dispatcher)
        return Library::MakeExceptionalFuture<std::shared_ptr<RoadElement>>(
            std::make_exception_ptr(std::logic_error("Road elements: the framework is not running")));
    return element->GetStreetNameAsync().Then(
        "MakeRoadElementAsync",
        [element](Library::CFuture<Root::CString> name) { return MakeWithName(*element, name.GetValue()); },
        *dispatcher);
}

// The engine reads a street name synchronously only once its road is at hand, so a caller on another thread waits
// for every name to load; on the engine thread, which the loading needs, the names at hand are taken.
Elements RouteImpl::GetRoadElements() const
{
    Library::CDispatcher* const dispatcher = EngineDispatcher();
    if (!HasElements(m_route) || !dispatcher)
        return {};
    if (CLowThread::ThreadIsMain())
    {
        Elements elements;
        ForEachElement(*m_route,
                       [&](Routing::CWPPartElementInterface* element) { elements.push_back(MakeRoadElement(element)); });
        return elements;
    }
    std::vector<ElementFuture> made = ElementFuturesOf(*m_route, *dispatcher);
    for (const ElementFuture& element : made)
        element.Wait();
    return Joined(made);
}

void RouteImpl::GetCompleteRoadElements(std::function<void(Elements)> callback) const
{
    Library::CDispatcher* const dispatcher = HasElements(m_route) ? EngineDispatcher() : nullptr;
    if (!dispatcher)
    {
        callback({});
        return;
    }
    std::vector<ElementFuture> made = ElementFuturesOf(*m_route, *dispatcher);
    // The route stays alive until every element is made from it.
    Library::WhenAll(made.begin(), made.end())
        .Then(
            "CompleteRoadElements",
            [route = m_route, callback = std::move(callback)](Library::CFuture<std::vector<ElementFuture>> all)
            {
                std::vector<ElementFuture> joined = all.GetValue();
                callback(Joined(joined));
            },
            Library::InlineExecutor());
}
}  // namespace Morva::Router
