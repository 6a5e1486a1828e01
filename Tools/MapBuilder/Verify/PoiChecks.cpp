/*
 * Reads the POIs of a built map back by two routes, through the tiles that meet a small box and
 * directly by id, and compares each result with the POI it was built from. Both routes end in the
 * same comparison, which names the first thing that differs. Tiles read for a box are kept in a
 * cache shared by the whole run, so the closing count over the map's rectangle uses them again.
 * The POI list and the list of record offsets run in parallel: the same index means the same POI.
 */
#include "MapBuilder/Verify/PoiChecks.h"

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/Poi/IPoi.h"
#include "MapReader/Source/MapReader/Poi/IPoiTile.h"
#include "MapReader/Source/MapReader/Poi/PoiDetail.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace MapBuilder
{
namespace
{
using MapReader::IPoi;
using MapReader::IPoiTile;

// The POIs of one tile with their names, read once however many boxes meet the tile.
struct TileRead
{
    // Parallel to names: the name at an index belongs to the POI at that index, and
    // CheckFoundByBox relies on it.
    std::vector<IPoi::Ptr> pois;
    std::vector<std::string> names;
};

// Names the POI in failures by its kind and number: number 42 from a way gives "POI way 42".
std::string Describe(const Poi& poi)
{
    return std::string("POI ") + (poi.fromWay ? "way " : "node ") + std::to_string(poi.id);
}

// No name object gives an empty text, so a POI without a name or brand compares equal to an
// expected empty one.
std::string Text(const MapReader::IName::Ptr& name)
{
    return name ? name->ToString().GetBuffer() : "";
}

// Builds the detail the reader should return, to be compared as a whole in Difference.
MapReader::CPoiDetail ExpectedDetail(const Poi& poi)
{
    MapReader::CPoiDetail detail;
    // Starts at 1 because the first name is the POI's main name, which Difference compares on its
    // own. Three names give two AltName entries; none or one gives none.
    for (size_t name = 1; name < poi.names.size(); ++name)
        detail.SetAttribute(MapReader::EPoiAttribute::AltName, poi.names[name].text.c_str());
    for (const auto& [attribute, text] : poi.details)
        detail.SetAttribute(static_cast<MapReader::EPoiAttribute>(attribute), text.c_str());
    return detail;
}

// Reads tiles for boxes and keeps their contents for as long as the object lives.
class PoiReadBack
{
public:
    PoiReadBack(MapReader::ISDKMapReader& reader, const Library::CIso& iso) : m_reader(reader), m_iso(iso) {}

    // The tiles of the map that meet rect at the level of detail.
    std::vector<IPoiTile::Ptr> TilesIn(const Library::LONGRECT& rect, int lod) const
    {
        std::vector<IPoiTile::Ptr> found;
        MapReader::ISDKMapReader::PoiTiles tiles = Take(m_reader.GetPois(rect, MapReader::Lod(lod)));
        for (IPoiTile::Ptr tile = tiles ? tiles->GetNext() : nullptr; tile; tile = tiles->GetNext())
        {
            // The request names a box but no map, so tiles of another loaded map are dropped here.
            if (tile->GetIso() == m_iso)
                found.push_back(tile);
        }
        return found;
    }

    // Returns a reference into the cache. It stays valid while more tiles are read, since a
    // std::map does not move its entries. The key is the tile's id alone, whatever level the tile
    // was asked at.
    const TileRead& Read(const IPoiTile::Ptr& tile)
    {
        const auto cached = m_tiles.find(tile->GetId());
        if (cached != m_tiles.end())
            return cached->second;
        // Filled apart and put into the cache last, so an exception on the way leaves no half-read
        // tile behind.
        TileRead read;
        Root::Enumerator<IPoi::Ptr> pois = Take(tile->GetData({MapReader::EPoiType::Unknown}));
        for (IPoi::Ptr poi = pois ? pois->GetNext() : nullptr; poi; poi = pois->GetNext())
            read.pois.push_back(poi);
        // The names are asked for with the enumerator that gave the POIs, so this has to come
        // after it was fetched. Pairing by index rests on both coming in the same order.
        Root::Enumerator<MapReader::IName::Ptr> names = Take(tile->GetNameData(pois));
        for (auto name = names ? names->GetNext() : nullptr; name; name = names->GetNext())
            read.names.push_back(Text(name));
        return m_tiles.emplace(tile->GetId(), std::move(read)).first->second;
    }

private:
    MapReader::ISDKMapReader& m_reader;
    Library::CIso m_iso;
    std::map<MapReader::CObjectId, TileRead> m_tiles;
};

// What differs between the POI and the one read back, empty when nothing does.
std::string Difference(const Poi& expected, const IPoi& read, const std::string& name)
{
    // The first difference ends the comparison, so a POI with another position and another brand
    // is told only as having another position.
    if (read.GetPosition() != Library::LONGPOSITION(expected.position.x, expected.position.y))
        return "another position";
    if (static_cast<uint16_t>(read.GetCategory()) != expected.category)
        return "another category";
    // Only the first name is compared here; a POI without names is expected to read back with an
    // empty one.
    if (name != (expected.names.empty() ? "" : expected.names.front().text))
        return "another name";
    if (Text(Take(read.GetBrandName())) != expected.brand)
        return "another brand";
    if (!(Take(read.GetDetail()) == ExpectedDetail(expected)))
        return "another detail";
    return {};
}

// Looks for the POI the way a map view would, by area, and recognises it by its id.
void CheckFoundByBox(Verification& verification, PoiReadBack& back, const Poi& poi, const MapReader::CObjectId& id)
{
    // One unit to each side, given as left, top, right, bottom with y growing upwards: a POI at
    // (100, 200) gives 99, 201, 101, 199.
    const Library::LONGRECT box(poi.position.x - 1, poi.position.y + 1, poi.position.x + 1, poi.position.y - 1);
    for (const IPoiTile::Ptr& tile : back.TilesIn(box, 0))
    {
        const TileRead& read = back.Read(tile);
        for (size_t i = 0; i < read.pois.size(); ++i)
        {
            // A tile holds the neighbours of the POI too, so being in the tile is not enough.
            if (!(read.pois[i]->GetId() == id))
                continue;
            // at() throws if the tile gave fewer names than POIs, which ends the check of this POI
            // instead of reading past the list.
            const std::string difference = Difference(poi, *read.pois[i], read.names.at(i));
            if (!difference.empty())
                verification.Fail(Describe(poi) + " reads back with " + difference);
            // Found, whether or not it differed. The failure after the loops is therefore reached
            // only when no tile held the id.
            return;
        }
    }
    verification.Fail(Describe(poi) + " is not found by a box around it at level of detail 0");
}

// The direct route, without tiles: here the name comes from the POI object itself, not from the
// tile's name data.
void CheckFoundById(Verification& verification, const Poi& poi, const MapReader::CObjectId& id)
{
    const IPoi::Ptr read = Take(verification.reader.GetPoi(id));
    if (!read)
    {
        verification.Fail(Describe(poi) + " is not found by its id");
        return;
    }
    const std::string difference = Difference(poi, *read, Text(Take(read->GetName())));
    if (!difference.empty())
        verification.Fail(Describe(poi) + " reads back by its id with " + difference);
}

void CheckTotals(Verification& verification, PoiReadBack& back)
{
    const std::shared_ptr<const MapReader::IMap> map = verification.maps.GetMap(verification.iso);
    if (!map)
        return;
    for (const int lod : {0, 1})
    {
        // A set, so a POI that comes with two tiles counts once.
        std::set<MapReader::CObjectId> ids;
        for (const IPoiTile::Ptr& tile : back.TilesIn(map->GetMapRectangle(), lod))
        {
            for (const IPoi::Ptr& poi : back.Read(tile).pois)
                ids.insert(poi->GetId());
        }
        if (ids.size() != verification.pois.size())
            verification.Fail("the map holds " + std::to_string(ids.size()) + " POIs at level of detail " +
                              std::to_string(lod) + ", not the extract's " + std::to_string(verification.pois.size()));
    }
}
}  // namespace

void CheckPois(Verification& verification)
{
    // One cache for the whole loop: POIs close to each other mostly ask for the same tiles.
    PoiReadBack back(verification.reader, verification.iso);
    for (size_t i = 0; i < verification.pois.size(); ++i)
    {
        const Poi& poi = verification.pois[i];
        verification.Run(Describe(poi) + " (.poi)",
                         [&]
                         {
                             // The id is made from the offset the build noted for this POI. A
                             // missing offset throws inside Run, under this POI's name.
                             const MapReader::CObjectId id = Take(
                                 verification.reader.MakePoiId(verification.iso, verification.map.poiOffsets.at(i)));
                             CheckFoundByBox(verification, back, poi, id);
                             CheckFoundById(verification, poi, id);
                         });
    }
    verification.Run("the POIs of the map's box (.poi)", [&] { CheckTotals(verification, back); });
}
}  // namespace MapBuilder
