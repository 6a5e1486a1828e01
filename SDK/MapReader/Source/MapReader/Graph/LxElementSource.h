#pragma once

#include "MapReader/Source/MapReader/Graph/GraphElementSource.h"

namespace MapReader
{
// The elements of graph levels 1 to 4, read from the element records of the level's graph file without blocking.
// Level-0 elements are roads of the ".l2g" file, which this source does not decode: asking for one fails with
// std::logic_error. A record offset at or past the end of the file, or a record cut short, fails with
// Library::CFile::read_error; a map without the level's graph file gives no element.
class CLxElementSource : public IGraphElementSource
{
public:
    Library::CFuture<GraphElementInfoPtr> GetElement(const std::shared_ptr<const CMMFMap>& map, uint8_t level,
                                                     uint32_t offset, bool reversed, bool extraByte,
                                                     CNodePool* infoPool) override;
};
}  // namespace MapReader
