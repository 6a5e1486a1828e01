/*
 * Shrinks a drawn rectangle to its picking rectangle.
 */
#include "Map/Source/Map/MapModel/ClickableInsets.h"

namespace Map
{
Library::CRect ClickableInsets::PickingRect(const Library::TRect<float>& drawn) const
{
    // Casts truncate toward zero: left 10.7 with inset 2 gives 12.
    return {static_cast<int32_t>(drawn.left) + left, static_cast<int32_t>(drawn.top) + top,
            static_cast<int32_t>(drawn.right) - right, static_cast<int32_t>(drawn.bottom) - bottom};
}
}  // namespace Map
