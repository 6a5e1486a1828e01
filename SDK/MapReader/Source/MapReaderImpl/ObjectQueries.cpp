/*
 * Turns the rectangle records of an area into tiles of brunnels, exits, address points, city
 * centers and borders. A query obtains a future of rectangle handles, and its continuation runs
 * TilesOf, which takes one slot per handle through SlotOf and lets the query's make function build
 * the tile from the slot's start and size. Queries bound to Lod 0 enter through TilesAtLod0, city
 * centers through TilesOfAllRectangles, and borders call TilesOf on handles from their own reader.
 * GetCityCenter looks up a single object by id and uses none of this.
 */
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"

#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapReader/Source/MapReader/MapObjects/CityCenterBlock.h"
#include "MapReader/Source/MapReader/MapObjects/CityCenterById.h"
#include "MapReader/Source/MapReader/MapReadErrors.h"
#include "MapReader/Source/MapReader/Tree/AreaRectangleReader.h"
#include "Root/Source/Containers/CContainerEnumerator.h"

#include <optional>

namespace MapReader
{
namespace
{
using Handles = std::vector<MapRectangleHandle>;

// Element ids of the rectangles' slots.
constexpr uint8_t kBrunnels = 14;
constexpr uint8_t kExits = 15;
constexpr uint8_t kCityCenters = 40;
constexpr uint8_t kBorders = 50;
constexpr uint8_t kAddressPoints = 60;

// Where a filled slot's records lie: their start and their length (end minus start, as the file says it).
struct TSlot
{
    int32_t start = 0;
    int32_t size = 0;
};

// A slot from 500 to 740 gives start 500 and size 240. The size is signed, so an end shortly
// before the start comes out negative; it is passed on unchecked, and a make function that needs a
// positive size must test it.
std::optional<TSlot> SlotOf(const MapRectangleHandle& handle, uint8_t id)
{
    if (!handle.m_handle.IsPresent(id))
        return std::nullopt;
    const RECTELEMENT& slot = handle.m_handle.m_records[id];
    return TSlot{static_cast<int32_t>(slot.m_dwBegin), static_cast<int32_t>(slot.m_dwEnd - slot.m_dwBegin)};
}

template <class Tile> using Tiles = Root::Enumerator<std::shared_ptr<Tile>>;

// Gives an enumerator over an empty list rather than a null one, so callers can iterate without a
// special case. Tiles<Tile> is named explicitly to make the future carry the interface type
// instead of the concrete container enumerator.
template <class Tile> Library::CFuture<Tiles<Tile>> NoTiles()
{
    return Library::MakeReadyFuture(
        Tiles<Tile>(std::make_unique<Root::CContainerEnumerator<std::vector<std::shared_ptr<Tile>>>>(
            std::vector<std::shared_ptr<Tile>>())));
}

// One tile per handle whose slot id is filled and for which make(handle, slot) gives one (null skips it), in
// handle order.
template <class Tile, class Make> Tiles<Tile> TilesOf(const Handles& handles, uint8_t id, const Make& make)
{
    std::vector<std::shared_ptr<Tile>> tiles;
    for (const MapRectangleHandle& handle : handles)
    {
        const std::optional<TSlot> slot = SlotOf(handle, id);
        // make runs only for a filled slot, so it may use the slot without testing it. A missing
        // slot and a null from make both end in the same skip.
        if (std::shared_ptr<Tile> tile = slot ? make(handle, *slot) : nullptr)
            tiles.push_back(std::move(tile));
    }
    return std::make_unique<Root::CContainerEnumerator<std::vector<std::shared_ptr<Tile>>>>(std::move(tiles));
}

// The tiles of all rectangles, made on the map reader's pool.
template <class Tile, class Make>
Library::CFuture<Tiles<Tile>> TilesOfAllRectangles(const char* name, const Library::LONGRECT& rect, const Lod& lod,
                                                   uint8_t id, Make make)
{
    // id and make are captured by copy because the step can run after this function has returned.
    return CSDKMapReader::GetAllRectangleRecords(lod, rect).Then(
        name, [id, make](Library::CFuture<Handles> read) { return TilesOf<Tile>(read.GetValue(), id, make); },
        CSDKMapReader::Services()->GetReaderPool());
}

// Objects beside the roads exist at Lod 0 alone.
template <class Tile, class Make>
Library::CFuture<Tiles<Tile>> TilesAtLod0(const char* name, const Library::LONGRECT& rect, const Lod& lod, uint8_t id,
                                          Make make)
{
    // Decided before the rectangles are requested, so other levels cost no lookup.
    if (lod.GetValue() != 0)
        return NoTiles<Tile>();
    return TilesOfAllRectangles<Tile>(name, rect, lod, id, std::move(make));
}
}  // namespace

Library::CFuture<Tiles<IBrunnelTile>> CSDKMapReader::GetBrunnels(const Library::LONGRECT& rect, Lod lod)
{
    // Everything the tile needs comes from the handle and its slot, so unlike exits and city
    // centers no map is looked up and no filled slot is skipped.
    return TilesAtLod0<IBrunnelTile>("GetBrunnels", rect, lod, kBrunnels,
                                     [](const MapRectangleHandle& handle, const TSlot& slot)
                                     {
                                         return std::make_shared<CBrunnelRectangle>(
                                             CSDKMapReader::Services(), handle.m_rect, handle.m_iso, MfpLevel2File,
                                             slot.start, slot.size);
                                     });
}

Library::CFuture<Tiles<IExitTile>> CSDKMapReader::GetExits(const Library::LONGRECT& rect, const Lod& lod)
{
    // The explicit return type is needed because the lambda returns either nullptr or a shared_ptr
    // to the concrete tile, which would not deduce to one type.
    return TilesAtLod0<IExitTile>(
        "GetExits", rect, lod, kExits,
        [](const MapRectangleHandle& handle, const TSlot& slot) -> IExitTile::Ptr
        {
            // The map is looked up when the tile is made, not when the query is called, so a map
            // that cannot be found by then drops its tile. GetElementPos serves only as a test,
            // with 0xFFFFFFFF meaning no tile; the position used is slot.start.
            const std::shared_ptr<const CMMFMap> map = CSDKMapReader::Services()->FindMap(handle.m_iso);
            if (!map || map->GetElementPos(&handle.m_handle, kExits) == 0xFFFFFFFF)
                return nullptr;
            return std::make_shared<CExitTile>(CSDKMapReader::Services(), handle.m_iso, handle.m_rect, slot.start,
                                               slot.size, MfpLevel2File);
        });
}

Library::CFuture<Tiles<IAddressPointTile>> CSDKMapReader::GetAddressPoints(const Library::LONGRECT& rect,
                                                                           const Lod& lod)
{
    // The tile is given no file id, in contrast to brunnels and exits, which name MfpLevel2File.
    return TilesAtLod0<IAddressPointTile>("GetAddressPoints", rect, lod, kAddressPoints,
                                          [](const MapRectangleHandle& handle, const TSlot& slot)
                                          {
                                              return std::make_shared<CAddressPointTile>(CSDKMapReader::Services(),
                                                                                         handle.m_rect, handle.m_iso,
                                                                                         slot.start, slot.size);
                                          });
}

Library::CFuture<Tiles<ICityCenterTile>> CSDKMapReader::GetCityCenters(const Library::LONGRECT& rect, const Lod& lod)
{
    // Goes past TilesAtLod0 because city centers are served at other levels too. The lambda keeps
    // its own copy of lod for the later step.
    return TilesOfAllRectangles<ICityCenterTile>(
        "GetCityCenters", rect, lod, kCityCenters,
        [lod](const MapRectangleHandle& handle, const TSlot& slot) -> ICityCenterTile::Ptr
        {
            const std::shared_ptr<const CMMFMap> map = CSDKMapReader::Services()->FindMap(handle.m_iso);
            // Empty or negative slots are dropped here. The file info must exist because
            // HasUnitedRectangles is asked of it below.
            if (slot.size <= 0 || !map || !map->GetMapFileInfo())
                return nullptr;
            // The same legacy level both selects the file, together with the united-rectangles
            // flag, and goes into the tile, so the two must stay in step.
            const int level = lod.GetLegacyCountryValue();
            return std::make_shared<CCityCenterTile>(
                CSDKMapReader::Services(), handle.m_iso,
                CityCenterFile(level, map->GetMapFileInfo()->HasUnitedRectangles()), handle.m_rect, level, slot.start,
                slot.size);
        });
}

Library::CFuture<ICityCenter::Ptr> CSDKMapReader::GetCityCenter(const CObjectId& id)
{
    return ReadCityCenter(Services(), id);
}

// Has no Lod 0 restriction: the requested level goes to the rectangle reader and into each tile.
Library::CFuture<Tiles<IBorderTile>> CSDKMapReader::GetBorders(const Library::LONGRECT& rect, Lod lod)
{
    // Inline: the step only copies positions out of the handles.
    return AreaRectReader::GetAreaRectangles(*Services(), lod, true, rect)
        .Then(
            [lod](Library::CFuture<Handles> read)
            {
                // Capturing lod by reference is enough here, since TilesOf calls the lambda before
                // it returns. The outer lambda needs its copy because it may run after GetBorders
                // has ended.
                return TilesOf<IBorderTile>(read.GetValue(), kBorders,
                                            [&lod](const MapRectangleHandle& handle, const TSlot& slot) {
                                                return std::make_shared<BorderTile>(CSDKMapReader::Services(),
                                                                                    handle.m_rect, lod, slot.start,
                                                                                    slot.size);
                                            });
            },
            Library::InlineExecutor());
}
}  // namespace MapReader
