#pragma once

#include "MapReader/Source/MapReader/Road/Level0GraphNodes.h"

#include <memory>

namespace Library
{
class CFile;
}  // namespace Library

namespace MapReader::RoadReader
{
// The nodes of a map's level-0 routing graph file ".g0", read where a level-0 record points, on the calling
// thread (block-compressed files decode there too; no pool is waited for). Holds the file.
class CGraphNodesFile : public ILevel0GraphNodes
{
public:
    explicit CGraphNodesFile(std::shared_ptr<Library::CFile> file) : m_pFile(std::move(file)) {}

    // Nothing for a node past the end of the file or a read that fails or comes short.
    std::optional<GraphNode> ReadNode(uint32_t offset) const override;
    std::string DescribeMissingNode(uint32_t offset) const override;

private:
    std::shared_ptr<Library::CFile> m_pFile;
};
}  // namespace MapReader::RoadReader
