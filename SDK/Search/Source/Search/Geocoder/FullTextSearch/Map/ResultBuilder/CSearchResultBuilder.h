#pragma once

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/ResultBuilder/ResultNames.h"

#include "Search/Source/Search/Geocoder/CSearchResult.h"

#include "Library/Source/Async/CFutureFwd.h"
#include "Library/Source/Geo/LongPosition.h"
#include "Root/Source/String/CString.h"

#include <functional>
#include <memory>
#include <vector>

namespace Search
{
class CDetailRequest;
class CFullTextSearchResult;

// Where the builder's results get their details (the module's geocoder, so that an online provider could answer),
// and which maps are American (their closest city prefers built-up areas).
struct ResultSources
{
    std::function<Library::CFuture<CGeocoderDetailResult>(const CDetailRequest&)> m_detail;
    IsAmericanMap m_isAmerican;
};

// Turns the ranked full-text results of a search pass into map search results: an offline id, the labels of the
// entry and its ancestors, the position, the details that complete them (house numbers, the cities of postal
// codes, closest cities and postal addresses; asked for all at once, only where the entry lacks a position or
// names an address or postal code), the highlights of the request's words, a travel id and a rank recomputed
// from the exact distance. One result per input, in input order; a failed detail fails the whole list.
//
//   CSearchResultBuilder::build(request.GetPosition(), words, std::move(results), sources)
//       .Then([](auto built) { Show(built.GetValue()); }, Library::InlineExecutor());
class CSearchResultBuilder
{
public:
    static Library::CFuture<std::vector<std::shared_ptr<CSearchResult>>>
    build(const Library::LONGPOSITION& position, const std::vector<Root::CString>& words,
          std::vector<CFullTextSearchResult>&& results, const ResultSources& sources);
};
}  // namespace Search
