/*
 * Keeps a font as its own copy of a file's bytes plus a name read through FreeType, which is open
 * just while the font is created. The bytes arrive through a data provider, which borrows the
 * caller's memory and hands it back on its last release. Both kinds of object share the reference
 * counting of CoreGraphicsObjects.
 */
#include "CoreGraphics/CGFont.h"

#include "CoreGraphics/Internal/CGObjects.h"

#include <ft2build.h>
#include FT_FREETYPE_H

CGDataProviderRef CGDataProviderCreateWithData(void* info, const void* data, std::size_t size,
                                               CGDataProviderReleaseDataCallback releaseData)
{
    auto* provider = new CGDataProvider;
    provider->info = info;
    provider->data = data;
    provider->size = size;
    provider->releaseData = releaseData;
    return provider;
}

CGDataProviderRef CGDataProviderRetain(CGDataProviderRef provider)
{
    return CoreGraphicsObjects::Retain(provider);
}

void CGDataProviderRelease(CGDataProviderRef provider)
{
    if (!CoreGraphicsObjects::ReleaseLast(provider))
        return;
    // Runs before the delete, since the callback's arguments are read from the provider.
    if (provider->releaseData != nullptr)
        provider->releaseData(provider->info, provider->data, provider->size);
    delete provider;
}

CGFontRef CGFontCreateWithDataProvider(CGDataProviderRef provider)
{
    if (provider == nullptr || provider->data == nullptr || provider->size == 0)
        return nullptr;
    const auto* bytes = static_cast<const std::uint8_t*>(provider->data);
    auto* font = new CGFont;
    // Copied, so the font does not depend on the provider afterwards. FreeType reads this buffer
    // in place, so it must stay unchanged until FT_Done_Face.
    font->bytes.assign(bytes, bytes + provider->size);
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) == 0 &&
        FT_New_Memory_Face(library, font->bytes.data(), static_cast<FT_Long>(font->bytes.size()), 0, &face) == 0)
    {
        const char* name = FT_Get_Postscript_Name(face);
        // The name belongs to the face, so it is copied before the face is closed.
        font->postScriptName = name != nullptr ? name : (face->family_name != nullptr ? face->family_name : "");
        FT_Done_Face(face);
    }
    if (library != nullptr)
        FT_Done_FreeType(library);
    // An empty name covers both a failed open and a face without any name.
    if (font->postScriptName.empty())
    {
        delete font;
        return nullptr;
    }
    return font;
}

CGFontRef CGFontRetain(CGFontRef font)
{
    return CoreGraphicsObjects::Retain(font);
}

void CGFontRelease(CGFontRef font)
{
    if (CoreGraphicsObjects::ReleaseLast(font))
        delete font;
}

const std::string& CGFontGetPostScriptNameText(CGFontRef font)
{
    return font->postScriptName;
}

const std::vector<std::uint8_t>& CGFontGetFileBytes(CGFontRef font)
{
    return font->bytes;
}
