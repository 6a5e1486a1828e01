#pragma once

#include "Renderer/Source/3D/Resources/CTextureManager.h"

struct ImFontAtlas;

namespace Renderer
{
// The developer GUI's font texture, under the texture key "imgui": the TrueType font "regular.ttf" of the fonts
// folder at 12 points times the screen scale, added once to the atlas every GUI shares (a texture made again comes
// from the atlas), uploaded as an RGBA texture, clamped and linearly filtered. None when the font cannot be read,
// is no whole TrueType font (TrueTypeFontCheck.h: logged with what is wrong) or the texture not made; the GUI then draws with ImGui's own font once that is built into the atlas.
class CGuiTextureLoader : public Library::CTextureLoader
{
    DECLARE_CLASS(Renderer::CGuiTextureLoader)

public:
    CGuiTextureLoader();

    Library::CResource* Load() override;
    // The atlas the texture was made from; null until a load succeeded.
    ImFontAtlas* GetFontAtlasPtr() const { return m_pFontAtlas; }

private:
    ImFontAtlas* m_pFontAtlas = nullptr;
};
}  // namespace Renderer
