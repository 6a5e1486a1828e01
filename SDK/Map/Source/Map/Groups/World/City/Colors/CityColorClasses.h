#pragma once

namespace Map
{
// Registers the area and 2D city colour tables and their texture loaders, which skins and effects create by name.
void RegisterCityColorClasses();
}  // namespace Map
