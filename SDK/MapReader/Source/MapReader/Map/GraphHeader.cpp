/*
 * Sizes the level table, keeping the existing levels that still fit.
 */
#include "MapReader/Source/MapReader/Map/GraphHeader.h"

bool MEMORYGRAPHHEADER::SetLevelsCount(uint8_t count)
{
    m_vecLevels.resize(count);
    return m_vecLevels.size() == count;
}
