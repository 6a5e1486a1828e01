/*
 * Builds the lane-assist picture as one triangle list in a single vertex buffer. Generate prepares
 * the roads and their connecting pieces, works out the exact size of the result, then emits one
 * group per route road from the last to the first, so that earlier roads are drawn over later
 * ones. Texture coordinates follow in a second walk from the first road to the last, because each
 * road continues the v of the one before. Estimate and the emitters belong together: an emitter
 * that adds another number of vertices or indices makes Generate drop the picture.
 */
#include "Map/Source/Map/Utils/LaneAssist/Old/LaneAssistGeneratorOld.h"

#include "Map/Source/Map/Utils/LaneAssist/Old/Internal/OldConnectionMeshes.h"

#include "MapReader/Source/MapReader/MapObjects/CreateEmptyId.h"

#include "Root/Source/Log/Log.h"

namespace Map
{
namespace
{
using namespace LaneAssistOld;

struct CCounts
{
    size_t vertices = 0;
    size_t indices = 0;

    // Highlighted lanes count like further lanes, since they are drawn again on top. Three points,
    // two lanes and one highlighted give 4 · 3 + 2 · 3 · 3 = 30 vertices and 12 · 2 + 6 · 3 · 2 =
    // 60 indices.
    void AddRoad(const CRoad3D& road, uint32_t highlighted)
    {
        const size_t n = road.m_vPoints.size();
        const size_t lanes = road.m_nLaneCount + highlighted;
        vertices += 4 * n + 2 * lanes * n;
        indices += 12 * (n - 1) + 6 * lanes * (n - 1);
    }
};

// The exact counts a complete emission gives: every record drawn once.
CCounts Estimate(const CPreparedRoads& roads, const CConnections& pieces)
{
    CCounts counts;
    for (size_t k = 0; k < roads.m_vRouteRoads.size(); ++k)
    {
        const CRouteRoad3D& road = roads.m_vRouteRoads[k];
        counts.AddRoad(road, road.m_nHighlightedLanes);
        // The start rows: for every route road but the first, a quad of four vertices and six
        // indices per lane and per highlighted lane.
        if (k > 0)
        {
            counts.vertices += 4 * (road.m_nLaneCount + road.m_nHighlightedLanes);
            counts.indices += 6 * (road.m_nLaneCount + road.m_nHighlightedLanes);
        }
    }
    for (const CLeavingRoad3D& road : roads.m_vLeavingRoads)
        counts.AddRoad(road, 0);
    for (const auto* list : {&pieces.m_vSimpleJunctions, &pieces.m_vComplexJunctions})
    {
        for (const CJunction3D& junction : *list)
        {
            // The hull is counted twice, as background and as surface, so m_vBackground must have
            // as many points as m_vHull; h points make h − 2 triangles. Six points and one
            // highlight give 12 + 20 = 32 vertices and 24 + 54 = 78 indices.
            counts.vertices += 2 * junction.m_vHull.size() + 20 * junction.m_vHighlights.size();
            counts.indices += 2 * (3 * junction.m_vHull.size() - 6) + 54 * junction.m_vHighlights.size();
        }
    }
    for (const CTaper3D& taper : pieces.m_vTapers)
    {
        // A triangle for the background, then 4L − 1 vertices and 6L − 3 indices, which is what L
        // − 1 quads and one triangle need. Two lanes without highlight make 10 vertices and 12
        // indices.
        counts.vertices += 3 + 4 * taper.m_vLanes.size() - 1 + static_cast<size_t>(taper.m_nHighlightVertices);
        counts.indices += 3 + 6 * taper.m_vLanes.size() - 3 + static_cast<size_t>(taper.m_nHighlightIndices);
    }
    for (const CJoin3D& join : pieces.m_vJoins)
    {
        // The same scheme with 11 vertices and 27 indices for the background and again for one
        // lane, then 20 and 54 for each further lane. One lane without highlight makes 22 and 54.
        counts.vertices += 11 + 20 * join.m_vLanes.size() - 9 + static_cast<size_t>(join.m_nHighlightVertices);
        counts.indices += 27 + 54 * join.m_vLanes.size() - 27 + static_cast<size_t>(join.m_nHighlightIndices);
    }
    return counts;
}

// The ids by which pieces find the road group they are drawn with.
struct CGroupIds
{
    const MapReader::CObjectId& previous;
    const MapReader::CObjectId& road;
    const MapReader::CObjectId& next;

    // A piece from road k − 1 to road k arrives in group k and leaves in group k − 1. As group k
    // is emitted first, the piece's background lies below everything in group k − 1.
    bool Arrives(const MapReader::CObjectId& from, const MapReader::CObjectId& to) const
    {
        return !(to != road) && !(from != previous);
    }
    bool Leaves(const MapReader::CObjectId& from, const MapReader::CObjectId& to) const
    {
        return !(from != road) && !(to != next);
    }
};

// The group of route road k: the backgrounds of what arrives at it, the road itself, then the surfaces of what
// leaves it. The picture is drawn in index order, so later pieces cover earlier ones.
void EmitGroup(CPreparedRoads& roads, const CConnections& pieces, size_t k, const MapReader::CObjectId& emptyId,
               CMesh& mesh)
{
    std::vector<CRouteRoad3D>& route = roads.m_vRouteRoads;
    CRouteRoad3D& road = route[k];
    // The references stay good because no route road is added or removed while drawing. The first
    // road has no predecessor, so the empty id stands in.
    const CGroupIds ids{k > 0 ? route[k - 1].m_idRoad : emptyId, road.m_idRoad, road.m_idNextRoad};
    for (const CLeavingRoad3D& leaving : roads.m_vLeavingRoads)
        if (ids.Arrives(leaving.m_idParentRoad, leaving.m_idParentNextRoad))
            _AddBgRoadGeometry(leaving, mesh);
    for (const auto* list : {&pieces.m_vSimpleJunctions, &pieces.m_vComplexJunctions})
        for (const CJunction3D& junction : *list)
            if (ids.Arrives(junction.m_idFrom, junction.m_idTo))
                _AddBgJunctionGeometry(junction.m_vBackground, mesh);
    for (const CTaper3D& taper : pieces.m_vTapers)
        if (ids.Arrives(taper.m_idFrom, taper.m_idTo))
            AddTaperBackground(taper, mesh);
    for (const CJoin3D& join : pieces.m_vJoins)
        if (ids.Arrives(join.m_idFrom, join.m_idTo))
            AddJoinBackground(join, mesh);
    _AddBgRoadGeometry(road, mesh);
    for (CLeavingRoad3D& leaving : roads.m_vLeavingRoads)
        if (ids.Leaves(leaving.m_idParentRoad, leaving.m_idParentNextRoad))
            _AddRoadGeometry(leaving, mesh);
    _AddRoadGeometry(road, mesh);
    // The next road's start rows are drawn in this group, after this road's surface and therefore
    // over it.
    if (k + 1 < route.size())
        AddStartRows(route[k + 1], mesh);
    AddHighlightStrips(road, mesh);
    for (const auto* list : {&pieces.m_vSimpleJunctions, &pieces.m_vComplexJunctions})
    {
        for (const CJunction3D& junction : *list)
        {
            if (!ids.Leaves(junction.m_idFrom, junction.m_idTo))
                continue;
            _AddJunctionGeometry(junction.m_vHull, mesh);
            _AddJunctionHighlightGeometry(junction, route, mesh);
        }
    }
    for (const CTaper3D& taper : pieces.m_vTapers)
        if (ids.Leaves(taper.m_idFrom, taper.m_idTo))
            AddTaperSurface(taper, mesh);
    for (const CJoin3D& join : pieces.m_vJoins)
        if (ids.Leaves(join.m_idFrom, join.m_idTo))
            AddJoinSurface(join, mesh);
}

// The lanes of a road continue the v of the lanes they follow in the road before.
void ContinueTexCoords(const CRoad3D& before, CRoad3D& road, std::vector<Vertex>& vertices)
{
    const auto p = static_cast<int64_t>(before.m_vLanes.size());
    const auto c = static_cast<int64_t>(road.m_vLanes.size());
    for (int64_t l = 0; l + 1 < c; ++l)
    {
        // Signed, since the difference may fall below 0. A lane with no partner in the road before
        // takes Null instead of a read outside m_vLanes.
        const int64_t m = p - c - road.m_nLaneOffset + l;
        const Library::Point2 v =
            m >= 0 && m < p ? before.m_vLanes[static_cast<size_t>(m)].m_ptEndV : Library::Point2::Null;
        _SetRoadTexCoords(road, static_cast<size_t>(l), v.x, v.y, vertices);
    }
}

// The lane with the highest index, at the +normal edge, keeps u 0: the lanes left of it draw the dividers.
void SetTexCoords(CPreparedRoads& roads, std::vector<Vertex>& vertices)
{
    std::vector<CRouteRoad3D>& route = roads.m_vRouteRoads;
    for (size_t l = 0; l + 1 < route[0].m_vLanes.size(); ++l)
        _SetRoadTexCoords(route[0], l, 0.0f, 0.0f, vertices);
    // Goes front to back because each call reads the m_ptEndV of the road before, which must have
    // had its turn. Leaving roads wait for the whole route, as their parent may be any road of it.
    for (size_t k = 1; k < route.size(); ++k)
        ContinueTexCoords(route[k - 1], route[k], vertices);
    for (CLeavingRoad3D& leaving : roads.m_vLeavingRoads)
        ContinueTexCoords(route[static_cast<size_t>(leaving.m_nParent)], leaving, vertices);
    for (const CRouteRoad3D& road : route)
        if (road.m_nFirstStartRowVertex != kNoStartRows)
            SetStartRowTexCoords(road, vertices);
}
}  // namespace

std::unique_ptr<CLaneAssistObject>
LaneAssistGeneratorOld::Generate(const LaneAssistGeneratorSettings& settings,
                                 const std::vector<Navigation::CRouteRoadData>& roads)
{
    CPreparedRoads prepared = PrepareRoads(settings, roads);
    const CConnections pieces = BuildConnections(settings, prepared);
    // SetTexCoords reads route[0] unchecked and relies on this exit.
    if (prepared.m_vRouteRoads.empty())
        return nullptr;
    const CCounts expected = Estimate(prepared, pieces);
    // 16-bit indices reach no further; past it the indices would wrap onto other vertices.
    if (expected.vertices > LaneAssist::kMaxVertices)
    {
        MORVA_LOG(Warn) << "LaneAssist geometry of " << expected.vertices << " vertices exceeds "
                        << LaneAssist::kMaxVertices << ".";
        return nullptr;
    }

    auto picture = std::make_unique<CLaneAssistObject>(Root::CString("LaneAssist"));
    Renderer::CVB_P3T2& buffer = picture->GetBuffer();
    buffer.DeleteStreams(/*emptyOnly=*/false);
    buffer.m_Settings.m_ePrimitiveType = Library::C3DTypes::PtTriangles;
    picture->InvalidateDrawingStateCache();
    Renderer::CVertexStream<Vertex>* dataStream = buffer.GetDataStreamSafe(false, false, 0);
    Renderer::CVertexStream<uint16_t>* indexStream = buffer.GetIndicesStreamSafe(false, false, 0);
    CMesh mesh{dataStream->LockArray(), indexStream->LockArray()};
    mesh.vertices.clear();
    mesh.indices.clear();
    mesh.vertices.reserve(expected.vertices);
    mesh.indices.reserve(expected.indices);

    const MapReader::CObjectId emptyId = MapReader::CreateEmptyId(MapReader::EIdType::Road);
    for (size_t k = prepared.m_vRouteRoads.size(); k-- > 0;)
        EmitGroup(prepared, pieces, k, emptyId, mesh);
    // A piece whose ids matched no group, or matched two, makes other counts than expected.
    if (mesh.vertices.size() != expected.vertices || mesh.indices.size() != expected.indices)
    {
        MORVA_LOG(Warn) << "LaneAssist geometry generator validation failed.";
        // Both streams are still locked and must be unlocked on this path too. Nothing is
        // uploaded, as the streams are deleted next.
        dataStream->UnlockArray(Renderer::UcNoUpload);
        indexStream->UnlockArray(Renderer::UcNoUpload);
        buffer.DeleteStreams(/*emptyOnly=*/false);
        return nullptr;
    }
    // Needs the finished vertex array, and has to run before the unlock that uploads it.
    SetTexCoords(prepared, mesh.vertices);
    dataStream->UnlockArray(Renderer::UcUpload);
    indexStream->UnlockArray(Renderer::UcUpload);
    return picture;
}
}  // namespace Map
