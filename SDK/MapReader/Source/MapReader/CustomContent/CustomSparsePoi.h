#pragma once

#include "MapReader/Source/MapReader/CustomContent/SparsePoiTables.h"
#include "MapReader/Source/MapReader/Poi/IPoi.h"

#include <memory>

namespace MapReader::CustomSparsePoi
{
// A POI of an application's POI set. Its texts are indices into the set's tables, which it shares with its
// provider; it answers from them whatever became of the provider. A set has no categories: every POI reports the
// same fixed category and group, which the map styles know custom POIs by.
class CCustomSparsePoi final : public IPoi
{
public:
    // Where a POI's texts are in the tables.
    struct Indices
    {
        long long name = 0;
        // -1: no detail.
        long long detail = -1;
        long long icon = 0;
        short visibility = 0;
    };

    CCustomSparsePoi(const Library::LONGPOSITION& position, const Library::LONGPOSITION& entryPoint,
                     const Indices& indices, const Library::CIso& iso, std::shared_ptr<const CSparsePoiTables> tables);

    const Library::LONGPOSITION& GetPosition() const override { return m_position; }
    const Library::LONGPOSITION& GetEntryPoint() const override { return m_entryPoint; }
    EPoiType GetCategory() const override { return EPoiType::Police_Station; }
    EPoiGroup GetGroup() const override { return EPoiGroup::Tourism; }
    Library::CFuture<IName::Ptr> GetName() const override;
    // Always the empty name.
    Library::CFuture<IName::Ptr> GetBrandName() const override;
    Library::CFuture<CPoiDetail> GetDetail() const override;
    // Empty ids until the provider is registered.
    CObjectId GetId() const override { return m_id; }
    const Library::CIso& GetMapIso() const override { return m_iso; }
    CObjectId IconId() const override { return m_iconId; }
    void Accept(IPoiVisitor& visitor) const override { visitor.Visit(*this); }

    bool IsVisible(const Lod& lod) const { return m_pTables->IsVisible(m_indices.visibility, lod); }
    long long GetNameId() const { return m_indices.name; }
    // Gives the POI its ids under the provider's id; only before the POI is handed out.
    void UpdateId(short providerId, long long poiId);

private:
    Library::LONGPOSITION m_position;
    Library::LONGPOSITION m_entryPoint;
    Indices m_indices;
    Library::CIso m_iso;
    CObjectId m_id;
    CObjectId m_iconId;
    std::shared_ptr<const CSparsePoiTables> m_pTables;
};
}  // namespace MapReader::CustomSparsePoi
