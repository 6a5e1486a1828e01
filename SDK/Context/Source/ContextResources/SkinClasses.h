#pragma once

namespace Context
{
// Registers the style classes that skins create by name (colours, fonts, text styles, plain values, shaders, effects,
// textures, the map view's settings and style functions, the road styles, and the ribbon whose members the route
// effects bind) with the class registry, before the first skin is read. Their registrations run as static
// initialisers of their own files, which a static link leaves out of a program that names none of the classes:
// calling this names them all. Idempotent.
void RegisterSkinClasses();
}  // namespace Context
