#pragma once

#include "Map/Source/Map/Views/Canvas/CReuseableKeyGenerator.h"
#include "Map/Source/Map/Views/Canvas/TCollectionRegion.h"

#include "Library/Source/Screen/TRect.h"

#include <memory>
#include <vector>

namespace Map
{
using CCollectionRegion = Renderer::TCollectionRegion<Library::TRect<float>>;

// A region that a drawing component owns: destroying the handle gives its key back.
class IRegionHandle
{
public:
    virtual ~IRegionHandle() = default;
    virtual CRegionKey GetKey() const = 0;
};

// The label regions of one map view's frame: a table of regions by index, each a screen area with the rectangles
// taken in it. Every frame the view empties them and sets their area to the viewport (Reset) and switches their
// collisions on or off; the label drawers place their rectangles during the frame. Components that need a region of
// their own take one with a key through CreateCollectionRegion; others use fixed indices.
//
//   Map::CCanvasView canvas;
//   canvas.Reset(Library::TRect<float>{0, 0, 800, 480});
//   canvas.SetCollisionsEnabled(true);
//   const std::unique_ptr<Map::IRegionHandle> handle = canvas.CreateCollectionRegion();
//   canvas.GetCollectionRegion(handle->GetKey()).TryPlace(label);
//
// Regions are never removed; indices above 2047 all share region 2047. Engine thread only.
class CCanvasView
{
public:
    static constexpr unsigned long kMaxRegionIndex = 2047;

    class CRegionHandle : public IRegionHandle
    {
    public:
        CRegionHandle(CCanvasView& canvas, CRegionKey key) : m_Canvas(canvas), m_Key(key) {}
        ~CRegionHandle() override;
        CRegionHandle(const CRegionHandle&) = delete;
        CRegionHandle& operator=(const CRegionHandle&) = delete;
        CRegionKey GetKey() const override { return m_Key; }

    private:
        CCanvasView& m_Canvas;
        CRegionKey m_Key;
    };

    CCanvasView() = default;
    CCanvasView(const CCanvasView&) = delete;
    CCanvasView& operator=(const CCanvasView&) = delete;

    std::unique_ptr<IRegionHandle> CreateCollectionRegion();
    // Releases the handle's key (the handle releases it again when it is destroyed).
    void DestroyCollectionRegion(const IRegionHandle* handle);
    // The table grows to hold the index (at most 2048 regions).
    CCollectionRegion& GetCollectionRegion(const unsigned long& index);
    CCollectionRegion& GetCollectionRegion(const CRegionKey& key);
    std::vector<CCollectionRegion>& GetCollectionRegions() { return m_vecRegions; }
    void SetCollisionsEnabled(bool enabled);
    // Every region emptied, its area the rectangle.
    void Reset(const Library::TRect<float>& bounds);

private:
    CReuseableKeyGenerator m_Keys;
    std::vector<CCollectionRegion> m_vecRegions;
};
}  // namespace Map
