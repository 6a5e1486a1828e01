#pragma once

namespace Map
{
// The switches of the map view's debug data that its frame reads.
struct DebugGuiData
{
    // Every label is drawn: the label regions take rectangles without testing for collisions.
    bool m_bDrawAllCollections = false;
};
}  // namespace Map
