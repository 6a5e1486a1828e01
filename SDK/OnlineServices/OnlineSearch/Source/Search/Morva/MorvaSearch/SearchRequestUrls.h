#pragma once

// The request URLs of the online search service: the endpoint of the settings, one query parameter, then the
// parameters of the request in a fixed order, the key last.
//
//   Online::GetSearchUrl(settings, deviceId, request);
//   // https://search.morvamaps.com/v0/api/autocomplete?query=a%2bb&lang=&id=I0042x&maxResults=5&key=...

#include "OnlineServices/OnlineSearch/Source/Search/Morva/MorvaSearch/COnlineSearchSettings.h"

#include "Search/Source/Search/Geocoder/CDetailRequest.h"
#include "Search/Source/Search/Geocoder/CSearchRequest.h"

#include "Root/Source/String/CString.h"

namespace Online
{
// Every byte but an ASCII letter or digit as "%" and two lower-case hexadecimal digits.
Root::CString urlEncode(const Root::CString& text);
// The input with each reserved ASCII character (space ! # $ & ' ( ) * + , / : ; = ? @ [ ]) replaced by "+",
// encoded: "a b" becomes "a%2bb".
Root::CString PrepareQuery(const Root::CString& input);

// deviceId is the platform's device identifier, which the "id" parameter starts with.
Root::CString GetSearchUrl(const COnlineSearchSettings& settings, const Root::CString& deviceId,
                           const Search::CSearchRequest& request);
// Of a request whose result id is online.
Root::CString GetDetailUrl(const COnlineSearchSettings& settings, const Root::CString& deviceId,
                           const Search::CDetailRequest& request);
// Of a request whose result id is an offline POI category or group.
Root::CString GetCategoryUrl(const COnlineSearchSettings& settings, const Root::CString& deviceId,
                             const Search::CDetailRequest& request);
Root::CString GetGroupUrl(const COnlineSearchSettings& settings, const Root::CString& deviceId,
                          const Search::CDetailRequest& request);
}  // namespace Online
