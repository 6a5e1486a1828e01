#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/MapObjects/Name.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"
#include "MapReader/Source/MapReader/Poi/IPoi.h"
#include "MapReader/Source/PoiTypes.h"
#include "Root/Source/Containers/IEnumerator.h"

#include <memory>
#include <vector>

namespace MapReader
{
// A rectangle of POIs of one source. A tile keeps no POIs: each GetData reads them anew. The futures carry every
// failure; no call throws.
//
//   tile->GetData({MapReader::EPoiType::Unknown}).Then([tile](auto pois) { ... tile->GetNameData(pois) ... },
//   Library::InlineExecutor());
class IPoiTile
{
public:
    using Ptr = std::shared_ptr<IPoiTile>;

    virtual ~IPoiTile() = default;

    virtual const Library::LONGRECT& GetArea() const = 0;
    virtual const Library::CIso& GetIso() const = 0;
    virtual const CObjectId& GetId() const = 0;
    // The POIs of the categories asked for; a filter holding Unknown passes every category, an empty one none.
    virtual Library::CFuture<Root::Enumerator<IPoi::Ptr>> GetData(const std::vector<EPoiType>& categories) = 0;
    // One name per POI, in the order of the enumerator, which is reset and run to its end on the calling thread.
    virtual Library::CFuture<Root::Enumerator<IName::Ptr>> GetNameData(Root::Enumerator<IPoi::Ptr>& pois) = 0;
};
}  // namespace MapReader
