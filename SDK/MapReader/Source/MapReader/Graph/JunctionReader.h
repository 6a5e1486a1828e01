#pragma once

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/Graph/AdjacentBuffer.h"
#include "MapReader/Source/MapReader/Graph/AdjacentBufferStart.h"
#include "MapReader/Source/MapReader/MapReaderFwd.h"

#include <memory>

namespace MapReader
{
class CMMFMap;
class GraphReaderContextImpl;
class IGraphElementSource;

// Reads the junction of key from map alone: its adjacency record in the graph file of the key's level, then each
// road's element through elements. Continuations run where the reads complete, so nothing blocks a thread.
//
// - a buffer without roads for a key without a positive offset, without reading;
// - null (no such junction) for a map without a usable or enabled graph, a level without a graph file, a map
//   without its road files, or a record that is cut short or lies about its entries;
// - a failed future with Library::CFile::read_error when the record cannot be read or its offset lies at or past
//   the end of the file, and with the element's failure when an element read fails.
// Roads whose record gives no valid element are left out, and so are walkways of OpenStreetMap-based maps on
// level 0 when the key excludes them.
//
// With a set-up context the buffer and the elements are made in its pools and the record is read into its read
// buffer, which goes back to it after a successful read; the context must outlive the result and its buffer, and
// serves this one read until the result completes.
Library::CFuture<AdjacentBufferPtr> ReadJunction(const CAdjacentBufferStart& key, std::shared_ptr<const CMMFMap> map,
                                                 std::shared_ptr<IGraphElementSource> elements,
                                                 GraphReaderContextImpl* context = nullptr);
}  // namespace MapReader
