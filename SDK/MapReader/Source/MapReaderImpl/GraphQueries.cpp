#include "Library/Source/Async/WhenAll.h"
#include "MapReader/Source/MapReader/Graph/GraphReaderContextImpl.h"
#include "MapReader/Source/MapReader/Graph/SharedGraphReader.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapReader/Source/MapReader/MapManagerImpl/MapManagerImpl.h"
#include "MapReader/Source/MapReader/MapObjects/GraphElementImpl.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"

namespace MapReader
{
namespace
{
using GraphElements = std::vector<IGraphElement::Ptr>;

GraphElmentWithDir Usable(const CGraphElement& element, bool forward, bool backward)
{
    return {true, element, DirectionCode(forward, backward)};
}

// The graph level's record of a loaded map with a usable graph; null otherwise. Waits for the graph header.
template <class Answer> bool AskLevel(const Library::CIso& iso, unsigned char level, Answer answer)
{
    const std::shared_ptr<const CMMFMap> map = MapManagerImpl::SharedPrivateInstance()->GetMMFMap(iso);
    const std::shared_ptr<CMapFileInfo> info = map ? map->GetMapFileInfo() : nullptr;
    const GraphHeaderPtr header = info ? info->GetGraphHeader().GetValue() : nullptr;
    if (!header || level >= header->m_vecLevels.size())
        return false;
    return answer(header->m_vecLevels[level]);
}
}  // namespace

Library::CFuture<GraphElmentWithDir> CSDKMapReader::GetGraphElement(const CAdjacentBufferStart& start,
                                                                    const AdjacentBufferPtr& buffer,
                                                                    unsigned char index)
{
    CGraphElement element;
    bool forward = false;
    bool backward = false;
    if (!buffer || !buffer->GetGraphElement(index, forward, backward, start.m_bIgnoreDirection, element)
        || !PassesDirectionMode(start.m_nDirectionFilter, forward, backward))
        return Library::MakeReadyFuture(GraphElmentWithDir());
    const CObjectId road = element.GetRoadId();
    for (const CObjectId& excluded : start.m_vecExcludedRoads)
    {
        if (excluded == road)
            return Library::MakeReadyFuture(GraphElmentWithDir());
    }
    if (start.m_bIgnoreProhibited || element.m_attributes.GetAttribute(Prohibited) == 0)
        return Library::MakeReadyFuture(Usable(element, forward, backward));
    return SharedGraphReader()
        .GetProhibitedManeuver(buffer->GetProhibitedOffset(), buffer->GetMapIso(), road, backward)
        .Then(
            [element, forward, backward, from = start.m_roadId](Library::CFuture<ProhibitedManeuver::Ptr> read)
            {
                const ProhibitedManeuver::Ptr manoeuvres = read.GetValue();
                if (manoeuvres && ForbidsEnteringFrom(manoeuvres->roadIds, from))
                    return GraphElmentWithDir();
                return Usable(element, forward, backward);
            });
}

Library::CFuture<GraphElements> CSDKMapReader::GetAdjacentElements(const CAdjacentBufferStart& start)
{
    return SharedGraphReader().GetAdjacentElements(start).Then(
        [start](Library::CFuture<AdjacentBufferPtr> read) -> Library::CFuture<GraphElements>
        {
            const AdjacentBufferPtr buffer = read.GetValue();
            if (!buffer)
                return Library::MakeReadyFuture(GraphElements());
            std::vector<Library::CFuture<GraphElmentWithDir>> roads;
            for (unsigned char i = 0; i < buffer->GetRoadsCount(); ++i)
                roads.push_back(GetGraphElement(start, buffer, i));
            return Library::WhenAll(roads.begin(), roads.end())
                .Then(
                    [buffer](Library::CFuture<std::vector<Library::CFuture<GraphElmentWithDir>>> joined)
                    {
                        GraphElements elements;
                        for (Library::CFuture<GraphElmentWithDir>& road : joined.GetValue())
                        {
                            const GraphElmentWithDir found = road.GetValue();
                            if (found.m_bValid && found.m_graphElement.IsValid())
                                elements.push_back(std::make_shared<GraphElementImpl>(
                                    found.m_graphElement, static_cast<ERoadDirection>(found.m_nDirection),
                                    buffer->GetToUpLevelOffset()));
                        }
                        return elements;
                    });
        });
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

bool CSDKMapReader::WorkElementInGraphRoadLevelRange(CGraphElement* element, unsigned char level)
{
    return element && AskLevel(element->GetIso(), level,
                               [element](const GraphLevel& record)
                               {
                                   return static_cast<int>(element->m_attributes.GetAttribute(RoadClass))
                                          <= static_cast<int>(record.m_nMaxRoadClass);
                               });
}

bool CSDKMapReader::LevelInterconnected(const Library::CIso& iso, unsigned char level)
{
    return AskLevel(iso, level, [](const GraphLevel& record) { return record.m_bInterconnected; });
}

Library::CFuture<bool> CSDKMapReader::ExistOfflineMapConnection(const Library::CIso& from, const Library::CIso& to)
{
    return SharedGraphReader().ExistOfflineMapConnection(from, to);
}
}  // namespace MapReader
