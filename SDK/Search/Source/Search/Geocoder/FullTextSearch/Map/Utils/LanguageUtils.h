#pragma once

#include "Library/Source/Codes/CIso.h"
#include "Root/Source/String/CString.h"

#include <cstdint>

// The language of a search request as a three-letter map language code, and the keyboard (script) a language is
// typed with, from a built-in table.
//
//   const Library::CIso language = Search::LanguageUtils::GetIsoFromLanguageTag(request.GetLanguageTag());
//   const auto keyboard = Search::LanguageUtils::GetLanguageKeyboardId(language);  // 1: Latin script
namespace Search::LanguageUtils
{
// 1 Latin script, 2 Cyrillic, 3 Greek, 4 Arabic script, 5 Hebrew, 6 Thai, 7 Japanese, 8 Chinese; 255 unknown.
using KeyboardId = uint8_t;
inline constexpr KeyboardId kUnknownKeyboard = 255;

// The tag set last when it is not empty, else the device's language with "_" as "-" and, when it holds ";", only
// what follows the first ";".
Root::CString GetCurrentLanguageTag();
Library::CIso GetCurrentLanguageIso();
void SetCurrentLanguageTag(const Root::CString& tag);
// The code of the tag, else (an empty or unknown tag) the current language's.
Library::CIso GetIsoFromLanguageTag(const Root::CString& tag);
// 255 for the empty code and for a code outside the table.
KeyboardId GetLanguageKeyboardId(const Library::CIso& language);
}  // namespace Search::LanguageUtils
