#pragma once

#include "Map/Source/Map/Objects/Marks/BlinnShadingModel.h"

#include "Renderer/Source/3D/Resources/Effects/CEffectManager.h"

#include "Root/Source/String/CString.h"

namespace Map
{
// One texture map of a material: its file name in the model's folder (empty: none) and the two options read,
// "-clamp" (clamp to the edge instead of repeating) and "-blendu" (filtered; on unless written off).
struct BlinnTexture
{
    Root::CString m_strFile;
    bool m_bClamp = false;
    bool m_bBlendU = true;
};

// The ambient, diffuse and specular maps of a material.
struct BlinnTextures
{
    BlinnTexture m_ambient;
    BlinnTexture m_diffuse;
    BlinnTexture m_specular;
};

// The Blinn effect's settings for a material: the shaders "blinn.vsh" and "blinn.psh" with alpha blending, the
// four colour uniforms linked to the drawn object's members, and for each map that is given its define
// ("TEXTURE_A", "TEXTURE_D", "TEXTURE_S", joined by ";") and its sampler bound to the texture, which the texture
// manager loads from folder + file name (folder ends with '/').
Library::CEffectSettings MakeBlinnEffectSettings(const Root::CString& folder, const BlinnTextures& textures);

// Gives the object the effect shared by every object of the model that uses the material, under the key
// model path + "#" + material name; the first request's settings build it.
void BindBlinnEffect(BlinnShadingModel& object, const Root::CString& modelPath, const Root::CString& materialName,
                     const Root::CString& folder, const BlinnTextures& textures);
}  // namespace Map
