#pragma once

#include "Search/Source/Search/Geocoder/CSearchResult.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Codes/CIso.h"
#include "Root/Source/String/CString.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

// A typed house number that a street the other words name does not hold: the street's nearest held houses by
// number, as approximate address results. "Hohensteinstraße 13" on a street of 11, 12, 14 and 15 gives 11 and 15.
namespace Search
{
class CFullTextSearch;

namespace StreetHouses
{
using Results = std::vector<std::shared_ptr<CSearchResult>>;
using SearchOf = std::function<std::shared_ptr<CFullTextSearch>(const Library::CIso&)>;

// The last word beginning with a digit, the typed house number; words.size() when there is none.
size_t HouseNumberAt(const std::vector<Root::CString>& words);
// The words without the one at.
std::vector<Root::CString> WithoutWord(const std::vector<Root::CString>& words, size_t at);
bool HasAddress(const Results& results);
// Whether an address of the results is reached with words that name a place of it other than its street (a city, a
// postal code), words its street's name lacks: "Rue du" and the quarter "Jardin Exotique" reach 11 of Rue du Gabian
// there. streetWords: the request's words but the house number.
bool AddressLeansOnPlaces(const Results& results, const std::vector<Root::CString>& streetWords);
// The results, their addresses on a street of another name than the best ranked street result of `streets` (the
// streets the words without the number name) marked approximate: that better named street lacks the number, and
// another street's house is no exact answer. The results unchanged when `streets` holds no street.
Results OnTheBestStreet(Results results, const Results& streets);
// For each street result of the map index, its nearest held houses to the typed number, as address results of
// that street, the nearer numbers first over all the streets, ranked below the best street; other results are left
// out. A street that stores no house
// is placed by its house-number ranges where they can place the number.
Library::CFuture<Results> NearestHeld(const Results& streets, const Root::CString& typed, const SearchOf& searchOf);
}  // namespace StreetHouses
}  // namespace Search
