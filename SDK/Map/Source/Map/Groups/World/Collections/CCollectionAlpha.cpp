/*
 * Keeps one signed time counter per fading part and maps it to an opacity. Advance raises the
 * counter in the frame right after the last shown one, and otherwise caps and lowers it.
 */
#include "Map/Source/Map/Groups/World/Collections/CCollectionAlpha.h"

#include "Map/Source/Map/Views/C3DMapView.h"

#include <algorithm>

namespace Map
{
namespace
{
constexpr float kHiddenSeconds = 0.2f;
constexpr float kRampPerSecond = 4.0f;
// Where a part that stops being placed starts to fade from: 0.2 s opaque, then 0.25 s of ramp.
constexpr float kFadeOutStart = 0.65f;
}  // namespace

uint8_t CCollectionAlpha::GetCurrentAlpha(const C3DMapView& view, bool shown)
{
    return Advance(static_cast<uint32_t>(view.GetUpdateCount()), view.GetFrameSeconds(), shown);
}

uint8_t CCollectionAlpha::Advance(uint32_t frame, float frameSeconds, bool shown)
{
    if (frame != m_nFrame)
    {
        // The floor at 0 keeps a long hidden spell from lengthening the next fade-in.
        if (frame == m_nFrame + 1u)
            m_fAlpha = std::max(m_fAlpha, 0.0f) + frameSeconds;
        else
            m_fAlpha = std::min(m_fAlpha, kFadeOutStart) - frameSeconds;
        if (shown)
            m_nFrame = frame;
    }
    if (m_fAlpha <= kHiddenSeconds)
        return 0;
    // A counter of 0.325 gives 127; the cap keeps a long-shown part's value within integer range.
    const float opacity = (m_fAlpha - kHiddenSeconds) * kRampPerSecond * 255.0f;
    return static_cast<uint8_t>(std::clamp(static_cast<int64_t>(std::min(opacity, 1e6f)), int64_t{0}, int64_t{255}));
}
}  // namespace Map
