/*
 * Stores names as length-prefixed strings and builds the multilingual tables that refer to them by
 * position. Names go in first, since a table needs their positions. Both buffers only grow, so a
 * returned position stays valid.
 */
#include "MapWriter/Search/SearchNames.h"

#include <stdexcept>

namespace MapWriter
{
uint32_t SearchNames::Add(const std::string& text)
{
    if (text.size() > 255)
        throw std::invalid_argument("a search pack name holds at most 255 bytes: " + text);
    // Repeated texts share one stored string, so the same name in two entries costs its bytes
    // once.
    if (const auto found = m_positions.find(text); found != m_positions.end())
        return found->second;
    const auto position = static_cast<uint32_t>(m_bytes.size());
    m_bytes.push_back(static_cast<unsigned char>(text.size()));
    m_bytes.insert(m_bytes.end(), text.begin(), text.end());
    m_positions.emplace(text, position);
    return position;
}

uint32_t SearchNames::AddRaw(const Bytes& bytes)
{
    // Not entered in m_positions, so a later Add of the same text stores its own copy.
    const auto position = static_cast<uint32_t>(m_bytes.size());
    AppendBytes(m_bytes, bytes);
    return position;
}

SearchMultilang::SearchMultilang(SearchNames& names, const std::vector<std::string>& languages, uint8_t defaultCount,
                                 std::optional<uint32_t> languageCount)
{
    AppendLittleEndian(m_bytes, languageCount.value_or(static_cast<uint32_t>(languages.size())));
    m_bytes.push_back(defaultCount);
    // The codes go into the names section and only their positions here; names is used during
    // construction and not kept.
    for (const std::string& code : languages)
        AppendLittleEndian(m_bytes, names.Add(code));
}

uint32_t SearchMultilang::AddTable(const std::vector<std::pair<uint32_t, uint8_t>>& variants,
                                   std::optional<uint32_t> count)
{
    // Counted from the start of the section, language table included: with three languages the
    // first table is at 5 + 3 * 4 = 17.
    const auto position = static_cast<uint32_t>(m_bytes.size());
    AppendLittleEndian(m_bytes, count.value_or(static_cast<uint32_t>(variants.size())));
    for (const auto& [name, language] : variants)
    {
        AppendLittleEndian(m_bytes, name);
        m_bytes.push_back(language);
    }
    return position;
}
}  // namespace MapWriter
