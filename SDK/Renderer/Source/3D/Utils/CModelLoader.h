#pragma once

#include "Library/Source/Geo/LongPosition.h"
#include "Root/Source/String/CFilePath.h"

#include <cstdint>

namespace Renderer
{
class CGeometryObject;

// Reads "3dm" models (ModelRecords.h) into the fixed-layout vertex buffer of a geometry object: positions, texture
// coordinates, colours and 16-bit indices, appended to what the object holds. A model is read and checked whole
// before any stream grows; a refused one leaves the object as it was and logs "3dm model refused: " and why.
//
//   auto landmark = std::make_unique<Renderer::CGeometryObject>();
//   if (!Renderer::CModelLoader::LoadFromFile(landmark.get(), Root::CFilePath("models/casino.3dm"), false))
//       landmark.reset();
//
// A loaded object is drawn by its model matrix (TtCameraAndObject), behind everything (DgFarBackground), culled by
// its box.
class CModelLoader
{
public:
    CModelLoader() = delete;

    // position, when given, receives the model's origin instead of it being added to the vertices.
    static bool Load(CGeometryObject* object, const uint8_t* data, unsigned int size, bool swapYZ,
                     Library::LONGPOSITION* position);
    static bool LoadFromFile(CGeometryObject* object, const Root::CFilePath& path, bool swapYZ);
};
}  // namespace Renderer
