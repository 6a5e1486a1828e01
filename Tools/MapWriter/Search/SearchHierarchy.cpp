/*
 * Writes one count byte per type, followed by its parent types in the order given.
 */
#include "MapWriter/Search/SearchHierarchy.h"

#include <stdexcept>

namespace MapWriter
{
Bytes EncodeSearchHierarchy(const SearchHierarchy& hierarchy)
{
    Bytes bytes;
    for (const std::optional<std::vector<uint8_t>>& parents : hierarchy)
    {
        if (!parents)
        {
            bytes.push_back(255);
            continue;
        }
        // 255 is taken as the mark of an absent type; a present type without parents writes 0.
        if (parents->size() >= 255)
            throw std::invalid_argument("a search type names at most 254 parent types");
        bytes.push_back(static_cast<unsigned char>(parents->size()));
        bytes.insert(bytes.end(), parents->begin(), parents->end());
    }
    return bytes;
}
}  // namespace MapWriter
