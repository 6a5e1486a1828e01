/*
 * Keeps the label regions in one table, reached by a fixed index or by the low 16 bits of a key. A
 * region is made when it is first looked up and outlives its key; Reset and SetCollisionsEnabled
 * change only the regions made so far.
 */
#include "Map/Source/Map/Views/Canvas/CCanvasView.h"

#include <algorithm>

namespace Map
{
CCanvasView::CRegionHandle::~CRegionHandle()
{
    m_Canvas.m_Keys.ReleaseKey(m_Key);
}

std::unique_ptr<IRegionHandle> CCanvasView::CreateCollectionRegion()
{
    return std::make_unique<CRegionHandle>(*this, m_Keys.GenerateKey());
}

void CCanvasView::DestroyCollectionRegion(const IRegionHandle* handle)
{
    if (handle != nullptr)
        m_Keys.ReleaseKey(handle->GetKey());
}

CCollectionRegion& CCanvasView::GetCollectionRegion(const unsigned long& index)
{
    const size_t slot = std::min(index, kMaxRegionIndex);
    // Growing may move the whole table, so a reference from an earlier lookup must not be kept
    // across this call.
    if (slot >= m_vecRegions.size())
        m_vecRegions.resize(slot + 1);
    return m_vecRegions[slot];
}

CCollectionRegion& CCanvasView::GetCollectionRegion(const CRegionKey& key)
{
    return GetCollectionRegion(static_cast<unsigned long>(CReuseableKeyGenerator::IndexOf(key)));
}

void CCanvasView::SetCollisionsEnabled(bool enabled)
{
    for (CCollectionRegion& region : m_vecRegions)
        region.m_bCollisionsEnabled = enabled;
}

void CCanvasView::Reset(const Library::TRect<float>& bounds)
{
    for (CCollectionRegion& region : m_vecRegions)
    {
        region.m_vecRects.clear();
        region.m_Bounds = bounds;
    }
}
}  // namespace Map
