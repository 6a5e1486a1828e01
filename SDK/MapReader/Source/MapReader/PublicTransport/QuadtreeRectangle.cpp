#include "MapReader/Source/MapReader/PublicTransport/QuadtreeRectangle.h"

#include "Library/Source/File/CFile.h"

bool CQuadtreeRectangle::Parse(Library::CFile& file, Budget& budget, int depth)
{
    if (depth > kMaxDepth || budget.nodes == 0)
        return false;
    --budget.nodes;
    int32_t edges[4] = {};
    uint8_t flags = 0;
    if (!file.ReadData(edges).IsSuccess() || !file.ReadData(flags).IsSuccess())
        return false;
    m_rect = Library::LONGRECT(edges[0], edges[1], edges[2], edges[3]);
    if (flags != 0)
    {
        for (size_t child = 0; child < m_children.size(); ++child)
        {
            if ((flags & (1u << child)) == 0)
                continue;
            m_children[child] = std::make_unique<CQuadtreeRectangle>();
            if (!m_children[child]->Parse(file, budget, depth + 1))
                return false;
        }
        return true;
    }
    uint8_t count = 0;
    if (!file.ReadData(count).IsSuccess())
        return false;
    m_ids.resize(count);
    unsigned int got = 0;
    const unsigned int size = count * sizeof(uint32_t);
    return count == 0 || (file.Read(m_ids.data(), size, &got).IsSuccess() && got == size);
}

void CQuadtreeRectangle::Lookup(const Library::LONGRECT& rect, std::vector<uint32_t>& ids) const
{
    bool leaf = true;
    for (const auto& child : m_children)
    {
        if (!child)
            continue;
        leaf = false;
        if (child->m_rect.Intersects(rect))
            child->Lookup(rect, ids);
    }
    if (leaf)
        ids.insert(ids.end(), m_ids.begin(), m_ids.end());
}
