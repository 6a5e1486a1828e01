#include "MapReader/Source/MapReader/PublicTransport/PTFile.h"

#include "MapReader/Source/MapReader/PublicTransport/PTFileReader.h"

bool CPTQuadtree::Parse(Library::CFile& file, uint32_t rootOffset)
{
    const uint32_t length = file.GetLength();
    if (rootOffset >= length || !file.Seek(static_cast<int>(rootOffset), Library::CFile::ESeekMode::Begin))
        return false;
    CQuadtreeRectangle::Budget budget{(length - rootOffset) / CQuadtreeRectangle::kMinNodeSize};
    auto root = std::make_unique<CQuadtreeRectangle>();
    if (!root->Parse(file, budget, 0))
        return false;
    m_pRoot = std::move(root);
    return true;
}

void CPTQuadtree::Lookup(const Library::LONGRECT& rect, std::vector<uint32_t>& ids) const
{
    if (m_pRoot)
        m_pRoot->Lookup(rect, ids);
}

CPTFile::CPTFile(Library::CDataBlockCache& cache) : m_cache(cache) {}

CPTFile::~CPTFile() = default;

bool CPTFile::Init(const Root::CFilePath& path)
{
    m_header = THeader();
    auto reader = std::make_shared<CPTFileReader>(m_cache);
    if (!reader->Open(path, Library::CFile::EAccessMode::Read).IsSuccess())
        return false;
    m_pReader = std::move(reader);
    if (ReadHeader())
        return true;
    m_pReader.reset();
    m_header = THeader();
    return false;
}

bool CPTFile::ReadHeader()
{
    int32_t edges[4] = {};
    uint32_t rootOffset = 0;
    // The reader stands right after the magic.
    if (!m_pReader->ReadData(edges).IsSuccess() || !m_pReader->ReadData(rootOffset).IsSuccess())
        return false;
    const Library::LONGRECT rect(edges[0], edges[1], edges[2], edges[3]);
    if (!rect.IsValid())
        return false;
    m_header = THeader{rect, rootOffset};
    return true;
}

const CPTQuadtree* CPTFile::GetQuadtree()
{
    std::call_once(m_treeRead,
                   [this]
                   {
                       auto tree = std::make_unique<CPTQuadtree>();
                       if (m_pReader && tree->Parse(*m_pReader, m_header.m_nRootOffset))
                           m_pQuadtree = std::move(tree);
                   });
    return m_pQuadtree.get();
}
