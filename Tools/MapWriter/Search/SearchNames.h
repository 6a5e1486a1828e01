#pragma once

#include "MapWriter/Bytes.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The names of a search pack. The names section holds short strings (a length byte, then that many bytes of UTF-8)
// at arbitrary positions; the multilang section starts with the language table
//
//   0  u32       C, the number of languages
//   4  u8        D, the first D languages are the map's default languages
//   5  C × u32   the position in the names section of each language's code (a short string such as "eng")
//
// followed by the multilingual name tables: u32 E, then E variants of 5 bytes (u32 position of the name in the
// names section, u8 language index). An entry's name reference is a table's position, or a name's position with
// bit 31 set (SingleNameReference).
//
//   MapWriter::SearchNames names;
//   MapWriter::SearchMultilang multilang(names, {"fre", "ita", "eng"}, 1);
//   const uint32_t street = multilang.AddTable({{names.Add("Rue Grimaldi"), 0}, {names.Add("Via Grimaldi"), 1}});
namespace MapWriter
{
class SearchNames
{
public:
    // The position of the text; a text added before keeps its position. Throws std::invalid_argument for a text
    // longer than 255 bytes.
    uint32_t Add(const std::string& text);
    // The bytes as given, stored at the next position: a short string that lies about its length.
    uint32_t AddRaw(const Bytes& bytes);
    const Bytes& GetBytes() const { return m_bytes; }

private:
    Bytes m_bytes;
    std::map<std::string, uint32_t> m_positions;
};

constexpr uint32_t SingleNameReference(uint32_t namePosition)
{
    return namePosition | 0x80000000u;
}

class SearchMultilang
{
public:
    // languageCount: stored instead of the number of codes.
    SearchMultilang(SearchNames& names, const std::vector<std::string>& languages, uint8_t defaultCount,
                    std::optional<uint32_t> languageCount = std::nullopt);

    // (name position, language index) per variant; returns the table's position. count: stored instead of the
    // number of variants.
    uint32_t AddTable(const std::vector<std::pair<uint32_t, uint8_t>>& variants,
                      std::optional<uint32_t> count = std::nullopt);
    const Bytes& GetBytes() const { return m_bytes; }

private:
    Bytes m_bytes;
};
}  // namespace MapWriter
