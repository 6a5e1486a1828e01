#pragma once

#include "MapReader/Source/MapReader/Graph/GraphElementSource.h"

namespace MapReader
{
// The elements of graph level 0: the road records of the map's ".l2g" file, decoded by the road reader, with
// their ends at the junction nodes of the ".g0" file. Nothing blocks: the record is read asynchronously, the nodes
// on the thread that completes it, a logistic road's side data through the asynchronous side-data reader.
// No element for an offset of 0 or all ones, one at or past the end of the file, or a map without its road or
// graph file; a failed or short read, a record cut short by the file's end and an unreadable node fail with
// Library::CFile::read_error. Asking for another level fails with std::logic_error.
class CLevel0ElementSource : public IGraphElementSource
{
public:
    Library::CFuture<GraphElementInfoPtr> GetElement(const std::shared_ptr<const CMMFMap>& map, uint8_t level,
                                                     uint32_t offset, bool reversed, bool extraByte,
                                                     CNodePool* infoPool) override;
    // Without a future for a road record of a local file, unless it is a logistic road, whose side data is read
    // through one.
    std::optional<GraphElementInfoPtr> GetElementAtOnce(const std::shared_ptr<const CMMFMap>& map, uint8_t level,
                                                        uint32_t offset, bool reversed, bool extraByte,
                                                        CNodePool* infoPool) override;
};
}  // namespace MapReader
