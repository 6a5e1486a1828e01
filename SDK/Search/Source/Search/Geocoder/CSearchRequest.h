#pragma once

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"
#include "Root/Source/String/CString.h"

#include <bitset>
#include <cstdint>

namespace Search
{
// One search request: the text as typed and what limits its results.
//
//   Search::CSearchRequest request("Boulevard des Moul");
//   request.SetPosition({742500, 4374200});
//   request.SetMaxResults(20);
class CSearchRequest
{
public:
    // One bit per index type (SearchData::Type).
    using TypeSet = std::bitset<9>;

    explicit CSearchRequest(Root::CString input) : m_input(std::move(input)) {}

    const Root::CString& GetInput() const { return m_input; }
    // The reference position of distances; invalid by default.
    const Library::LONGPOSITION& GetPosition() const { return m_position; }
    // Results must lie inside it; the default (an invalid rectangle) means no boundary.
    const Library::LONGRECT& GetBoundary() const { return m_boundary; }
    uint32_t GetMaxResults() const { return m_nMaxResults; }
    // Every type by default.
    const TypeSet& GetAllowedTypes() const { return m_allowedTypes; }

    void SetPosition(const Library::LONGPOSITION& position) { m_position = position; }
    void SetBoundary(const Library::LONGRECT& boundary) { m_boundary = boundary; }
    void SetMaxResults(uint32_t maxResults) { m_nMaxResults = maxResults; }
    void SetAllowedTypes(const TypeSet& types) { m_allowedTypes = types; }

private:
    Root::CString m_input;
    Library::LONGPOSITION m_position;
    Library::LONGRECT m_boundary;
    uint32_t m_nMaxResults = 10;
    TypeSet m_allowedTypes = TypeSet().set();
};
}  // namespace Search
