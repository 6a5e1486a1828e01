#pragma once

#include <initializer_list>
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

    // Several rectangles of one label taken together or not at all: each must fit as TryPlace asks of one (they may
    // touch or overlap each other).
    bool TryPlaceSet(std::initializer_list<RECT> rects)
    {
        if (m_bCollisionsEnabled)
            for (const RECT& rect : rects)
            {
                if (!rect.Overlaps(m_Bounds))
                    return false;
                for (const RECT& taken : m_vecRects)
                    if (taken.Overlaps(rect))
                        return false;
            }
        m_vecRects.insert(m_vecRects.end(), rects);
        return true;
    }

    std::vector<RECT> m_vecRects;  // in placing order
    RECT m_Bounds{};
    bool m_bCollisionsEnabled = true;
};
}  // namespace Renderer
