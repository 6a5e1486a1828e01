/*
 * Routes each request by level to one of two member sources and passes its arguments on unchanged,
 * so callers can use a single source for the whole graph. It adds no checks of its own; the limits
 * on level, offset and map are those of the chosen source.
 */
#pragma once

#include "MapReader/Source/MapReader/Graph/Level0ElementSource.h"
#include "MapReader/Source/MapReader/Graph/LxElementSource.h"

namespace MapReader
{
// The elements of every graph level: level 0 from the road records, the levels above from the graph records.
class CMapGraphElementSource : public IGraphElementSource
{
public:
    Library::CFuture<GraphElementInfoPtr> GetElement(const std::shared_ptr<const CMMFMap>& map, uint8_t level,
                                                     uint32_t offset, bool reversed, bool extraByte,
                                                     CNodePool* infoPool) override
    {
        return Source(level).GetElement(map, level, offset, reversed, extraByte, infoPool);
    }
    std::optional<GraphElementInfoPtr> GetElementAtOnce(const std::shared_ptr<const CMMFMap>& map, uint8_t level,
                                                        uint32_t offset, bool reversed, bool extraByte,
                                                        CNodePool* infoPool) override
    {
        return Source(level).GetElementAtOnce(map, level, offset, reversed, extraByte, infoPool);
    }

private:
    IGraphElementSource& Source(uint8_t level)
    {
        // The cast gives both branches the common base type, without which the conditional would
        // not compile. The reference is to a member and lasts as long as this object.
        return level == 0 ? static_cast<IGraphElementSource&>(m_level0) : m_upperLevels;
    }

    CLevel0ElementSource m_level0;
    CLxElementSource m_upperLevels;
};
}  // namespace MapReader
