/*
 * Checks the land-use areas of the map level by level by comparing two tallies per area kind, the
 * number of triangles and their doubled area. Expected cuts the level's areas along the cells
 * again, and Read collects the triangles that the reader returns for the map's box. Compare then
 * reports the kinds that differ. Since only sums are compared, the order of tiles, rectangles and
 * triangles does not matter.
 */
#include "MapBuilder/Verify/AreaChecks.h"

#include "Library/Source/Async/CFuture.h"
#include "MapBuilder/Output/CellCut.h"
#include "MapBuilder/Output/LandUse.h"
#include "MapReader/Source/MapReader/Areas/IAreaTile.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/MMFMap.h"

#include <bit>
#include <map>

namespace MapBuilder
{
namespace
{
// Per area kind: the number of triangles and twice their area, in square 1e-5 degrees.
using Meshes = std::map<uint32_t, std::pair<size_t, int64_t>>;

// origin: the south-west corner of the map's box, where the cells the areas are cut along begin.
Meshes Expected(const std::vector<LandArea>& areas, const GeoPoint& origin)
{
    Meshes meshes;
    for (const LandArea& area : areas)
    {
        std::map<AreaCell, std::vector<Triangle>> pieces;
        // A triangle that crosses cell edges becomes several pieces, and these are what is
        // counted, so the result depends on the origin as well as on the areas.
        for (const Triangle& triangle : area.triangles)
            CutIntoCells(triangle, origin, pieces);
        for (const auto& [cell, triangles] : pieces)
        {
            for (const Triangle& triangle : triangles)
            {
                ++meshes[area.kind].first;
                // Twice the area of a triangle with whole coordinates is itself whole, so the sums
                // can be compared exactly: legs of 1 and 1 give 1 where the area would be 0.5.
                meshes[area.kind].second += TwiceArea(triangle);
            }
        }
    }
    return meshes;
}

// Edges that coincide count as inside, so a rectangle that fills its tile exactly passes. The
// bottom is the smaller of the two vertical values.
bool Inside(const Library::LONGRECT& inner, const Library::LONGRECT& outer)
{
    return outer.lLeft <= inner.lLeft && inner.lRight <= outer.lRight && outer.lBottom <= inner.lBottom &&
           inner.lTop <= outer.lTop;
}

// The meshes read; a rectangle reaching beyond its tile fails, since a view that skips the tile would miss it.
Meshes Read(Verification& verification, const MapReader::IMap& map, int lod, const std::string& at)
{
    Meshes meshes;
    auto tiles = Take(verification.reader.GetAreas(map.GetMapRectangle(), MapReader::Lod(lod)));
    for (auto tile = tiles ? tiles->GetNext() : nullptr; tile; tile = tiles->GetNext())
    {
        // The reader is asked by rectangle and not by map, so tiles of another map in the same box
        // are passed over.
        if (!(tile->GetIso() == verification.iso))
            continue;
        auto rectangles = Take(tile->GetAreaRects());
        for (auto rectangle = rectangles ? rectangles->GetNext() : nullptr; rectangle;
             rectangle = rectangles->GetNext())
        {
            if (!Inside(rectangle->GetArea(), tile->GetArea()))
                verification.Fail("an area rectangle" + at + " reaches beyond its tile");
            // The inverted zero has every bit set and so asks for all area types at once.
            const MapReader::AreaGeometries geometries = Take(rectangle->GetGeometries(~EAreaType{0}));
            for (const auto& geometry :
                 geometries ? *geometries : std::vector<std::shared_ptr<MapReader::IAreaGeometry>>{})
            {
                // The type read is a bit, the kind in LandArea its position: type 8 (binary 1000)
                // has three trailing zeros and becomes kind 3. Without this the keys of the two
                // tallies would not meet.
                const auto kind = static_cast<uint32_t>(std::countr_zero(geometry->GetAreaType()));
                const auto& vertices = geometry->GetVertices();
                const auto& indices = geometry->GetIndices();
                // Three indices make a triangle. The bound is tested on i + 2 so that an
                // incomplete group at the end is not read: seven indices give two triangles.
                for (size_t i = 0; i + 2 < indices.size(); i += 3)
                {
                    const auto point = [&](size_t at) { return GeoPoint{vertices[at].lX, vertices[at].lY}; };
                    ++meshes[kind].first;
                    meshes[kind].second += TwiceArea({point(indices[i]), point(indices[i + 1]), point(indices[i + 2])});
                }
            }
        }
    }
    return meshes;
}

// Both the count and the doubled area have to match. The message names only the counts, so two
// equal numbers in it mean that the areas differ.
void Compare(Verification& verification, const Meshes& expected, const Meshes& read, const std::string& at)
{
    for (const auto& [kind, mesh] : expected)
    {
        const auto found = read.find(kind);
        if (found == read.end() || found->second != mesh)
            verification.Fail("the map's areas of kind " + std::to_string(kind) + at + " read back as " +
                              std::to_string(found == read.end() ? 0 : found->second.first) + " triangles, not " +
                              std::to_string(mesh.first));
    }
    // Enough to find additional kinds: if the expected kinds were all found, a larger map must
    // hold others. If one is missing while another is additional, the sizes are equal, but the
    // loop has already failed the missing one.
    if (read.size() > expected.size())
        verification.Fail("the map holds areas of kinds the extract has none of" + at);
}
}  // namespace

void CheckAreas(Verification& verification)
{
    for (const AreaLevel& level : kAreaLevels)
    {
        const std::string at = LevelLabel(level.lod, level.kind);
        verification.Run("the land-use areas" + at,
                         [&]
                         {
                             const std::shared_ptr<const MapReader::IMap> map =
                                 verification.maps.GetMap(verification.iso);
                             if (!map)
                                 return verification.Fail("the land-use areas" + at + ": the map is not loaded");
                             const Library::LONGRECT& box = map->GetMapRectangle();
                             // The origin is the south-west corner of the loaded map's own box.
                             // The cells have to begin where those of the build did, or the
                             // triangles would be cut elsewhere and the counts would differ.
                             const Meshes expected =
                                 Expected(AreasOfLevel(verification.areas, level), {box.lLeft, box.lBottom});
                             Compare(verification, expected, Read(verification, *map, level.lod, at), at);
                         });
    }
}
}  // namespace MapBuilder
