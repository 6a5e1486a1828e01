/*
 * Serves one country's share of a rectangle request from the POIs it was given at construction.
 * Both queries build a new list and return it in a future that is already complete, so they can be
 * repeated and never use the pool.
 */
#include "MapReader/Source/MapReader/CustomContent/CustomSparsePoiTile.h"

#include "MapReader/Source/MapReader/MapObjects/CustomPoiObjectIdImpl.h"
#include "Root/Source/Containers/CContainerEnumerator.h"

#include <utility>

namespace MapReader::CustomSparsePoi
{
CCustomSparsePoiTile::CCustomSparsePoiTile(short providerId, const Library::CIso& iso,
                                           std::vector<std::shared_ptr<CCustomSparsePoi>>&& pois,
                                           const Library::LONGRECT& area, const Lod& lod)
    : m_pois(std::move(pois)), m_iso(iso), m_area(area), m_id(CSparsePoiTileIdImpl::Create(providerId, area, lod))
{
}

Library::CFuture<Root::Enumerator<IPoi::Ptr>> CCustomSparsePoiTile::GetData(const std::vector<EPoiType>&)
{
    // Copied, not moved, because the tile must keep its POIs for later calls; each pointer is
    // converted to the interface type on the way.
    std::vector<IPoi::Ptr> pois(m_pois.begin(), m_pois.end());
    return Library::MakeReadyFuture(Root::Enumerator<IPoi::Ptr>(
        std::make_unique<Root::CContainerEnumerator<std::vector<IPoi::Ptr>>>(std::move(pois))));
}

Library::CFuture<Root::Enumerator<IName::Ptr>> CCustomSparsePoiTile::GetNameData(Root::Enumerator<IPoi::Ptr>&)
{
    std::vector<IName::Ptr> names;
    names.reserve(m_pois.size());
    // GetValue does not block here, since a custom POI's GetName returns a ready future.
    for (const auto& poi : m_pois)
        names.push_back(poi->GetName().GetValue());
    return Library::MakeReadyFuture(Root::Enumerator<IName::Ptr>(
        std::make_unique<Root::CContainerEnumerator<std::vector<IName::Ptr>>>(std::move(names))));
}
}  // namespace MapReader::CustomSparsePoi
