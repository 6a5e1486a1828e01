#pragma once

#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/MapContent/BasePoiProvider.h"

#include <atomic>
#include <memory>
#include <utility>

namespace MapReader
{
namespace PoiHelper
{
// Kept for the caller; the maps' requests are short and run to their end.
class CCanceler final : public ICanceler
{
public:
    void Cancel() override { m_bCancelled = true; }
    bool IsCancelled() const { return m_bCancelled; }

private:
    std::atomic<bool> m_bCancelled = false;
};
}  // namespace PoiHelper

// The POIs stored in the offline maps: for a rectangle, the tiles of every country map loaded in the services that
// meets it, map by map in their order (none once the services are gone), from the POI tile reader the map's POI chunk
// header selects; one POI by the record offset its id carries. It serves no icons.
//
//   auto& content = Root::CSingleton<MapReader::CMapContentManager>::ref();
//   content.Init();   // registers it, in a CInternalPoiContainer, under id 1
class CInternalMorvaPoiProvider final : public CBasePoiProvider
{
public:
    explicit CInternalMorvaPoiProvider(std::weak_ptr<IMapServices> services) : m_pServices(std::move(services)) {}

    void DeInit() override {}
    // pkg_name "int", the maker as vendor, no version.
    CProviderIdentificator GetIdentification() override;
    // One failed map (unloaded meanwhile: MapReader::no_map; an unreadable chunk header or tree) fails the whole
    // request. Each map's chunk header picks the reader of the current or the older quad-tree format.
    std::pair<Library::CFuture<Tiles>, std::shared_ptr<ICanceler>> RequestData(const Library::LONGRECT& rect,
                                                                               const Lod& lod) override;
    // The POI of a map POI id; a null POI for an id of another kind. Fails with MapReader::no_map or
    // no_file_handle without the map or its POI tree file, and Library::CFile::read_error when the record or the
    // chunk header cannot be read whole.
    Library::CFuture<IPoi::Ptr> RequestPoi(CObjectId id) override;
    // No icons: an empty map at once.
    Library::CFuture<Icons> RequestIcons(std::set<CObjectId>&& iconIds) override;

private:
    // Held weakly: the content manager outlives the map manager that owns the maps.
    std::weak_ptr<IMapServices> m_pServices;
};
}  // namespace MapReader
