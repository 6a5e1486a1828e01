/*
 * Tells whether a graph level exists without being marked interconnected, using the graph header
 * that the file table reads once; without a table or a header the answer is false.
 */
#include "MapReader/Source/MapReader/MMFMap.h"

#include "MapReader/Source/MapReader/MMFMapInfo.h"

namespace MapReader
{
Library::CFuture<bool> CMMFMap::IsNotInterconectedLevel(uint8_t level) const
{
    if (!m_pFileInfo)
        return Library::MakeReadyFuture(false);
    return m_pFileInfo->GetGraphHeader().Then(
        [level](Library::CFuture<GraphHeaderPtr> loaded)
        {
            const GraphHeaderPtr header = loaded.GetValue();
            return header && header->HasLevel(level) && !header->m_vecLevels[level].m_bInterconnected;
        },
        Library::InlineExecutor());
}
}  // namespace MapReader
