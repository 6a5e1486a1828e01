#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Codes/CIso.h"
#include "MapReader/Source/MapReader/Map/GraphHeader.h"

#include <memory>

namespace Library
{
class CFile;
}  // namespace Library

namespace MapReader
{
using GraphHeaderPtr = std::shared_ptr<MEMORYGRAPHHEADER>;

// Reads the graph header of the map iso from its level-0 graph file: the pre-header, then the header it announces.
// Null, a map without a usable graph, when there is no file, the file is shorter than the header it announces,
// carries another chunk id ("HPRG" is logged as a graph of another version) or a header too short for its level
// table. A read that fails gives Library::CFile::read_error. Continuations run where the reads complete.
Library::CFuture<GraphHeaderPtr> LoadGraphHeader(std::shared_ptr<Library::CFile> levelZeroFile,
                                                 const Library::CIso& iso);
}  // namespace MapReader
