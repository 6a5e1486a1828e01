#pragma once

#include "Search/Source/Search/ReverseGeocoder/IReverseSearchResult.h"

#include <array>

namespace Search
{
// The seven texts of a road's place, filled while the description is read and read-only once delivered.
class CReverseSearchDetail final : public IReverseSearchDetail
{
public:
    static constexpr size_t kTypes = 7;

    Root::CString GetName(ReverseSearchResultType type) const override;
    Root::CString GetMainText() const override;
    Root::CString GetLocationText() const override;

    void SetName(ReverseSearchResultType type, Root::CString text) { m_arrNames.at(type) = std::move(text); }
    bool HasName(ReverseSearchResultType type) const { return !m_arrNames.at(type).IsEmpty(); }

private:
    // "Street L/R, City" with "-" for a missing side; no numbers part when both are missing.
    std::string ComposeText() const;

    std::array<Root::CString, kTypes> m_arrNames;
};
}  // namespace Search
