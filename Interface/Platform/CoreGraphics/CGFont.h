#pragma once

// CoreGraphics' fonts, as far as the framework registers its own fonts for the process (CoreText/CTFontManager.h):
// a font file's bytes, read through FreeType. Reference counted.

#include "CoreGraphics/CGDataProvider.h"

#include <cstdint>
#include <string>
#include <vector>

struct CGFont;
using CGFontRef = CGFont*;

// A copy of the provider's bytes as a font; null for bytes that FreeType reads as no font.
CGFontRef CGFontCreateWithDataProvider(CGDataProviderRef provider);
CGFontRef CGFontRetain(CGFontRef font);
// Null is ignored.
void CGFontRelease(CGFontRef font);

// The stand-in's own, for CoreText's registration: the font's PostScript name (its family name where it has none)
// and its file's bytes.
const std::string& CGFontGetPostScriptNameText(CGFontRef font);
const std::vector<std::uint8_t>& CGFontGetFileBytes(CGFontRef font);
