/*
 * Translates between element types and file element ids through one table.
 */
#include "MapReader/Source/MapReader/Map/ElementType.h"

namespace MapReader
{
// Indexed by EType, so the order must follow the enum: Ferry, 5, gives 12.
const int32_t TElementType::ms_arrFileElementID[kTypeCount] = {0, 1, 2, 3, 4, 12, 11};

int32_t TElementType::GetFileElementID(EType type)
{
    return IsValid(type) ? ms_arrFileElementID[type] : -1;
}

TElementType::EType TElementType::Get(int32_t fileElementId)
{
    for (int type = 0; type < kTypeCount; ++type)
    {
        if (ms_arrFileElementID[type] == fileElementId)
        {
            return static_cast<EType>(type);
        }
    }
    return RoadClass0;
}
}  // namespace MapReader
