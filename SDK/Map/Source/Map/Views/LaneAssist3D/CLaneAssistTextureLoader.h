#pragma once

#include "Renderer/Source/3D/Resources/CTextureManager.h"

namespace Map
{
// The lane texture of the lane-assist view, under the texture key "laneassist": "textures/laneassist.png" of the
// resources folder, repeated both ways, bilinear, without mipmaps. A file that cannot be read still gives a texture
// (empty, and logged), so that the view draws with the effect it has.
class CLaneAssistTextureLoader : public Library::CTextureLoader
{
    DECLARE_CLASS(Map::CLaneAssistTextureLoader)

public:
    CLaneAssistTextureLoader();

    Library::CResource* Load() override;
};
}  // namespace Map
