#pragma once

#include "Library/Source/Codes/CIso.h"

#include "Root/Source/String/CString.h"

// Conversions between language tags (BCP 47 style, "DE-AT", "AZ-LATN-AZ", or a language file name such as
// "english.lang") and the engine's three-letter language codes, over built-in tables that never change.
//
//   Library::CIso lang = ConvertLanguageTagStringToIso("de-AT");         // "ger"
//   Root::CString tag = ConvertIsoToLanguageTagString(Library::CIso("ger"));  // "DE"

// Tags match in any case and fall back to their primary subtag ("en-NO" as "EN"); file names match exactly.
// The empty code when nothing matches.
Library::CIso ConvertLanguageTagStringToIso(const Root::CString& tag);
// The tag in upper case; empty for a code without one (codes with a subdivision number included).
Root::CString ConvertIsoToLanguageTagString(const Library::CIso& iso);

namespace Library
{
// A language tag: a text like any other, kept apart so that signatures say what they take.
class CLangTag : public Root::CString
{
public:
    CLangTag() = default;
    explicit CLangTag(const Root::CString& text) : Root::CString(text) {}
};

namespace IsoUtils
{
CIso ConvertLanguageTagToIso(const CLangTag& tag);
CLangTag ConvertIsoToLanguageTag(const CIso& iso);
}  // namespace IsoUtils
}  // namespace Library
