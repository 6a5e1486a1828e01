/*
 * The constructor settles only the map code and from-road id; setters add everything else.
 */
#include "MapReader/Source/MapReader/MapObjects/SignPost.h"

#include "MapReader/Source/MapReader/MapObjects/CreateEmptyId.h"

namespace MapReader
{
CSignPost::CSignPost(const Library::CIso& mapIso) : m_fromRoadId(CreateEmptyId(EIdType::Road)), m_mapIso(mapIso) {}
}  // namespace MapReader
