/*
 * Turns country and city index entries into detail records and hands them back in futures that are
 * already complete. An entry that is not of the expected kind gives a failed future rather than an
 * empty record. For a city the work runs from the 64-bit packed boundary through the two
 * parseBoundary overloads to a rectangle, which also supplies the position when the entry has no
 * valid one.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/CityCountryParsers.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CFullTextSearch.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/Internal/DetailAnswers.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/MapSearchResultDetail.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/EntryOfType.h"

namespace Search
{
namespace
{
// The upper half as a signed number of 1000 units: 0x00650064 gives 101 * 1000 = 101000, and
// 0xFFFF0000 gives -1000. The cast to int16_t restores the sign that the unsigned shift drops.
int32_t High(int32_t word)
{
    return static_cast<int16_t>(static_cast<uint32_t>(word) >> 16) * 1000;
}

int32_t Low(int32_t word)
{
    return static_cast<int16_t>(static_cast<uint32_t>(word) & 0xFFFF) * 1000;
}
}  // namespace

Library::CFuture<CGeocoderDetailResult> CDetailParserCountry::parse(const std::shared_ptr<CFullTextSearch>&,
                                                                    std::shared_ptr<CTrieSearchData> entry,
                                                                    const CDetailRequest&) const
{
    // A null entry is refused here too, since dynamic_cast of a null pointer gives null.
    const auto* country = dynamic_cast<const CSearchCountry*>(entry.get());
    if (country == nullptr)
        return DetailAnswers::Refused("no country entry");
    auto detail = std::make_shared<CDetailCountry>();
    detail->setRectangle(country->getRectangle());
    detail->setPosition(country->getPosition());
    return DetailAnswers::Ready(Success, std::move(detail));
}

Library::LONGRECT CDetailParserCity::parseBoundary(const Library::LONGPOSITION& packed)
{
    Library::LONGRECT rect(High(packed.lX) - 1000, Low(packed.lY), Low(packed.lX), High(packed.lY) - 1000);
    // With halves 101 and 100 both edges come out as 100000, a rectangle of no width; it becomes
    // 99000 to 101000.
    if (rect.lLeft == rect.lRight)
    {
        rect.lLeft = High(packed.lX) - 2000;
        rect.lRight = Low(packed.lX) + 1000;
    }
    if (rect.lBottom == rect.lTop)
    {
        rect.lBottom = High(packed.lY) - 2000;
        rect.lTop = Low(packed.lY) + 1000;
    }
    return rect;
}

Library::LONGRECT CDetailParserCity::parseBoundary(const CSearchCity& city)
{
    // The low 32 bits are the word of the west and east edges, the high 32 bits that of south and
    // north.
    const uint64_t words = city.getBoundaryCoords();
    return parseBoundary(
        {static_cast<int32_t>(static_cast<uint32_t>(words)), static_cast<int32_t>(static_cast<uint32_t>(words >> 32))});
}

std::shared_ptr<CDetailCity> CDetailParserCity::parse(const CFullTextSearch& fts, const CSearchCity& city)
{
    auto detail = std::make_shared<CDetailCity>();
    detail->m_nPopulation = static_cast<uint8_t>(city.getPopulation());
    detail->m_bCapital = city.isCapital() ? 1 : 0;
    detail->m_bBuiltup = city.isBuiltup() ? 1 : 0;
    if (IsTravelData(fts.pack().GetVersion()))
    {
        // An entry of another class leaves m_nTravelId at 0xFFFFFFFF.
        if (const auto* travel = dynamic_cast<const CSearchCity_v7travel*>(&city))
            detail->m_nTravelId = travel->data().travelId;
    }
    const Library::LONGRECT rect = parseBoundary(city);
    detail->setRectangle(rect);
    const Library::LONGPOSITION position = city.getPosition();
    detail->setPosition(position.IsValid() ? position : RectangleCentre(rect));
    return detail;
}

Library::CFuture<CGeocoderDetailResult> CDetailParserCity::parse(const std::shared_ptr<CFullTextSearch>& fts,
                                                                 std::shared_ptr<CTrieSearchData> entry,
                                                                 const CDetailRequest&) const
{
    const CSearchCity* city = EntryOfType<CSearchCity>(entry.get());
    if (city == nullptr)
        return DetailAnswers::Refused("no city entry");
    return DetailAnswers::Ready(Success, parse(*fts, *city));
}
}  // namespace Search
