#pragma once

#include "Map/Source/Map/Views/Canvas/CCanvasView.h"

class C3DMapView;

namespace Map
{
// One label's draw request of a frame, handed to the label collection group, which calls it once per submission.
// With bDraw true the request is in the frame's placement pass: it measures its cover rectangles, places those that
// fit in the region (TCollectionRegion::TryPlace), fades in and draws. With bDraw false it was not admitted: it
// leaves the region alone, draws nothing and only fades out.
class CCollectionDraw
{
public:
    virtual ~CCollectionDraw() = default;
    virtual void UpdateAndDraw(C3DMapView& view, CCollectionRegion& region, bool bDraw) = 0;
};
}  // namespace Map
