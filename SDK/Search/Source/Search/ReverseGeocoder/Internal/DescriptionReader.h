#pragma once

#include "Search/Source/Search/ReverseGeocoder/IReverseSearchResult.h"

#include <memory>

namespace Search
{
class CReverseSearchResult;

// Reads the place of a result's road: its names and map code, the house numbers of its address ranges at the
// snapped position, and for a side without one the number of the address point nearest to the queried
// position. Keeps the description in the result when it still exists; a failed read fails the future.
Library::CFuture<IReverseSearchDetail::Ptr> ReadDescription(const std::shared_ptr<CReverseSearchResult>& result);
}  // namespace Search
