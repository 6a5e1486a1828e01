#pragma once

namespace Map
{
// Registers the map's style classes that skins create by name (the view's settings, zoom range, position indicator,
// frame rate, layer visibility and autozoom, the style functions, the icon styles and fonts, and the city, POI,
// speed-camera, traffic and arrow styles) with the class registry, before a map view reads its skin: a static link
// leaves out the registrations of classes a program never names. Idempotent.
void RegisterMapStyleClasses();
}  // namespace Map
