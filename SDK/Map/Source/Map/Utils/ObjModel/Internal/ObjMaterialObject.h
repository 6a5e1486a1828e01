#pragma once

#include "Map/Source/Map/Objects/Marks/BlinnShadingModel.h"

#include "Root/Source/String/CFilePath.h"
#include "Root/Source/String/CString.h"

#include <tiny_obj_loader.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace Map
{
// The material of faces without one: grey, lit as an illumination model 2 material.
const tinyobj::material_t& GetDefaultMaterial();

// The Blinn mark of the faces of one shape with material id materialId (-1: the faces without a material), or
// null: without such faces silently, else with an Error when a face is not a triangle, its indices do not name
// existing entries, the object would need 65536 vertices or more, or the material's illumination model is not 0, 1
// or 2. folder ends with '/'.
std::unique_ptr<BlinnShadingModel> LoadMaterial(const Root::CFilePath& modelPath, int32_t materialId,
                                                const tinyobj::attrib_t& attrib, const tinyobj::shape_t& shape,
                                                const std::vector<tinyobj::material_t>& materials,
                                                const Root::CString& folder);
}  // namespace Map
