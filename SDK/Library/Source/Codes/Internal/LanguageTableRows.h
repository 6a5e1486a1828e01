#pragma once

#include <span>

// Rows of the built-in language tables; the conversions build their lookup maps from them once.
namespace Library::LanguageTableRows
{
struct TCodeAndTags
{
    const char* szCode;
    const char* szTags;  // separated by single blanks
};

struct TPair
{
    const char* szKey;
    const char* szValue;
};

extern const std::span<const TCodeAndTags> LangToIso;
extern const std::span<const TPair> IsoToLang;
extern const std::span<const TPair> LangFileToIso;
}  // namespace Library::LanguageTableRows
