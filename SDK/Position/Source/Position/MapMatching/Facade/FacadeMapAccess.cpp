#include "Position/Source/Position/MapMatching/Facade/FacadeMapAccess.h"

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/Graph/IGraphElement.h"
#include "Search/Source/Search/Module/ISDKSearch.h"

namespace Position::MapMatching
{
FacadeMapAccess FacadeMapAccess::Shared()
{
    return {[](const Library::LONGPOSITION& position, const Search::ISDKReverseGeocoder::SelectionsQuery& query)
            { return Search::ISDKSearch::SharedInstance()->GetReverseGeocoder()->GetSelectionsAsync(position, query); },
            [](const MapReader::CAdjacentBufferStart& start)
            { return MapReader::ISDKMapReader::SharedInstance()->GetAdjacentElements(start); }};
}
}  // namespace Position::MapMatching
