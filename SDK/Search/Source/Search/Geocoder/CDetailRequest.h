#pragma once

#include "Search/Source/Search/Geocoder/CSearchResult.h"

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <memory>

namespace Search
{
// A request for the detail of one map result, by its id. Lists (the POIs of a category) are paged by the first
// index and the count.
//
//   Search::CDetailRequest request(result->m_id, position);
//   geocoder.GetDetail(request).Then(..., Library::InlineExecutor());
class CDetailRequest
{
public:
    explicit CDetailRequest(std::shared_ptr<CSearchResultId> id,
                            const Library::LONGPOSITION& position = Library::LONGPOSITION::Invalid)
        : m_id(std::move(id)), m_position(position)
    {
    }
    virtual ~CDetailRequest() = default;

    const std::shared_ptr<CSearchResultId>& GetResultId() const { return m_id; }
    const Root::CString& GetLanguageTag() const { return m_languageTag; }
    // The caller's name of the request, which the online service receives after the device's identifier.
    const Root::CString& GetId() const { return m_idText; }
    const Library::LONGPOSITION& GetPosition() const { return m_position; }
    // Counts as set when it is a valid rectangle.
    const Library::LONGRECT& GetBoundary() const { return m_boundary; }
    int32_t GetFirstIndex() const { return m_nFirstIndex; }
    int32_t GetMaxResults() const { return m_nMaxResults; }
    // An online id; or, with the online flag set, the id of a POI category or group, which the online service
    // lists better.
    bool IsOnline() const;

    void SetLanguageTag(Root::CString tag) { m_languageTag = std::move(tag); }
    void SetId(Root::CString id) { m_idText = std::move(id); }
    void SetBoundary(const Library::LONGRECT& boundary) { m_boundary = boundary; }
    void SetPage(int32_t firstIndex, int32_t maxResults)
    {
        m_nFirstIndex = firstIndex;
        m_nMaxResults = maxResults;
    }
    void SetOnline(bool online) { m_bOnline = online; }

private:
    std::shared_ptr<CSearchResultId> m_id;
    Root::CString m_languageTag;
    Root::CString m_idText;
    Library::LONGPOSITION m_position;
    Library::LONGRECT m_boundary;
    int32_t m_nFirstIndex = 0;
    int32_t m_nMaxResults = 10;
    bool m_bOnline = false;
};
}  // namespace Search
