/*
 * Turns an engine result detail into the public detail of the same kind. convertDetail picks the
 * target by the engine's type tag, and the helpers build it: each fills the position and extent
 * through AssignGeo, and those for addresses, POIs and POI lists then add their own fields. The
 * output holds no reference to the engine object's lists, as each listed POI is converted into a
 * new object.
 */
#include "Core/Search/Internal/SearchConversion.h"

#include "Core/Position/GeoCoordinatesFactory.h"
#include "Core/Private/CountryCodes/IsoConversion.h"

namespace Morva::Search
{
namespace
{
Position::GeoCoordinates Degrees(const Library::LONGPOSITION& position)
{
    return TypeLinkerTempl<Library::LONGPOSITION, Position::GeoCoordinates>()(position);
}

// The position and the extent: a rectangle out of order (across the 180th meridian, or the unset 1, -1, -1, 1)
// gives no box.
void AssignGeo(SearchResultDetail& out, const ::Search::CMapSearchResultDetail& engine)
{
    out.coordinate = Degrees(engine.getPosition());
    const Library::LONGRECT& rect = engine.getRectangle();
    // Equal edges pass, so a single point still gets a box; otherwise the box keeps its default
    // while the coordinate above is set all the same.
    if (rect.lLeft <= rect.lRight && rect.lBottom <= rect.lTop)
        out.boundingBox = TypeLinkerTempl<Library::LONGRECT, Position::GeoBoundingBox>()(rect);
}

// For the kinds that carry nothing beyond position and extent; the tag alone decides which public
// class is made.
template <class Public> std::shared_ptr<SearchResultDetail> GeoOnly(const ::Search::CMapSearchResultDetail& engine)
{
    auto out = std::make_shared<Public>();
    AssignGeo(*out, engine);
    return out;
}

// The entry of an offline address is stored as an offset from its position; an online one comes as the service's
// offset.
std::shared_ptr<SearchResultDetail> AddressPoint(const ::Search::CDetailAddressPoint& engine)
{
    auto out = std::make_shared<DetailAddressPoint>();
    AssignGeo(*out, engine);
    out->isExactMatch = engine.m_nMatchOrder == 0;
    // With no house number of its own, the point shows the name that was matched.
    out->houseNumber = (engine.m_houseNumber.IsEmpty() ? engine.m_matchedName : engine.m_houseNumber).GetBuffer();
    // Either source is used as an offset: the stored entry wins when valid, else the pair of
    // offsets is taken.
    const Library::LONGPOSITION offset = engine.m_entryPosition.IsValid()
                                             ? engine.m_entryPosition
                                             : Library::LONGPOSITION(engine.m_entryOffset[0], engine.m_entryOffset[1]);
    // An offset means nothing without a valid base, so the entry coordinate then keeps its
    // default.
    if (engine.getPosition().IsValid())
        out->entryCoordinate = Degrees(engine.getPosition() + offset);
    return out;
}

// Serves both a POI that is itself the result and each entry of a category or group list.
std::shared_ptr<DetailPoi> Poi(const ::Search::CDetailPoi& engine)
{
    auto out = std::make_shared<DetailPoi>();
    AssignGeo(*out, engine);
    out->category = TypeLinkerTempl<MapReader::EPoiType, Places::EPoiCategory>()(
        static_cast<MapReader::EPoiType>(engine.m_nCategory));
    out->group = Places::PublicGroupOf(static_cast<MapReader::EPoiGroup>(engine.m_nGroup));
    // The engine holds the entry point itself, not an offset.
    out->entryCoordinate = Degrees(engine.m_entryPoint);
    out->name = engine.m_name.GetBuffer();
    out->brandName = engine.m_brandName.GetBuffer();
    out->locationInfo = TypeLinkerTempl<MapReader::CPoiDetail, Places::LocationInfo>()(engine.m_details);
    // Without a code the field keeps its default and the converter is not called.
    if (!engine.m_iso.IsEmpty())
        out->countryIso = TypeLinkerTempl<Library::CIso, std::string>()(engine.m_iso);
    return out;
}

template <class Public, class Engine> std::shared_ptr<SearchResultDetail> PoiList(const Engine& engine)
{
    auto out = std::make_shared<Public>();
    AssignGeo(*out, engine);
    out->pois.reserve(engine.m_pois.size());
    // Null entries are skipped, so the public list keeps the engine's order but may be shorter.
    for (const std::shared_ptr<::Search::CDetailPoi>& poi : engine.m_pois)
        if (poi)
            out->pois.push_back(Poi(*poi));
    return out;
}
}  // namespace

std::shared_ptr<SearchResultDetail> convertDetail(const std::shared_ptr<::Search::CMapSearchResultDetail>& detail)
{
    if (!detail)
        return nullptr;
    using Type = ::Search::SearchData::Type;
    // The downcasts below are unchecked and rely on the tag matching the object's real class; a
    // new case must keep that pairing.
    switch (detail->getType())
    {
    case Type::Country:
        return GeoOnly<DetailCountry>(*detail);
    case Type::Postal:
        return GeoOnly<DetailPostal>(*detail);
    case Type::City:
        return GeoOnly<DetailCity>(*detail);
    case Type::Street:
        return GeoOnly<DetailStreet>(*detail);
    case Type::AddressPoint:
        return AddressPoint(static_cast<const ::Search::CDetailAddressPoint&>(*detail));
    case Type::PostalAddress:
        return GeoOnly<DetailPostalAddress>(*detail);
    case Type::PoiCategoryGroup:
        return PoiList<DetailPoiCategoryGroup>(static_cast<const ::Search::CDetailPoiCategoryGroup&>(*detail));
    case Type::PoiCategory:
        return PoiList<DetailPoiCategory>(static_cast<const ::Search::CDetailPoiCategory&>(*detail));
    case Type::Poi:
        return Poi(static_cast<const ::Search::CDetailPoi&>(*detail));
    }
    // Reached for a tag that no case handles, which gives the same null as having no detail.
    return nullptr;
}
}  // namespace Morva::Search
