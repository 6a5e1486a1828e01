/*
 * Offers the typed text as a coordinate result. The whole input is converted to a position, and a
 * valid one becomes a single result.
 */
#include "Search/Source/Search/Geocoder/CoordinateGeocoder/CCoordinateGeocoder.h"

#include "Search/Source/Search/Geocoder/CFTSearchTask.h"
#include "Search/Source/Search/Geocoder/Coordinate/CCoordinate.h"

#include "Library/Source/Async/Async.h"

namespace Search
{
// The token list is not used, since a coordinate is judged on the whole input. The lambda holds
// the task by reference, so the task has to live until it has run.
Library::CFuture<CGeocoderSearchResult> CCoordinateGeocoder::Search(CFTSearchTask& task,
                                                                    const std::vector<Root::CString>&)
{
    // A parse of the typed text: read at once, on the search's task.
    return Library::Async("SearchCoordinate", Library::InlineExecutor(),
                          [&task]
                          {
                              CGeocoderSearchResult answer;
                              const Library::LONGPOSITION position = CCoordinate::Convert(task.GetRequest().GetInput());
                              // No coordinate is not an error: the answer simply has no results.
                              if (!position.IsValid())
                                  return answer;
                              auto result = std::make_shared<CCoordinateSearchResult>();
                              result->m_position = position;
                              // The title is made from the position and not from the input, so one
                              // point typed in different notations gets the same title.
                              result->m_title = CCoordinate::Convert(position);
                              answer.m_results.push_back(std::move(result));
                              return answer;
                          });
}
}  // namespace Search
