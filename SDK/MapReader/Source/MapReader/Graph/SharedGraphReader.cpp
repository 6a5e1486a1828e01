/*
 * Keeps the reader in a function-local static, so callers share its state.
 */
#include "MapReader/Source/MapReader/Graph/SharedGraphReader.h"

namespace MapReader
{
CGraphReader& SharedGraphReader()
{
    static CGraphReader reader;
    return reader;
}
}  // namespace MapReader
