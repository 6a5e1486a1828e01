#pragma once

// The readers that the autocomplete and detail replies of the online search service share: the result kinds by
// their key texts, the per-kind texts, the position entries and the word lists. Each reads a member of a reply's
// JSON tree without creating anything in it; what is absent or of another shape reads as absent.
//
//   Search::SearchData::Type kind;
//   if (Online::parseType(result, kind))
//       names[kind] = ...;

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/SearchDataTypes.h"

#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongPosition.h"
#include "Root/Source/Json/JSONObject.h"
#include "Root/Source/String/CString.h"

#include <array>
#include <vector>

namespace Online
{
// One text per result kind, in the order of Search::SearchData::Type.
using KindTexts = std::array<Root::CString, Search::SearchData::kTypeCount>;

// The key texts of the nine kinds in index order: "country", "postal_code", ... "poi".
const KindTexts& typeKeys();

// True, with kind set, when the object's "type" is one of the nine key texts; else false and kind unchanged.
bool parseType(const Root::JSONObject& object, Search::SearchData::Type& kind);
// Writes out[i] from the member of the kind's key text in the object under key, for each kind it holds; true when
// key is present and at least one written text is not empty.
bool parseTypeStringArray(const char* key, const Root::JSONObject& object, KindTexts& out);
// The position of an entry with "lat" and "lon" in degrees, each × 100000 truncated toward zero; an absent key
// reads as 0. A degree that is no finite number or lies outside the 32-bit range gives the invalid position.
Library::LONGPOSITION parsePositionEntry(const Root::JSONObject* entry);
// Degrees × 100000, truncated toward zero, into value; false for a text that is no number in the 32-bit range.
bool ReadScaledDegrees(const Root::JSONObject* node, const char* key, int32_t& value);
// Appends the text of every element of an array, in order; a node that is no array adds nothing.
void parseWords(const Root::JSONObject* array, std::vector<Root::CString>& out);
// The country code of "iso" when present and valid; the empty code otherwise.
Library::CIso ReadIso(const Root::JSONObject& object);
}  // namespace Online
