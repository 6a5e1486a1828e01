#pragma once

// Result ids between the engine and the public interface, both ways: a detail request hands the application's id
// back to the engine. A null id gives a null id. The engine's map code travels as the offline id's mapIso and, as
// its ISO 3166 code, as countryIso; an offline id without countryIso names no particular map.
//
//   const std::shared_ptr<Morva::Search::SearchResultId> id =
//       Morva::TypeLinkerTempl<std::shared_ptr<Search::CSearchResultId>,
//       std::shared_ptr<Morva::Search::SearchResultId>>()(
//           engineResult.m_id);

#include "Core/Private/TypeLinker.h"
#include "Core/Search/SearchResultId.h"

#include "Search/Source/Search/Geocoder/CSearchResult.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/SearchDataTypes.h"

#include <memory>

namespace Morva
{
template <> struct TypeLinkerTempl<std::shared_ptr<::Search::CSearchResultId>, std::shared_ptr<Search::SearchResultId>>
{
    std::shared_ptr<Search::SearchResultId> operator()(const std::shared_ptr<::Search::CSearchResultId>& id) const;
};

// Throws std::invalid_argument when an online id's countryIso is no ISO 3166 code, or an offline id with a
// countryIso has a mapIso that is no map code.
template <> struct TypeLinkerTempl<std::shared_ptr<Search::SearchResultId>, std::shared_ptr<::Search::CSearchResultId>>
{
    std::shared_ptr<::Search::CSearchResultId> operator()(const std::shared_ptr<Search::SearchResultId>& id) const;
};

template <>
struct TypeLinkerTempl<std::shared_ptr<::Search::COfflineSearchResultId>,
                       std::shared_ptr<Search::OfflineSearchResultId>>
{
    std::shared_ptr<Search::OfflineSearchResultId>
    operator()(const std::shared_ptr<::Search::COfflineSearchResultId>& id) const;
};

template <>
struct TypeLinkerTempl<std::shared_ptr<Search::OfflineSearchResultId>,
                       std::shared_ptr<::Search::COfflineSearchResultId>>
{
    std::shared_ptr<::Search::COfflineSearchResultId>
    operator()(const std::shared_ptr<Search::OfflineSearchResultId>& id) const;
};

template <>
struct TypeLinkerTempl<std::shared_ptr<::Search::COnlineSearchResultId>, std::shared_ptr<Search::OnlineSearchResultId>>
{
    std::shared_ptr<Search::OnlineSearchResultId>
    operator()(const std::shared_ptr<::Search::COnlineSearchResultId>& id) const;
};

template <>
struct TypeLinkerTempl<std::shared_ptr<Search::OnlineSearchResultId>, std::shared_ptr<::Search::COnlineSearchResultId>>
{
    std::shared_ptr<::Search::COnlineSearchResultId>
    operator()(const std::shared_ptr<Search::OnlineSearchResultId>& id) const;
};

// Both copy the number unchanged.
template <> struct TypeLinkerTempl<Search::MapSearchResultType, ::Search::SearchData::Type>
{
    ::Search::SearchData::Type operator()(const Search::MapSearchResultType& type) const
    {
        return static_cast<::Search::SearchData::Type>(type);
    }
};

template <> struct TypeLinkerTempl<::Search::SearchData::Type, Search::MapSearchResultType>
{
    Search::MapSearchResultType operator()(const ::Search::SearchData::Type& type) const
    {
        return static_cast<Search::MapSearchResultType>(type);
    }
};
}  // namespace Morva
