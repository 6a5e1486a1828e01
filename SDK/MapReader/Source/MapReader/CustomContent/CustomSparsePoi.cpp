/*
 * Answers a POI's texts from the tables it shares with its provider, wrapping each in a future
 * that is already complete, so a caller never waits here. Both ids start empty, and UpdateId fills
 * them when the provider's Init runs.
 */
#include "MapReader/Source/MapReader/CustomContent/CustomSparsePoi.h"

#include "MapReader/Source/MapReader/MapObjects/CustomPoiObjectIdImpl.h"

#include <utility>

namespace MapReader::CustomSparsePoi
{
CCustomSparsePoi::CCustomSparsePoi(const Library::LONGPOSITION& position, const Library::LONGPOSITION& entryPoint,
                                   const Indices& indices, const Library::CIso& iso,
                                   std::shared_ptr<const CSparsePoiTables> tables)
    : m_position(position), m_entryPoint(entryPoint), m_indices(indices), m_iso(iso),
      m_id(CSparsePoiIdImpl::CreateEmpty()), m_iconId(CSparsePoiIconIdImpl::CreateEmpty()), m_pTables(std::move(tables))
{
}

Library::CFuture<IName::Ptr> CCustomSparsePoi::GetName() const
{
    return Library::MakeReadyFuture(m_pTables->GetName(m_indices.name));
}

Library::CFuture<IName::Ptr> CCustomSparsePoi::GetBrandName() const
{
    return Library::MakeReadyFuture(IName::Ptr(m_pTables->emptyName));
}

Library::CFuture<CPoiDetail> CCustomSparsePoi::GetDetail() const
{
    return Library::MakeReadyFuture(m_pTables->GetDetail(m_indices.detail));
}

void CCustomSparsePoi::UpdateId(short providerId, long long poiId)
{
    // Both ids are overwritten without a lock, so no other thread may be reading them yet.
    m_id = CSparsePoiIdImpl::Create(providerId, poiId);
    // Built from the icon's index, not the POI's id, so POIs that share an icon index get their
    // icon ids from the same two numbers.
    m_iconId = CSparsePoiIconIdImpl::Create(providerId, m_indices.icon);
}
}  // namespace MapReader::CustomSparsePoi
