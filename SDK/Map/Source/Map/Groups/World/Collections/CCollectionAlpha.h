#pragma once

#include <cstdint>

class C3DMapView;

namespace Map
{
// The fade of one separately fading part of a label. A newly placed part stays invisible for 0.2 s, then reaches
// full opacity in 0.25 s; once it stops being placed it gains one more frame, stays opaque for 0.2 s and fades out
// in the next 0.25 s. A part that comes back after a short gap returns at once at full opacity.
//
//   const uint8_t opacity = m_Alpha.GetCurrentAlpha(view, region.TryPlace(rect));
//   if (opacity > 0) Draw(rect, (uint32_t{opacity} << 24) | 0xFFFFFFu);
class CCollectionAlpha
{
public:
    // The opacity 0 to 255 in the view's current frame, with the view's frame time.
    uint8_t GetCurrentAlpha(const C3DMapView& view, bool shown);
    // The same for a frame number (advanced once per view frame) and its frame time in seconds. A second call in
    // the same frame changes nothing.
    uint8_t Advance(uint32_t frame, float frameSeconds, bool shown);

private:
    uint32_t m_nFrame = 0xFFFFFFFFu;  // the last frame reported as shown
    float m_fAlpha = 0.0f;            // seconds of visibility
};
}  // namespace Map
