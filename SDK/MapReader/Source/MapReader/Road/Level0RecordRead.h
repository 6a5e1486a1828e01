#pragma once

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/Road/RoadRecord.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Library
{
class CFile;
}  // namespace Library

namespace MapReader
{
class CMMFMap;
}  // namespace MapReader

namespace MapReader::RoadReader
{
// The files one level-0 record is read from: the map's ".l2g" road file and, for a map without united rectangles,
// its ".g0" graph file (null otherwise), whose nodes (CGraphNodesFile) a read looks up where the record points.
struct Level0RecordFiles
{
    std::shared_ptr<const CMMFMap> map;
    std::shared_ptr<Library::CFile> roads;
    std::shared_ptr<Library::CFile> graph;
};

// The level-0 record at offset (below the road file's length), read whole and decoded with the road class as
// stored: a first read covers the head and points of all but long roads; a record longer than the bytes read is
// read again, twice as long each time, up to the file's end. Nothing blocks: the reads are asynchronous, the
// nodes are read on the thread that completes them. Fails with Library::CFile::read_error naming the file and
// offset for a failed read, a record cut short by the file's end and an end node the graph file does not hold
// ("Could not read road geometry from graph: deu: no node at 96 of the level-0 graph file (.g0)"). The request
// holds the files.
Library::CFuture<RoadRecord> ReadWholeLevel0Record(const Level0RecordFiles& files, uint32_t offset);

// The same record decoded on the calling thread, without a future, when the road file reads at once (as a local
// file does) and the first read holds the record whole; nothing otherwise, for ReadWholeLevel0Record to read.
// Throws the failures that ReadWholeLevel0Record gives.
std::optional<RoadRecord> ReadLevel0RecordAtOnce(const Level0RecordFiles& files, uint32_t offset);
}  // namespace MapReader::RoadReader
