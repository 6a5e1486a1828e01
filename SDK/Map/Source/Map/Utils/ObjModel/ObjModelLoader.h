#pragma once

#include "Map/Source/Map/Objects/Marks/C3DMapMarkObject.h"

#include "Root/Source/String/CFilePath.h"

#include <memory>
#include <vector>

namespace Map
{
// Turns a Wavefront OBJ model and the MTL materials it names (both read through the file layer, so they may lie in
// packages) into Blinn-shaded marks: one for every shape and material with at least one triangle, in file order,
// within a shape the faces without a material first, then the materials in the order the MTL file defines them.
//
//   std::vector<std::unique_ptr<C3DMapMarkObject>> marks = Map::ObjModelLoader::LoadObjects("res/models/car.obj");
//
// The model is fitted into its own frame: Y up, standing on Y = 0, centred on X = Z = 0, its larger horizontal
// extent from -1 to 1 (a model without horizontal extent keeps its size). Every triangle corner is a vertex of its
// own. Bad content never throws: each problem is logged and costs only the object it occurs in; a model file that
// cannot be read gives no object. Runs on the caller's thread.
class ObjModelLoader
{
public:
    ObjModelLoader() = delete;

    static std::vector<std::unique_ptr<C3DMapMarkObject>> LoadObjects(const Root::CFilePath& path);
};
}  // namespace Map
