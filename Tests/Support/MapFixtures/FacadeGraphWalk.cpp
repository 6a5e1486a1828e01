#include "Support/MapFixtures/FacadeGraphWalk.h"

#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"

#include <chrono>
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

// road(element) for each road open from the request's junction, in junction order, then link(offset, level) for
// its links to the levels above and below; each element lives until its call returns.
template <class Road, class Link>
void VisitSteps(MapReader::CSDKMapReader& reader, const MapReader::CAdjacentBufferStart& start, const Options& options,
                Road&& road, Link&& link)
{
    const MapReader::AdjacentBufferPtr buffer = Answer(reader.GetAdjacentElementsOld(start, nullptr));
    if (!buffer)
        return;
    if (options.listing == ERoadListing::AdjacentElements)
    {
        for (const MapReader::IGraphElement::Ptr& element : Answer(reader.GetAdjacentElements(start)))
            road(element->GetGraphElement());
    }
    else
    {
        for (unsigned char i = 0; i < buffer->GetRoadsCount(); ++i)
        {
            const MapReader::GraphElmentWithDir open =
                Answer(MapReader::CSDKMapReader::GetGraphElement(start, buffer, i));
            if (open.m_bValid)
                road(open.m_graphElement);
        }
    }
    if (buffer->GetToUpLevelOffset() > 0)
        link(static_cast<uint32_t>(buffer->GetToUpLevelOffset()), start.m_nGraphLevel + 1);
    if (buffer->GetToDownLevelOffset() > 0)
        link(static_cast<uint32_t>(buffer->GetToDownLevelOffset()), start.m_nGraphLevel - 1);
}

// The key of the state a road of the junction leads to: the road's id names the element's map and offset.
State::Key KeyAlong(uint8_t level, const CGraphElement& element)
{
    const uint32_t iso = element.GetIso().GetPacked();
    return {iso, level, element.GetToPointOffset(), iso, element.m_nRoadOffset};
}

// The key of the state a level link leads to, entered by the same road.
State::Key KeyAcross(const State::Key& from, uint32_t offset, int level)
{
    return {std::get<0>(from), static_cast<uint8_t>(level), offset, std::get<3>(from), std::get<4>(from)};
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
    std::vector<Step> steps;
    VisitSteps(
        reader, Request(from, options), options,
        [&](const CGraphElement& element)
        {
            steps.push_back({{element.GetIso(), from.level, element.GetToPointOffset(), element.GetRoadId()},
                             element.m_nRoadOffset,
                             element});
        },
        [&](uint32_t offset, int level) {
            steps.push_back({{from.iso, static_cast<uint8_t>(level), offset, from.arrivedBy}, 0, {}});
        });
    return steps;
}

Walk BreadthFirst(MapReader::CSDKMapReader& reader, const State& start, const Options& options)
{
    // The states wait in the walk's own list, from next on, beside their keys: a step makes a state, and copies
    // an id, only when it reaches one not seen before.
    Walk walk{{start}, {}};
    std::vector<State::Key> keys{start.GetKey()};
    State::Seen seen{keys.front()};
    for (size_t next = 0; next < walk.states.size(); ++next)
    {
        const State::Key from = keys[next];
        const uint8_t level = std::get<1>(from);
        const uint32_t enteredBy = std::get<4>(from);
        VisitSteps(
            reader, Request(walk.states[next], options), options,
            [&](const CGraphElement& element)
            {
                if (element.m_nRoadOffset != 0)
                    walk.turns.emplace_back(enteredBy, element.m_nRoadOffset);
                if (!seen.insert(KeyAlong(level, element)).second)
                    return;
                keys.push_back(KeyAlong(level, element));
                walk.states.push_back({element.GetIso(), level, element.GetToPointOffset(), element.GetRoadId()});
            },
            [&](uint32_t offset, int toLevel)
            {
                if (!seen.insert(KeyAcross(from, offset, toLevel)).second)
                    return;
                keys.push_back(KeyAcross(from, offset, toLevel));
                // Made before the list grows, which may move the state it copies from.
                State across{walk.states[next].iso, static_cast<uint8_t>(toLevel), offset, walk.states[next].arrivedBy};
                walk.states.push_back(std::move(across));
            });
    }
    return walk;
}
}  // namespace MorvaTest::FacadeGraphWalk
