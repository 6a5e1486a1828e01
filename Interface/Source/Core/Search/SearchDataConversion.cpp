/*
 * Turns the application's four kinds of search record into the engine's and gets the public
 * payload back out of an engine payload. History, favorites and custom POIs go through
 * PlacedRecord; contacts, which have no position, are filled by hand.
 */
#include "Core/Search/SearchDataConversion.h"

#include "Core/Position/GeoCoordinatesFactory.h"

namespace Morva
{
namespace Search
{
// The dynamic_cast yields null both for a null pointer and for a payload of another class, so
// either gives a null public payload.
std::shared_ptr<Payload> PublicPayload(const std::shared_ptr<::Search::CPayload>& payload)
{
    const auto* extended = dynamic_cast<const CExtendedPayload*>(payload.get());
    return extended ? extended->GetPayload() : nullptr;
}
}  // namespace Search

namespace
{
template <class Public>::Search::CClientData PlacedRecord(const Public& record)
{
    ::Search::CClientData out;
    out.m_title = Root::CString(record.title);
    out.m_subtitle = Root::CString(record.subtitle);
    out.m_position = TypeLinkerTempl<Position::GeoCoordinates, Library::LONGPOSITION>()(record.position);
    // Wrapped even when the record's payload is null; PublicPayload then returns that null.
    out.m_payload = std::make_shared<Search::CExtendedPayload>(record.payload);
    return out;
}
}  // namespace

::Search::CHistoryData
TypeLinkerTempl<Search::HistoryData, ::Search::CHistoryData>::operator()(const Search::HistoryData& record) const
{
    ::Search::CHistoryData out;
    // Assigns only the common base part; the two history fields are set afterwards.
    static_cast<::Search::CClientData&>(out) = PlacedRecord(record);
    out.m_poiType = TypeLinkerTempl<Places::EPoiCategory, MapReader::EPoiType>()(record.poiCategory);
    out.m_timestamp = record.timestamp;
    return out;
}

::Search::CFavoritesData
TypeLinkerTempl<Search::FavoritesData, ::Search::CFavoritesData>::operator()(const Search::FavoritesData& record) const
{
    return PlacedRecord(record);
}

::Search::CCustomPoiData
TypeLinkerTempl<Search::CustomPoiData, ::Search::CCustomPoiData>::operator()(const Search::CustomPoiData& record) const
{
    return PlacedRecord(record);
}

::Search::CContactData
TypeLinkerTempl<Search::ContactData, ::Search::CContactData>::operator()(const Search::ContactData& record) const
{
    ::Search::CContactData out;
    out.m_title = Root::CString(record.title);
    // The address travels as the engine's subtitle, the field RecordResult reads into slot 1.
    out.m_subtitle = Root::CString(record.address);
    out.m_payload = std::make_shared<Search::CExtendedPayload>(record.payload);
    return out;
}
}  // namespace Morva
