/*
 * Holds one found road together with the data that may change after the search: the positions, the
 * snap index and the description. The road and its distance are fixed at construction and need no
 * lock; the rest is guarded by one mutex. GetDescription answers from the kept description or
 * starts a read, which hands its outcome back through SetDescription.
 */
#include "Search/Source/Search/ReverseGeocoder/CReverseSearchResult.h"

#include "Search/Source/Search/ReverseGeocoder/Internal/DescriptionReader.h"

#include "Library/Source/Async/CFuture.h"

namespace Search
{
CReverseSearchResult::CReverseSearchResult(std::shared_ptr<MapReader::IRoadExtended> road, double distance,
                                           const Library::LONGPOSITION& position, int snapIndex,
                                           MapReader::ISDKMapReader* reader, Library::IExecutor* pool)
    : m_ptrRoad(std::move(road)), m_distance(distance), m_pReader(reader), m_pPool(pool), m_position(position),
      m_nSnapIndex(snapIndex)
{
}

Library::LONGPOSITION CReverseSearchResult::GetPosition() const
{
    const std::lock_guard lock(m_mutex);
    return m_position;
}

Library::LONGPOSITION CReverseSearchResult::GetReferencedPosition() const
{
    const std::lock_guard lock(m_mutex);
    return m_refPosition;
}

int32_t CReverseSearchResult::GetGeometrySnapIndex() const
{
    const std::lock_guard lock(m_mutex);
    return m_nSnapIndex;
}

void CReverseSearchResult::UpdateData(const Library::LONGPOSITION& position, const Library::LONGPOSITION& refPosition,
                                      int snapIndex)
{
    // One lock covers all three values, so two updates from different threads cannot leave a
    // mixture of both.
    const std::lock_guard lock(m_mutex);
    m_position = position;
    m_refPosition = refPosition;
    m_nSnapIndex = snapIndex;
}

void CReverseSearchResult::SetRefPosition(const Library::LONGPOSITION& refPosition)
{
    const std::lock_guard lock(m_mutex);
    m_refPosition = refPosition;
}

void CReverseSearchResult::SetDescription(IReverseSearchDetail::Ptr detail)
{
    const std::lock_guard lock(m_mutex);
    m_ptrDetail = std::move(detail);
}

Library::CFuture<IReverseSearchDetail::Ptr> CReverseSearchResult::GetDescription()
{
    if (!m_ptrRoad)
        return Library::MakeReadyFuture(IReverseSearchDetail::Ptr());
    {
        // The lock must end with this block: ReadDescription calls GetPosition, which takes the
        // same non-recursive mutex.
        const std::lock_guard lock(m_mutex);
        if (m_ptrDetail)
            return Library::MakeReadyFuture(m_ptrDetail);
    }
    // Needs a result already owned by a shared pointer; otherwise shared_from_this throws
    // std::bad_weak_ptr. A failed read stores nothing, so the next call comes here again.
    return ReadDescription(shared_from_this());
}
}  // namespace Search
