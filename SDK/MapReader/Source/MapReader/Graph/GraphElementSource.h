#pragma once

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/Graph/GraphElement.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace MapReader
{
class CMMFMap;
class CNodePool;

// A graph element as the element decoders hand it to the junction readers: the element with its two direction
// bytes (1: open) and the logistic value of its road.
struct GraphElementInfo
{
    CGraphElement element;
    uint8_t directionPos = 0;
    uint8_t directionNeg = 0;
    uint32_t adjacentLogisticOffset = 0;
};
using GraphElementInfoPtr = std::shared_ptr<GraphElementInfo>;

// Turns the offset of an element record into the element: on level 0 an offset in the map's ".l2g" file, above
// it an offset in the level's graph file. reversed: the element runs against its record. extraByte: level-4
// records of a map with logistics carry one more byte. infoPool: the pool of a reading context to make the
// result in, null for the heap. Null when the record gives no element; a failed read fails the future.
class IGraphElementSource
{
public:
    virtual ~IGraphElementSource() = default;

    virtual Library::CFuture<GraphElementInfoPtr> GetElement(const std::shared_ptr<const CMMFMap>& map, uint8_t level,
                                                             uint32_t offset, bool reversed, bool extraByte,
                                                             CNodePool* infoPool) = 0;
    // The same element made on the calling thread, without a future, where the source can do so without waiting
    // (a record of a local file): what GetElement's future would hold, its failure thrown; nothing where it
    // cannot, for GetElement to make.
    virtual std::optional<GraphElementInfoPtr> GetElementAtOnce(const std::shared_ptr<const CMMFMap>&, uint8_t,
                                                                uint32_t, bool, bool, CNodePool*)
    {
        return std::nullopt;
    }
};
}  // namespace MapReader
