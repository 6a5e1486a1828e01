#pragma once

#include <string>
#include <string_view>

namespace MapBuilder
{
// The language of the extract's plain names ("name"), which say no language.
inline constexpr std::string_view kPlainNameLanguage = "und";

struct Name
{
    std::string language;  // the map data's three-letter code, or kPlainNameLanguage
    std::string text;      // UTF-8

    bool operator==(const Name&) const = default;
};
}  // namespace MapBuilder
