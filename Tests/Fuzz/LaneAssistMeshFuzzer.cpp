// Feeds arbitrary bytes, as 1 to 6 junctions with lanes, directions, dividers, connections and geometry, through the
// lane computation to both lane-assist generators, with the switches of the settings from the last byte: a picture,
// when one is made, is a sound triangle mesh (finite vertices, whole triangles, every index within the vertices), and
// the same roads give the same picture.
#include "Support/Lanes/LaneParts.h"

#include "Map/Source/Map/Utils/LaneAssist/Old/LaneAssistGeneratorOld.h"
#include "Map/Source/Map/Utils/LaneAssist/Simple/LaneAssistGeneratorSimple.h"

#include "Navigation/Source/Analyzers/Lanes/LanesAnalyzerCompute.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace
{
using Vertex = Map::CLaneAssistObject::Vertex;

bool Finite(const Vertex& vertex)
{
    const Library::Point3 p = vertex.Get<0>();
    const Library::Point2 uv = vertex.Get<1>();
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z) && std::isfinite(uv.x) && std::isfinite(uv.y);
}

void CheckSound(Map::CLaneAssistObject& picture)
{
    Renderer::CVB_P3T2& buffer = picture.GetBuffer();
    const std::vector<Vertex>& vertices = buffer.GetDataStreamSafe(false, false, 0)->GetData();
    const std::vector<uint16_t>& indices = buffer.GetIndicesStream()->GetData();
    if (vertices.empty() || vertices.size() > 65536 || indices.size() % 3 != 0)
        std::abort();
    for (const Vertex& vertex : vertices)
    {
        if (!Finite(vertex))
            std::abort();
    }
    for (const uint16_t index : indices)
    {
        if (index >= vertices.size())
            std::abort();
    }
}

bool SamePicture(Map::CLaneAssistObject& a, Map::CLaneAssistObject& b)
{
    const auto& va = a.GetBuffer().GetDataStreamSafe(false, false, 0)->GetData();
    const auto& vb = b.GetBuffer().GetDataStreamSafe(false, false, 0)->GetData();
    return va.size() == vb.size() && std::memcmp(va.data(), vb.data(), va.size() * sizeof(Vertex)) == 0 &&
           a.GetBuffer().GetIndicesStream()->GetData() == b.GetBuffer().GetIndicesStream()->GetData();
}
// Two generations of the same roads: both pictures or neither, sound and alike.
void CheckGenerator(Map::ILaneAssistGenerator& generator, const Map::LaneAssistGeneratorSettings& settings,
                    const std::vector<Navigation::CRouteRoadData>& roads)
{
    const std::unique_ptr<Map::CLaneAssistObject> first = generator.Generate(settings, roads);
    const std::unique_ptr<Map::CLaneAssistObject> second = generator.Generate(settings, roads);
    if ((first == nullptr) != (second == nullptr))
        std::abort();
    if (first == nullptr)
        return;
    CheckSound(*first);
    if (!SamePicture(*first, *second))
        std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<Navigation::CRouteRoadData> roads;
    try
    {
        Navigation::LanesAnalyzerCompute(nullptr, nullptr)
            .ComputeFromParts(MorvaTest::LanePartsFromBytes(data, size), roads);
    }
    catch (const std::logic_error&)
    {
        return 0;  // parts the computation refuses
    }
    if (roads.empty() || roads.front().m_geometry.empty())
        return 0;
    const uint8_t switches = size > 0 ? data[size - 1] : 0;
    Map::LaneAssistGeneratorSettings settings;
    const Library::LONGPOSITION origin = roads.front().m_geometry.front();
    settings.m_posOrigin = Library::DOUBLEPOSITION(origin.lX, origin.lY);
    settings.m_bConnectRoads = (switches & 1) == 0;
    settings.m_bGenerateJunctions = (switches & 2) == 0;
    settings.m_bGenerateJoins = (switches & 4) == 0;
    settings.m_bGenerateMiters = (switches & 8) == 0;
    Map::LaneAssistGeneratorOld oldGenerator;
    Map::LaneAssistGeneratorSimple simpleGenerator;
    CheckGenerator(oldGenerator, settings, roads);
    CheckGenerator(simpleGenerator, settings, roads);
    return 0;
}
