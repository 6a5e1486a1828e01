#include "Support/MapFixtures/FacadeGraphWalk.h"

#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"

#include <chrono>
#include <deque>
#include <functional>
#include <stdexcept>

namespace MorvaTest::FacadeGraphWalk
{
namespace
{
template <class T> T Answer(Library::CFuture<T> future)
{
    if (future.WaitFor(std::chrono::seconds(20)) != Library::EFutureStatus::Ready)
        throw std::runtime_error("the graph query did not answer in time");
    return future.GetValue();
}

MapReader::CAdjacentBufferStart Request(const State& from, const Options& options)
{
    MapReader::CAdjacentBufferStart start;
    start.m_iso = from.iso;
    start.m_nOffset = static_cast<int32_t>(from.offset);
    start.m_nGraphLevel = from.level;
    if (from.arrivedBy.IsValid())
        start.m_roadId = from.arrivedBy;
    start.m_bIgnoreProhibited = options.ignoreProhibited;
    return start;
}

Step Drive(const State& from, const CGraphElement& element, const MapReader::CObjectId& road)
{
    return {{element.GetIso(), from.level, element.GetToPointOffset(), road}, element.m_nRoadOffset, element};
}

void AddRoads(MapReader::CSDKMapReader& reader, const MapReader::CAdjacentBufferStart& start,
              const MapReader::AdjacentBufferPtr& buffer, const State& from, const Options& options,
              std::vector<Step>& steps)
{
    if (options.listing == ERoadListing::AdjacentElements)
    {
        for (const MapReader::IGraphElement::Ptr& element : Answer(reader.GetAdjacentElements(start)))
            steps.push_back(Drive(from, element->GetGraphElement(), element->GetId()));
        return;
    }
    for (unsigned char i = 0; i < buffer->GetRoadsCount(); ++i)
    {
        const MapReader::GraphElmentWithDir road = Answer(MapReader::CSDKMapReader::GetGraphElement(start, buffer, i));
        if (road.m_bValid)
            steps.push_back(Drive(from, road.m_graphElement, road.m_graphElement.GetRoadId()));
    }
}
}  // namespace

State::Key State::GetKey() const
{
    MapReader::CRoadIdVisitor road;
    const bool byRoad = arrivedBy.IsValid() && arrivedBy.Accept(road);
    return {iso.GetPacked(), level, offset, byRoad ? road.Get()->GetIso().GetPacked() : 0,
            byRoad ? road.Get()->GetOffset() : 0};
}

size_t State::KeyHash::operator()(const Key& key) const
{
    const auto& [iso, level, offset, roadIso, road] = key;
    const uint64_t junction = (uint64_t{iso} << 32 | offset) ^ (uint64_t{level} << 29);
    const uint64_t entry = uint64_t{roadIso} << 32 | road;
    return std::hash<uint64_t>()(junction * 0x9E3779B97F4A7C15ULL ^ entry);
}

std::vector<Step> NextSteps(MapReader::CSDKMapReader& reader, const State& from, const Options& options)
{
    const MapReader::CAdjacentBufferStart start = Request(from, options);
    const MapReader::AdjacentBufferPtr buffer = Answer(reader.GetAdjacentElementsOld(start, nullptr));
    std::vector<Step> steps;
    if (!buffer)
        return steps;
    // Its roads and the two level links, so that no step is moved.
    steps.reserve(buffer->GetRoadsCount() + 2u);
    AddRoads(reader, start, buffer, from, options, steps);
    const auto link = [&](int32_t offset, int level)
    {
        if (offset > 0)
            steps.push_back(
                {{from.iso, static_cast<uint8_t>(level), static_cast<uint32_t>(offset), from.arrivedBy}, 0, {}});
    };
    link(buffer->GetToUpLevelOffset(), from.level + 1);
    link(buffer->GetToDownLevelOffset(), from.level - 1);
    return steps;
}

Walk BreadthFirst(MapReader::CSDKMapReader& reader, const State& start, const Options& options)
{
    Walk walk;
    State::Seen seen{start.GetKey()};
    std::deque<State> next{start};
    while (!next.empty())
    {
        const State& from = walk.states.emplace_back(next.front());
        next.pop_front();
        const uint32_t enteredBy = std::get<4>(from.GetKey());
        for (Step& step : NextSteps(reader, from, options))
        {
            if (step.road != 0)
                walk.turns.emplace_back(enteredBy, step.road);
            if (seen.insert(step.to.GetKey()).second)
                next.push_back(std::move(step.to));
        }
    }
    return walk;
}
}  // namespace MorvaTest::FacadeGraphWalk
