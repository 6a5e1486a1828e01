#pragma once

#include "Renderer/Source/Resources/CResource.h"

#include "PAL/Graphics/LowFonts/CLowFont.h"

namespace Library
{
// A logical font ("regular", "bold", "italic", "roadsigns", "MorvaIcons") at a size in points, with the platform font
// through which its texts are measured and drawn, made on first use (a font of the font manager has it from the
// start). A skin writes one as
//
//   <object name="street" type="Library::CFont"><font_name value="regular"/><size value="14"/></object>
//
// with "hinting" optional (true). Style fonts that size themselves by the camera derive from it.
class CFont : public CResource
{
    DECLARE_CLASS(Library::CFont)

public:
    CFont() = default;
    // Makes the platform font at once.
    CFont(const Root::CString& name, int size, bool hinting);
    CFont(const CFont&) = delete;
    CFont& operator=(const CFont&) = delete;
    ~CFont() override;

    // 102400 bytes of main memory with a platform font, 4 without.
    int32_t GetSize(EMemTarget target) const override;
    // The platform font, made now when there is none.
    virtual PAL::Graphics::HFONT__* GetFontInternal();
    // By how much a derived font's current size differs from its nominal one; 1 here.
    virtual float GetScale() const { return 1.0f; }

    // A new platform font at the size, the old one released; the hinting flag given is passed on, the member kept.
    void InitFont(int size, bool hinting);
    int GetFontSize() const { return m_nSize; }
    bool GetFontHinting() const { return m_Hinting; }
    const Root::CString& GetFontFilename() const { return m_strFileName; }

private:
    void ReplacePlatformFont(PAL::Graphics::HFONT__* font);

    Root::CString m_strFileName;
    PAL::Graphics::HFONT__* m_hFont = nullptr;
    int32_t m_nSize = 0;
    bool m_Hinting = true;
};
}  // namespace Library
