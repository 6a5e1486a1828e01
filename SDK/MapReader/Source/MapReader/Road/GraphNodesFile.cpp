#include "MapReader/Source/MapReader/Road/GraphNodesFile.h"

#include "Library/Source/File/CFile.h"
#include "Library/Source/File/IStream.h"
#include "MapReader/Source/MapReader/Map/MapFileErrors.h"

namespace MapReader::RoadReader
{
std::optional<GraphNode> CGraphNodesFile::ReadNode(uint32_t offset) const
{
    unsigned char bytes[8] = {};
    const uint32_t length = m_pFile->GetLength();
    if (offset >= length || length - offset < sizeof(bytes))
        return std::nullopt;
    unsigned int got = 0;
    if (!m_pFile->Seek(static_cast<int>(offset), Library::CFile::ESeekMode::Begin)
        || !m_pFile->Read(bytes, sizeof(bytes), &got).IsSuccess() || got != sizeof(bytes))
        return std::nullopt;
    Library::IStream<unsigned char> stream(bytes, sizeof(bytes));
    GraphNode node;
    node.m_nX = stream.Read<int32_t>();
    node.m_nRaw = stream.Read<int32_t>();
    return node;
}

std::string CGraphNodesFile::DescribeMissingNode(uint32_t offset) const
{
    return DescribeInMapFile(*m_pFile, "no node at " + std::to_string(offset));
}
}  // namespace MapReader::RoadReader
