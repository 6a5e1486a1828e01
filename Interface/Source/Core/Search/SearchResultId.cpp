#include "Core/Search/SearchResultId.h"

namespace Morva::Search
{
bool SearchResultId::equals(const OfflineSearchResultId*) const
{
    return false;
}

bool SearchResultId::equals(const OnlineSearchResultId*) const
{
    return false;
}

bool SearchResultId::SameBase(const SearchResultId& other) const
{
    return countryIso == other.countryIso && type == other.type && matchedWords == other.matchedWords &&
           unmatchedWords == other.unmatchedWords;
}

// The other id chooses the overload of its own kind: an id of the other kind answers false.
bool OfflineSearchResultId::equals(const SearchResultId* other) const
{
    return other && other->equals(this);
}

bool OfflineSearchResultId::equals(const OfflineSearchResultId* other) const
{
    return other && SameBase(*other) && parentType == other->parentType && mapIso == other->mapIso &&
           offset == other->offset && parentOffset == other->parentOffset;
}

bool OnlineSearchResultId::equals(const SearchResultId* other) const
{
    return other && other->equals(this);
}

bool OnlineSearchResultId::equals(const OnlineSearchResultId* other) const
{
    return other && SameBase(*other) && onlineId == other->onlineId;
}
}  // namespace Morva::Search
