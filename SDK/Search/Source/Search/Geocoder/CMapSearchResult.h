#pragma once

#include "Search/Source/Search/Geocoder/CSearchResult.h"

#include "Library/Source/Geo/LongRect.h"
#include "Root/Source/String/CString.h"

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Search
{
// A result of a map's index (or of the online search): no title of its own, but a label per index type, from the
// country to the POI, each with the language of its text and where the request's words lie in it. The caller
// composes what it shows: "Rue Grimaldi 12, 98000 Monaco".
class CMapSearchResult final : public CSearchResult
{
public:
    static constexpr size_t kLabels = 9;
    using Highlights = std::vector<std::pair<int, int>>;  // (start, length) in code points

    EKind GetType() const override { return Map; }

    std::shared_ptr<CSearchResultId> m_id;
    std::array<Root::CString, kLabels> m_names;
    std::array<Highlights, kLabels> m_highlights;
    std::array<Root::CString, kLabels> m_nameLanguages;
    uint32_t m_poiCategoryId = 0;
    uint32_t m_poiGroupId = 0;
    // A house number the map does not hold: the address was placed by the nearest one.
    bool m_bApproximateAddress = false;
    Library::LONGRECT m_rectangle;
    std::unordered_map<Root::CString, Root::CString> m_attributes;
    uint32_t m_nPriority = 0;
    uint32_t m_nLanguageClass = 0;
    float m_chainCost = 0.0f;
    uint32_t m_nTokenNumber = 0;
};
}  // namespace Search
