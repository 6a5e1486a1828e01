#pragma once

// The application's search records in the engine's form. The public payload travels inside a CExtendedPayload,
// made for every record (with or without a payload), and comes back out of the engine's results.
//
//   const Search::CFavoritesData record = Morva::TypeLinkerTempl<Morva::Search::FavoritesData,
//   Search::CFavoritesData>()(home);

#include "Core/Private/TypeLinker.h"
#include "Core/Search/SearchData.h"

#include "Search/Source/Search/Geocoder/ClientData/ClientData.h"

#include <memory>

namespace Morva::Search
{
class CExtendedPayload final : public ::Search::CPayload
{
public:
    explicit CExtendedPayload(std::shared_ptr<Payload> payload) : m_payload(std::move(payload)) {}

    const std::shared_ptr<Payload>& GetPayload() const { return m_payload; }

private:
    const std::shared_ptr<Payload> m_payload;
};

// The public payload of an engine record's or result's payload; null for none.
std::shared_ptr<Payload> PublicPayload(const std::shared_ptr<::Search::CPayload>& payload);
}  // namespace Morva::Search

namespace Morva
{
template <> struct TypeLinkerTempl<Search::HistoryData, ::Search::CHistoryData>
{
    ::Search::CHistoryData operator()(const Search::HistoryData& record) const;
};

template <> struct TypeLinkerTempl<Search::FavoritesData, ::Search::CFavoritesData>
{
    ::Search::CFavoritesData operator()(const Search::FavoritesData& record) const;
};

template <> struct TypeLinkerTempl<Search::CustomPoiData, ::Search::CCustomPoiData>
{
    ::Search::CCustomPoiData operator()(const Search::CustomPoiData& record) const;
};

// The engine position stays invalid.
template <> struct TypeLinkerTempl<Search::ContactData, ::Search::CContactData>
{
    ::Search::CContactData operator()(const Search::ContactData& record) const;
};
}  // namespace Morva
