#pragma once

#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

namespace MapReader
{
// The empty id of a kind, as the kind's CreateEmpty makes it, for the kinds 1 to 18, 20, 22, 24, 25, 27 and 28.
// Throws std::invalid_argument "CreateEmptyId: unknown object type" for any other number.
CObjectId CreateEmptyId(EIdType type);
}  // namespace MapReader
