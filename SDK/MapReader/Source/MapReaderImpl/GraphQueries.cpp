#include "Library/Source/Async/WhenAll.h"
#include "MapReader/Source/MapReader/Graph/GraphElementImpl.h"
#include "MapReader/Source/MapReader/Graph/GraphReaderContextImpl.h"
#include "MapReader/Source/MapReader/Graph/SharedGraphReader.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapReader/Source/MapReader/MapReadErrors.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

namespace MapReader
{
namespace
{
using GraphElements = std::vector<IGraphElement::Ptr>;
// The direction code of each road of a junction, 0 for a road left out.
using Directions = CAdjacencyCache::OpenRoads;

// A road of the junction, left in its buffer, with the ways it is open.
struct TRoad
{
    const CGraphElement* element = nullptr;
    bool forward = false;
    bool backward = false;
};

GraphElmentWithDir Usable(const TRoad& road)
{
    return {true, *road.element, DirectionCode(road.forward, road.backward)};
}

enum class ERoadFilter
{
    Left,  // no such road, or the request's filters leave it out
    Usable,
    AskManoeuvres,  // usable unless a prohibited turn forbids entering it from the request's road
};

// Road index of the junction through the request's filters, all but its prohibited turns.
ERoadFilter Filter(const CAdjacentBufferStart& start, const CAdjacentBuffer& buffer, unsigned char index, TRoad& road)
{
    if (!buffer.GetDirections(index, start.m_bIgnoreDirection, road.forward, road.backward) ||
        !PassesDirectionMode(start.m_nDirectionFilter, road.forward, road.backward))
        return ERoadFilter::Left;
    road.element = buffer.GetRawElements() + index;
    if (!start.m_vecExcludedRoads.empty())
    {
        const CObjectId id = road.element->GetRoadId();
        for (const CObjectId& excluded : start.m_vecExcludedRoads)
        {
            if (excluded == id)
                return ERoadFilter::Left;
        }
    }
    if (start.m_bIgnoreProhibited || road.element->m_attributes.GetAttribute(Prohibited) == 0)
        return ERoadFilter::Usable;
    return ERoadFilter::AskManoeuvres;
}

// The road unless the manoeuvres forbid entering it from the request's road.
GraphElmentWithDir Checked(const std::shared_ptr<const ProhibitedManeuver>& manoeuvres, const CObjectId& from,
                           const TRoad& road)
{
    if (manoeuvres && ForbidsEnteringFrom(manoeuvres->roadIds, from))
        return GraphElmentWithDir();
    return Usable(road);
}

// The manoeuvres of the road as the graph reader keeps them; nothing until they were read.
std::optional<std::shared_ptr<const ProhibitedManeuver>> KeptManoeuvres(const CAdjacentBuffer& buffer,
                                                                        const TRoad& road)
{
    return SharedGraphReader().FindSharedProhibitedManeuver(buffer.GetProhibitedOffset(), buffer.GetMapIso(),
                                                            road.element->GetRoadId(), road.backward);
}

Library::CFuture<GraphElmentWithDir> CheckManoeuvres(const CAdjacentBufferStart& start, const AdjacentBufferPtr& buffer,
                                                     const TRoad& road)
{
    return SharedGraphReader()
        .GetSharedProhibitedManeuver(buffer->GetProhibitedOffset(), buffer->GetMapIso(), road.element->GetRoadId(),
                                     road.backward)
        .Then(
            // The buffer holds the road's element until the answer is made.
            [buffer, road, from = start.m_roadId](Library::CFuture<std::shared_ptr<const ProhibitedManeuver>> read)
            { return Checked(read.GetValue(), from, road); },
            Library::InlineExecutor());
}

using ElementBlock = CAdjacencyCache::ElementBlock;

// The junction's roads with their direction codes, 0 for those left out.
std::shared_ptr<ElementBlock> BlockOf(const Directions& directions, const CAdjacentBuffer& buffer)
{
    const size_t count = static_cast<size_t>(
        std::count_if(directions.begin(), directions.end(), [](uint32_t direction) { return direction != 0; }));
    auto block = std::make_shared<ElementBlock>();
    block->reserve(count);
    const MapServicesPtr services = CSDKMapReader::Services();
    for (size_t i = 0; i < buffer.GetRoadsCount(); ++i)
    {
        const CGraphElement& element = buffer.GetRawElements()[i];
        if (directions[i] != 0 && element.IsValid())
            block->emplace_back(services, element, static_cast<ERoadDirection>(directions[i]),
                                buffer.GetToUpLevelOffset());
    }
    return block;
}

// The block's elements, each of which keeps the whole block, the last one with the hold given here; reserved
// above, so none moves once handed out.
GraphElements ElementsOf(std::shared_ptr<ElementBlock> block)
{
    const size_t count = block->size();
    GraphElementImpl* const first = block->data();
    GraphElements elements;
    elements.reserve(count);
    for (size_t i = 0; i + 1 < count; ++i)
        elements.emplace_back(block, first + i);
    if (count > 0)
        elements.emplace_back(std::move(block), first + count - 1);
    return elements;
}

using AskedRoads = std::vector<std::pair<size_t, Library::CFuture<GraphElmentWithDir>>>;

// Takes the answers of the roads whose prohibited turns were read, in junction order, so that the first road that
// failed fails the list.
void TakeChecked(Directions& directions, AskedRoads& asked)
{
    for (auto& [index, checked] : asked)
        directions[index] = checked.GetValue().m_nDirection;
}

// The roads once the prohibited turns still being read for some of them are known.
Library::CFuture<GraphElements> WhenChecked(Directions directions, AskedRoads asked, const AdjacentBufferPtr& buffer)
{
    std::vector<Library::CFuture<GraphElmentWithDir>> checks;
    for (const auto& [index, checked] : asked)
        checks.push_back(checked);
    return Library::WhenAll(checks.begin(), checks.end())
        .Then(
            [directions = std::move(directions), asked = std::move(asked),
             buffer](Library::CFuture<std::vector<Library::CFuture<GraphElmentWithDir>>>) mutable
            {
                TakeChecked(directions, asked);
                return ElementsOf(BlockOf(directions, *buffer));
            },
            Library::InlineExecutor());
}

// The junction's roads through the request's filters, in junction order. A list made at once is kept for the
// request unless maps changed since generation, shared with the junction's requests that leave the same roads open.
Library::CFuture<GraphElements> ListRoads(const CAdjacentBufferStart& start, const AdjacentBufferPtr& buffer,
                                          uint64_t generation)
{
    if (!buffer)
        return Library::MakeReadyFuture(GraphElements());
    // The direction codes of the roads; the roads whose prohibited turns are read wait in asked.
    Directions directions{};
    AskedRoads asked;
    for (unsigned char i = 0; i < buffer->GetRoadsCount(); ++i)
    {
        TRoad road;
        const ERoadFilter filtered = Filter(start, *buffer, i, road);
        if (filtered == ERoadFilter::Usable)
            directions[i] = DirectionCode(road.forward, road.backward);
        else if (filtered == ERoadFilter::AskManoeuvres)
        {
            if (const auto kept = KeptManoeuvres(*buffer, road))
                directions[i] = Checked(*kept, start.m_roadId, road).m_nDirection;
            else
                asked.emplace_back(i, CheckManoeuvres(start, buffer, road));
        }
    }
    if (!std::all_of(asked.begin(), asked.end(), [](const auto& road) { return road.second.IsReady(); }))
        return WhenChecked(std::move(directions), std::move(asked), buffer);
    TakeChecked(directions, asked);
    std::shared_ptr<ElementBlock> block = SharedGraphReader().FindSharedElements(start, directions, generation);
    if (!block)
        block = BlockOf(directions, *buffer);
    SharedGraphReader().KeepListedElements(start, directions, block, generation);
    return Library::MakeReadyFuture(ElementsOf(std::move(block)));
}

// The graph level's record of a loaded map with a usable graph; null otherwise. Waits for the graph header.
template <class Answer> bool AskLevel(const Library::CIso& iso, unsigned char level, Answer answer)
{
    const std::shared_ptr<const CMMFMap> map = CSDKMapReader::Services()->FindMap(iso);
    const std::shared_ptr<CMapFileInfo> info = map ? map->GetMapFileInfo() : nullptr;
    const GraphHeaderPtr header = info ? info->GetGraphHeader().GetValue() : nullptr;
    if (!header || level >= header->m_vecLevels.size())
        return false;
    return answer(header->m_vecLevels[level]);
}
}  // namespace

Library::CFuture<GraphElmentWithDir>
CSDKMapReader::GetGraphElement(const CAdjacentBufferStart& start, const AdjacentBufferPtr& buffer, unsigned char index)
{
    TRoad road;
    switch (buffer ? Filter(start, *buffer, index, road) : ERoadFilter::Left)
    {
    case ERoadFilter::Left:
        return Library::MakeReadyFuture(GraphElmentWithDir());
    case ERoadFilter::Usable:
        return Library::MakeReadyFuture(Usable(road));
    case ERoadFilter::AskManoeuvres:
        break;
    }
    if (const auto kept = KeptManoeuvres(*buffer, road))
        return Library::MakeReadyFuture(Checked(*kept, start.m_roadId, road));
    return CheckManoeuvres(start, buffer, road);
}

Library::CFuture<GraphElements> CSDKMapReader::GetAdjacentElements(const CAdjacentBufferStart& start)
{
    CAdjacencyCache::TListedLookup listed = SharedGraphReader().FindListedElements(start);
    if (listed.elements)
        return Library::MakeReadyFuture(ElementsOf(std::move(listed.elements)));
    AdjacentBufferPtr cached = SharedGraphReader().FindCachedJunction(start);
    Library::CFuture<AdjacentBufferPtr> read;
    if (!cached)
    {
        read = SharedGraphReader().GetAdjacentElements(start);
        if (!read.IsReady())
            return read.Then([start, generation = listed.generation](Library::CFuture<AdjacentBufferPtr> junction)
                             { return ListRoads(start, junction.GetValue(), generation); },
                             Library::InlineExecutor());
    }
    // A junction at hand is listed at once, failures still answered as failed futures.
    try
    {
        return ListRoads(start, cached ? std::move(cached) : read.GetValue(), listed.generation);
    }
    catch (...)
    {
        return Library::MakeExceptionalFuture<GraphElements>(std::current_exception());
    }
}

GraphReaderContext CSDKMapReader::CreateGraphReaderContext()
{
    return GraphReaderContext(std::make_unique<GraphReaderContextImpl>());
}

Library::CFuture<AdjacentBufferPtr> CSDKMapReader::GetAdjacentElementsOld(const CAdjacentBufferStart& start,
                                                                          GraphReaderContext* context)
{
    GraphReaderContextImpl* impl = context ? context->Pimpl() : nullptr;
    const bool keepOut = impl && !impl->UseCache();
    return SharedGraphReader().GetAdjacentElements(
        start, keepOut ? CGraphReader::ECache::Bypass : CGraphReader::ECache::Use, impl);
}

Library::CFuture<AdjacentBufferPtr> CSDKMapReader::GetAdjacentElementsForMapOld(const CAdjacentBufferStart& start,
                                                                                GraphReaderContext* context)
{
    return SharedGraphReader().GetAdjacentElementsForMap(start, context ? context->Pimpl() : nullptr);
}

Library::CFuture<ProhibitedManeuver::Ptr> CSDKMapReader::GetProhibitedManeuver(int offset, const Library::CIso& iso,
                                                                               const CObjectId& road, bool inverse)
{
    return SharedGraphReader().GetProhibitedManeuver(offset, iso, road, inverse);
}

Library::CFuture<std::shared_ptr<const ProhibitedManeuver>>
CSDKMapReader::GetSharedProhibitedManeuver(int offset, const Library::CIso& iso, const CObjectId& road, bool inverse)
{
    return SharedGraphReader().GetSharedProhibitedManeuver(offset, iso, road, inverse);
}

bool CSDKMapReader::WorkElementInGraphRoadLevelRange(CGraphElement* element, unsigned char level)
{
    return element && AskLevel(element->GetIso(), level,
                               [element](const GraphLevel& record)
                               {
                                   return static_cast<int>(element->m_attributes.GetAttribute(RoadClass)) <=
                                          static_cast<int>(record.m_nMaxRoadClass);
                               });
}

bool CSDKMapReader::LevelInterconnected(const Library::CIso& iso, unsigned char level)
{
    return AskLevel(iso, level, [](const GraphLevel& record) { return record.m_bInterconnected; });
}

Library::CFuture<CGraphElement::DirectionChange> CSDKMapReader::GetDirectionAtTime(const CGraphElement& element,
                                                                                   uint32_t time)
{
    return element.GetDirectionAtTime(Services(), time);
}

Library::CFuture<int32_t> CSDKMapReader::GetIDOfConnectionWithMap(const CGraphElement& element,
                                                                  const Library::CIso& iso)
{
    return SharedGraphReader().GetIDOfConnectionWithMap(element, iso);
}

Library::CFuture<bool> CSDKMapReader::ExistOfflineMapConnection(const Library::CIso& from, const Library::CIso& to)
{
    return SharedGraphReader().ExistOfflineMapConnection(from, to);
}
}  // namespace MapReader
