/*
 * Builds the details of postal codes and postal addresses. For a code, the entry leads to a
 * counted list of city indexes in the pack; each city is fetched through the data cache and adds
 * its rectangle and name to one shared detail. The code's position is settled last, because its
 * fallback needs the finished joint rectangle. An address needs no lookup and is answered at once
 * from its entry.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/PostalParsers.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CFullTextSearch.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CMultilangNameCache.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/CityCountryParsers.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/Internal/DetailAnswers.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/MapSearchResultDetail.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/EntryOfType.h"

#include "Library/Source/Async/Async.h"

namespace Search
{
bool ReadPostalCities(const CFullTextSearch& fts, uint32_t offset, std::vector<uint32_t>& cities)
{
    auto reader = fts.pack().getReader();
    // Reading goes into a local list, so cities keeps its former content whenever the function
    // returns false.
    std::vector<uint32_t> read;
    if (!reader || !reader->seek(ESearchPackSection::PostalCities, offset) || !reader->readCountedList(read) ||
        read.empty())
        return false;
    cities = std::move(read);
    return true;
}

Library::CFuture<std::shared_ptr<CDetailPostal>> CDetailParserPostal::parse(const std::shared_ptr<CFullTextSearch>& fts,
                                                                            std::shared_ptr<CTrieSearchData> entry)
{
    // The lambda owns both fts and entry; the raw postal pointer inside it is valid only because
    // entry is held for the whole run.
    return Library::Async("PostalDetail", Library::InlineExecutor(),
                          [fts, entry]
                          {
                              auto detail = std::make_shared<CDetailPostal>();
                              const auto* postal = dynamic_cast<const CSearchPostal*>(entry.get());
                              std::vector<uint32_t> cities;
                              // An entry that is not a postal code, or one without a readable city
                              // list, gives a blank detail and not a null pointer, so the result
                              // below still carries Success.
                              if (postal == nullptr || !ReadPostalCities(*fts, postal->getCitiesOffset(), cities))
                                  return detail;
                              // Stays Invalid if none of the listed cities can be resolved.
                              Library::LONGRECT area = Library::LONGRECT::Invalid;
                              for (const uint32_t index : cities)
                              {
                                  const std::shared_ptr<CTrieSearchData> read =
                                      fts->dataCache().getSearchType(SearchData::City, index);
                                  const CSearchCity* city = EntryOfType<CSearchCity>(read.get());
                                  // An index that yields no city is skipped without a placeholder,
                                  // so the names keep the list's order but a name's place need not
                                  // match its index's place: from indexes 5, 9, 12 with 9
                                  // unresolved, the names are those of 5 and 12.
                                  if (city == nullptr)
                                      continue;
                                  area.Grow(CDetailParserCity::parse(*fts, *city)->getRectangle());
                                  detail->m_cityNames.push_back(city->getName(fts->nameCache(), 0));
                              }
                              detail->setRectangle(area);
                              // The code's own position wins. Without one, a list of two or more
                              // cities gives the middle of the joint rectangle, while a list of
                              // one sets no position here.
                              if (postal->getPosition() != Library::LONGPOSITION::Invalid)
                                  detail->setPosition(postal->getPosition());
                              else if (cities.size() >= 2)
                                  detail->setPosition(RectangleCentre(area));
                              return detail;
                          });
}

Library::CFuture<CGeocoderDetailResult> CDetailParserPostal::parse(const std::shared_ptr<CFullTextSearch>& fts,
                                                                   std::shared_ptr<CTrieSearchData> entry,
                                                                   const CDetailRequest&) const
{
    return parse(fts, std::move(entry))
        .Then(
            [](Library::CFuture<std::shared_ptr<CDetailPostal>> postal) {
                return CGeocoderDetailResult{Success, postal.GetValue()};
            },
            Library::InlineExecutor());
}

Library::CFuture<CGeocoderDetailResult> CDetailParserPostalAddress::parse(const std::shared_ptr<CFullTextSearch>&,
                                                                          std::shared_ptr<CTrieSearchData> entry,
                                                                          const CDetailRequest&) const
{
    auto detail = std::make_shared<CDetailPostalAddress>();
    detail->setPosition(entry->getPosition());
    return DetailAnswers::Ready(Success, std::move(detail));
}
}  // namespace Search
