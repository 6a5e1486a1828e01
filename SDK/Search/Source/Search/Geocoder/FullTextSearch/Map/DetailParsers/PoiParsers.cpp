/*
 * Turns a matched POI entry into its detail. For a map's own POIs this is a chain of futures: the
 * entry's offset becomes a map reader id, the id a POI, and DetailOf fills the detail once the
 * POI's texts and attributes have arrived. A travel entry needs no reader, so its detail is copied
 * from the entry and answered at once.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/PoiParsers.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CFullTextSearch.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/Internal/DetailAnswers.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/MapSearchResultDetail.h"

#include "Library/Source/Async/WhenAll.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/Poi/IPoi.h"

#include <tuple>

namespace Search
{
namespace
{
// The reader may answer with a null name; it becomes an empty string here, so DetailOf can assign
// the result unchecked.
Root::CString TextOf(Library::CFuture<MapReader::IName::Ptr>& name)
{
    const MapReader::IName::Ptr read = name.GetValue();
    return read ? read->ToString() : Root::CString();
}
}  // namespace

Library::CFuture<std::shared_ptr<CDetailPoi>> CDetailParserPoi::DetailOf(const MapReader::IPoi::Ptr& poi)
{
    if (!poi)
        return Library::MakeReadyFuture(std::shared_ptr<CDetailPoi>());
    auto detail = std::make_shared<CDetailPoi>();
    detail->m_nCategory = static_cast<uint16_t>(poi->GetCategory());
    detail->m_nGroup = static_cast<uint32_t>(poi->GetGroup());
    detail->setPosition(poi->GetPosition());
    detail->m_entryPoint = poi->GetEntryPoint();
    detail->m_iso = poi->GetMapIso();
    // The two texts are joined first and the attributes around them, so the continuation must
    // unpack in the same nesting, outer pair before inner pair. It holds detail by shared pointer,
    // which keeps the half-filled object alive until the last answer is in.
    auto texts = Library::WhenAll(poi->GetName(), poi->GetBrandName());
    return Library::WhenAll(texts, poi->GetDetail())
        .Then(
            [detail](auto all)
            {
                auto [texts, attributes] = all.GetValue();
                auto [name, brand] = texts.GetValue();
                detail->m_name = TextOf(name);
                detail->m_brandName = TextOf(brand);
                detail->m_details = attributes.GetValue();
                return detail;
            },
            Library::InlineExecutor());
}

Library::CFuture<std::shared_ptr<CDetailPoi>> CDetailParserPoi::parse(const CFullTextSearch& fts, uint32_t offset)
{
    // The chain carries only this raw pointer and does not hold fts, so the caller has to keep the
    // reader alive until the future is done.
    MapReader::ISDKMapReader* reader = &fts.mapData().Reader();
    return reader->MakePoiId(fts.pack().GetIso(), offset)
        .Then([reader](Library::CFuture<MapReader::CObjectId> id) { return reader->GetPoi(id.GetValue()); },
              Library::InlineExecutor())
        .Then([](Library::CFuture<MapReader::IPoi::Ptr> poi) { return DetailOf(poi.GetValue()); },
              Library::InlineExecutor());
}

Library::CFuture<CGeocoderDetailResult> CDetailParserPoi::parse(const std::shared_ptr<CFullTextSearch>& fts,
                                                                std::shared_ptr<CTrieSearchData> entry,
                                                                const CDetailRequest&) const
{
    // The lambda does not use fts; capturing it keeps the search object alive while the static
    // parse still works with the reader taken from it.
    return parse(*fts, entry->getOriginalDataOffset())
        .Then([fts](Library::CFuture<std::shared_ptr<CDetailPoi>> poi) { return DetailAnswers::Found(poi.GetValue()); },
              Library::InlineExecutor());
}

std::shared_ptr<CDetailPoi> CDetailParserTravelPoi::parse(const CTrieSearchData& entry)
{
    auto detail = std::make_shared<CDetailPoi>();
    detail->setPosition(entry.getPosition());
    // An entry of any other type leaves the travel id at its default and still yields a detail
    // with a position.
    if (const auto* travel = dynamic_cast<const CSearchPoiImpl<SearchPoiData_v5travel>*>(&entry))
        detail->m_nTravelId = travel->data().travelId;
    return detail;
}

Library::CFuture<CGeocoderDetailResult> CDetailParserTravelPoi::parse(const std::shared_ptr<CFullTextSearch>&,
                                                                      std::shared_ptr<CTrieSearchData> entry,
                                                                      const CDetailRequest&) const
{
    return DetailAnswers::Ready(Success, parse(*entry));
}
}  // namespace Search
