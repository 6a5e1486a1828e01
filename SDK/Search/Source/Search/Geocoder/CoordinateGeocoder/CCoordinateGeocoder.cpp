#include "Search/Source/Search/Geocoder/CoordinateGeocoder/CCoordinateGeocoder.h"

#include "Search/Source/Search/Geocoder/CFTSearchTask.h"
#include "Search/Source/Search/Geocoder/Coordinate/CCoordinate.h"
#include "Search/Source/Search/Geocoder/SearchWork.h"

#include "Library/Source/Async/Async.h"

namespace Search
{
Library::CFuture<CGeocoderSearchResult> CCoordinateGeocoder::Search(CFTSearchTask& task,
                                                                   const std::vector<Root::CString>&)
{
    // The work item holds the task whose text it reads. It is always a task of its own, which the search's later
    // steps then run on.
    return Library::Async("SearchCoordinate", SearchWork::Posted(),
                          [running = task.shared_from_this()]
                          {
                              CGeocoderSearchResult answer;
                              const Library::LONGPOSITION position =
                                  CCoordinate::Convert(running->GetRequest().GetInput());
                              if (!position.IsValid())
                                  return answer;
                              auto result = std::make_shared<CCoordinateSearchResult>();
                              result->m_position = position;
                              result->m_title = CCoordinate::Convert(position);
                              answer.m_results.push_back(std::move(result));
                              return answer;
                          });
}
}  // namespace Search
