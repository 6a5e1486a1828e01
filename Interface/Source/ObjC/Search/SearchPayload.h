#pragma once

// What carries an application's object through the search: the payload of its custom search records, which comes
// back on the matching results (-[MVCustomSearchResult payload]) as the very object attached.
//
//   record.payload = std::make_shared<Morva::Search::SearchPayload>(contactCard);
//   if (const auto* carried = dynamic_cast<const Morva::Search::SearchPayload*>(result.payload.get()))
//       id card = carried->Object();

#import <Foundation/NSObject.h>

#include "Core/Search/SearchResult.h"

namespace Morva::Search
{
class SearchPayload final : public Payload
{
public:
    // Retains the object.
    explicit SearchPayload(id object);
    // Releases it at once, on whatever thread the last holder lets go (an engine worker has no autorelease pool).
    ~SearchPayload() override;
    SearchPayload(const SearchPayload&) = delete;
    SearchPayload& operator=(const SearchPayload&) = delete;

    id Object() const { return m_object; }

private:
    id m_object;
};
}  // namespace Morva::Search
