// Feeds arbitrary polylines (Fuzz/Support/RibbonInput.h) through the road ribbon path of a render tile: clipped to
// the tile, densified at the grid and built into one set of ribbon arrays. No vertex may be NaN, no index may pass
// the vertices, every array keeps one entry per vertex, and no flat triangle may leave the tile by more than the
// ribbon's reach (its widest mitre, cap and end overlap); globe vertices lie on the globe.
#include "Fuzz/Support/RibbonInput.h"

#include "Map/Source/Map/Groups/World/Roads/CRoadGeometry.h"
#include "Map/Source/Map/Groups/World/Roads/CRoadIntersectTemplate.h"
#include "Map/Source/Map/Utils/Math/CRoadCutTemplate.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <type_traits>
#include <vector>

namespace
{
using Library::LONGPOSITION;
using Library::Point2;
using Library::Point3;
using Map::CRoadGeometry;

struct Arrays
{
    std::vector<Point3> vertices;
    std::vector<Point2> uvs;
    std::vector<uint16_t> indices;
    std::vector<Point3> offsets;
};

void Add(const MorvaFuzz::RibbonInput& input, const CRoadGeometry::CSettings& settings,
         const std::vector<LONGPOSITION>& part, Arrays& arrays)
{
    const int count = static_cast<int>(part.size());
    const auto add = [&](auto* vertexGenerator, auto* uvGenerator)
    {
        using Vertices = std::remove_pointer_t<decltype(vertexGenerator)>;
        using UVs = std::remove_pointer_t<decltype(uvGenerator)>;
        CRoadGeometry::AddVTI<Vertices, UVs>(settings, arrays.vertices, &arrays.uvs, arrays.indices, &arrays.offsets,
                                             part.data(), count, input.split);
    };
    Map::CVertexGenerator0* flat = nullptr;
    Map::CVertexGenerator123* globe = nullptr;
    Map::CUVGeneratorConstV* constV = nullptr;
    Map::CUVGeneratorFloatingV* floatingV = nullptr;
    if (input.globe && input.floatingV)
        add(globe, floatingV);
    else if (input.globe)
        add(globe, constV);
    else if (input.floatingV)
        add(flat, floatingV);
    else
        add(flat, constV);
}

bool Finite(const Point3& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

void Check(const MorvaFuzz::RibbonInput& input, const CRoadGeometry::CSettings& settings, const Arrays& arrays)
{
    if (arrays.uvs.size() != arrays.vertices.size() || arrays.offsets.size() != arrays.vertices.size() ||
        arrays.indices.size() % 3 != 0)
        std::abort();
    for (const uint16_t index : arrays.indices)
        if (index >= arrays.vertices.size())
            std::abort();
    // The widest reach past the centre line: 2.5 half widths of a join or sqrt(5) of a mitre, a cap's half width
    // and the 0.15 overlap of a plain end.
    const float reachX = 3.5f * settings.m_fHalfWidthLongitude + 0.15f / settings.m_fScale + 1.0f;
    const float reachZ = 3.5f * settings.m_fHalfWidth + 0.15f + 1.0f;
    const auto width = static_cast<float>(MorvaFuzz::kRibbonTile.lRight - MorvaFuzz::kRibbonTile.lLeft);
    const auto height = static_cast<float>(MorvaFuzz::kRibbonTile.lTop - MorvaFuzz::kRibbonTile.lBottom);
    for (const Point3& v : arrays.vertices)
    {
        if (!Finite(v))
            std::abort();
        if (input.globe)
        {
            if (std::fabs(std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z) - 5000.0f) > 1.0f)
                std::abort();
        }
        else if (v.x < -reachX || v.x > width + reachX || v.z > reachZ || v.z < -height - reachZ)
        {
            std::abort();
        }
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const MorvaFuzz::RibbonInput input = MorvaFuzz::ReadRibbon(data, size);
    const LONGPOSITION origin(MorvaFuzz::kRibbonTile.lLeft, MorvaFuzz::kRibbonTile.lBottom);
    CRoadGeometry::CSettings settings(input.scale, origin, /*flat=*/true, input.width, 0, LONGPOSITION::Invalid,
                                      LONGPOSITION::Invalid);
    Arrays arrays;
    Map::CRoadIntersectTemplate<LONGPOSITION> clipper(MorvaFuzz::kRibbonTile, input.points);
    std::vector<LONGPOSITION> part;
    std::vector<LONGPOSITION> densified;
    while (clipper.NextPart(part, nullptr))
    {
        if (input.densify)
        {
            densified.clear();
            for (size_t i = 0; i + 1 < part.size(); ++i)
                Map::CRoadCutTemplate<LONGPOSITION>::CutLine(part[i], part[i + 1], densified);
            part.swap(densified);
        }
        if (part.size() < 2)
            continue;
        settings.SetDetails(input.globe ? 0 : input.caps);
        settings.SetPrevAndNext(input.previous, input.next);
        Add(input, settings, part, arrays);
    }
    Check(input, settings, arrays);
    return 0;
}
