#pragma once

namespace Map
{
// Registers the road style classes skins create by name (the road records, "map/roads/settings" and the path
// border) with the class registry, as RegisterMapStyleClasses does for the view's. Idempotent.
void RegisterRoadStyleClasses();
}  // namespace Map
