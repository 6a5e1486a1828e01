#pragma once

#include "MapReader/Source/MapReader/CustomContent/CustomSparsePoi.h"
#include "MapReader/Source/MapReader/Poi/IPoiTile.h"

#include <memory>
#include <vector>

namespace MapReader::CustomSparsePoi
{
// The POIs of one country of a custom POI set that a rectangle request found; its area is the request's
// rectangle. It holds its POIs, so it answers after its provider is gone.
class CCustomSparsePoiTile final : public IPoiTile
{
public:
    CCustomSparsePoiTile(short providerId, const Library::CIso& iso,
                         std::vector<std::shared_ptr<CCustomSparsePoi>>&& pois, const Library::LONGRECT& area,
                         const Lod& lod);
    CCustomSparsePoiTile(const CCustomSparsePoiTile&) = delete;
    CCustomSparsePoiTile& operator=(const CCustomSparsePoiTile&) = delete;

    const Library::LONGRECT& GetArea() const override { return m_area; }
    const Library::CIso& GetIso() const override { return m_iso; }
    const CObjectId& GetId() const override { return m_id; }
    // Every POI of the tile, whatever the categories: the set has none of its own.
    Library::CFuture<Root::Enumerator<IPoi::Ptr>> GetData(const std::vector<EPoiType>& categories) override;
    // The names of the tile's own POIs, in tile order; pois is not read.
    Library::CFuture<Root::Enumerator<IName::Ptr>> GetNameData(Root::Enumerator<IPoi::Ptr>& pois) override;

private:
    std::vector<std::shared_ptr<CCustomSparsePoi>> m_pois;
    Library::CIso m_iso;
    Library::LONGRECT m_area;
    CObjectId m_id;
};
}  // namespace MapReader::CustomSparsePoi
