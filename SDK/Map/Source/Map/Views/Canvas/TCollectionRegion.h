#pragma once

#include <vector>

namespace Renderer
{
// One screen region of a frame's labels: its area and the rectangles already taken in it. A label drawer places its
// rectangle with TryPlace and draws the label only when that succeeds, so that no two labels of a region cover each
// other. Made by the canvas view's table with no area (0, 0, 0, 0) and collisions on.
//
//   Renderer::TCollectionRegion<Library::TRect<float>>& region = canvas.GetCollectionRegion(1u);
//   if (region.TryPlace(labelRect)) Draw(label);
template <class RECT> struct TCollectionRegion
{
    // Without collisions the rectangle is taken whatever it covers; with them, only when it overlaps the area and
    // none of the rectangles taken before (RECT::Overlaps, strict on every side).
    bool TryPlace(const RECT& rect)
    {
        if (m_bCollisionsEnabled)
        {
            if (!rect.Overlaps(m_Bounds))
                return false;
            for (const RECT& taken : m_vecRects)
                if (taken.Overlaps(rect))
                    return false;
        }
        m_vecRects.push_back(rect);
        return true;
    }
    // The rectangles of one label as a set: taken all together when one of them overlaps the area and none overlaps
    // a rectangle taken before (they may overlap each other); with collisions off, always.
    bool TryPlaceAll(const std::vector<RECT>& rects)
    {
        if (m_bCollisionsEnabled)
        {
            bool inArea = false;
            for (const RECT& rect : rects)
            {
                inArea = inArea || rect.Overlaps(m_Bounds);
                for (const RECT& taken : m_vecRects)
                    if (taken.Overlaps(rect))
                        return false;
            }
            if (!inArea)
                return false;
        }
        m_vecRects.insert(m_vecRects.end(), rects.begin(), rects.end());
        return true;
    }


    std::vector<RECT> m_vecRects;  // in placing order
    RECT m_Bounds{};
    bool m_bCollisionsEnabled = true;
};
}  // namespace Renderer
