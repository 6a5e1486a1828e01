#pragma once

#include "Core/Private/TypeLinker.h"

#include "Search/Source/Search/Geocoder/CSearchResult.h"

#include <cstdint>

namespace Morva::Search
{
// How a search or a detail request ended; numbered as the engine's states.
enum class SearchResultState : uint32_t
{
    Success = 0,
    // The engine failed, or the online service gave an error answer.
    Error = 1,
    // An online part could not run: no network, no online search provider, or the detail of an online result
    // asked for while online search is not possible.
    NetworkUnavailable = 2,
    // A newer search started before this one finished.
    Cancelled = 3,
    // The online service's answer was no valid JSON.
    InvalidResponse = 4,
    Timeout = 5,
};
}  // namespace Morva::Search

namespace Morva
{
// Both directions copy the number unchanged.
template <> struct TypeLinkerTempl<Search::SearchResultState, ::Search::ESearchResultState>
{
    ::Search::ESearchResultState operator()(const Search::SearchResultState& state) const
    {
        return static_cast<::Search::ESearchResultState>(state);
    }
};

template <> struct TypeLinkerTempl<::Search::ESearchResultState, Search::SearchResultState>
{
    Search::SearchResultState operator()(const ::Search::ESearchResultState& state) const
    {
        return static_cast<Search::SearchResultState>(state);
    }
};
}  // namespace Morva
