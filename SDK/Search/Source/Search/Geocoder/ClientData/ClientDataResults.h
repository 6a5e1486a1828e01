#pragma once

#include "Search/Source/Search/Geocoder/ClientData/ClientData.h"
#include "Search/Source/Search/Geocoder/CSearchResult.h"

#include <utility>
#include <vector>

namespace Search
{
// A record of the application's that matched a search, with where the request's words lie in its texts:
// (start, length) in code points of the texts' index form.
template <CSearchResult::EKind Kind> class CClientDataSearchResult : public CSearchResult
{
public:
    using Highlights = std::vector<std::pair<int, int>>;

    EKind GetType() const override { return Kind; }

    Root::CString m_subtitle;
    Library::LONGPOSITION m_recordPosition = Library::LONGPOSITION::Invalid;
    std::shared_ptr<CPayload> m_payload;
    Highlights m_titleHighlights;
    Highlights m_subtitleHighlights;
};

using CContactSearchResult = CClientDataSearchResult<CSearchResult::Contact>;
using CFavoriteSearchResult = CClientDataSearchResult<CSearchResult::Favorite>;
using CCustomPoiSearchResult = CClientDataSearchResult<CSearchResult::CustomPoi>;

class CHistorySearchResult final : public CClientDataSearchResult<CSearchResult::History>
{
public:
    MapReader::EPoiType m_poiType{};
    uint64_t m_timestamp = 0;
};
}  // namespace Search
