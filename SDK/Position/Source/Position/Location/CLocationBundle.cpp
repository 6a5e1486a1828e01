/*
 * Makes each new bundle begin unmatched by giving it an empty id of road type.
 */
#include "Position/Source/Position/Location/CLocationBundle.h"

#include "MapReader/Source/MapReader/MapObjects/CreateEmptyId.h"

namespace Position
{
CLocationBundle::CLocationBundle() : m_roadId(MapReader::CreateEmptyId(MapReader::EIdType::Road)) {}
}  // namespace Position
