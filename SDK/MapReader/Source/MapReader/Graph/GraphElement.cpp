/*
 * Makes road ids at Lod 0 whatever the element's graph level, since both offsets refer to level-0
 * roads.
 */
#include "MapReader/Source/MapReader/Graph/GraphElement.h"

#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"

MapReader::CObjectId CGraphElement::GetRoadId() const
{
    return MapReader::CRoadIdImpl::Create(m_iso, m_nRoadOffset, MapReader::Lod::FromNew(0));
}

MapReader::CObjectId CGraphElement::GetEndRoadId() const
{
    return MapReader::CRoadIdImpl::Create(m_iso, GetEndRoad(), MapReader::Lod::FromNew(0));
}
