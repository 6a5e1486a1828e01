#pragma once

#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongPosition.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Search
{
class CMapSearchResultDetail;

// How a search or a detail request ended. The public search result state has the same values.
enum ESearchResultState : uint32_t
{
    Success = 0,
    // A detail request without a result id, or no detail for the request; an error answer of the online service.
    Error = 1,
    // The online service is needed but cannot be used; for a detail, no loaded map holds the result.
    NotAvailable = 2,
    Cancelled = 3,
    // Error answers of the online service, passed on unchanged.
    OnlineError4 = 4,
    OnlineError5 = 5,
};

// The base of every result of a text search, held by shared pointers. The higher the rank, the earlier the result.
class CSearchResult
{
public:
    // The kinds of result, each made by one geocoder.
    enum EKind : uint32_t
    {
        Map = 0,
        Coordinate = 1,
        History = 2,
        Favorite = 3,
        CustomPoi = 4,
        Contact = 5,
    };

    virtual ~CSearchResult() = default;
    virtual EKind GetType() const = 0;

    Library::LONGPOSITION m_position = Library::LONGPOSITION::Invalid;
    float m_rank = 0.0f;
    Root::CString m_title;
};

// Orders results as they are shown: the higher rank first.
struct CSearchResultRankComparator
{
    bool operator()(const std::shared_ptr<CSearchResult>& a, const std::shared_ptr<CSearchResult>& b) const
    {
        return a->m_rank > b->m_rank;
    }
};

// The identity of a map result, from which its detail is read later: its type (SearchData::Type), its country, the
// request words it matched, and those matched as house numbers that no name holds.
class CSearchResultId
{
public:
    virtual ~CSearchResultId() = default;
    virtual bool isOnline() const = 0;

    uint32_t m_type = 0;
    Library::CIso m_iso;
    std::vector<Root::CString> m_matchedWords;
    std::vector<Root::CString> m_unmatchedWords;
};

// A result of a map's own index: the entry (type and index) and its parent, in the map of the code; an empty code
// for the POI categories and groups, whose entries are the same in every map.
class COfflineSearchResultId final : public CSearchResultId
{
public:
    bool isOnline() const override { return false; }

    uint32_t m_parentType = 0;
    uint32_t m_entryIndex = 0xFFFFFFFF;
    uint32_t m_parentIndex = 0xFFFFFFFF;
};

// A result of the online search service, with the service's own id, from which its detail is asked for later.
class COnlineSearchResultId final : public CSearchResultId
{
public:
    bool isOnline() const override { return true; }

    Root::CString m_resultId;
};

// The answer of a text search: its results, best first.
struct CGeocoderSearchResult
{
    ESearchResultState m_state = Success;
    std::vector<std::shared_ptr<CSearchResult>> m_results;
};

// The answer of a detail request; no detail unless the state is Success.
struct CGeocoderDetailResult
{
    ESearchResultState m_state = Success;
    std::shared_ptr<CMapSearchResultDetail> m_detail;
};
}  // namespace Search
