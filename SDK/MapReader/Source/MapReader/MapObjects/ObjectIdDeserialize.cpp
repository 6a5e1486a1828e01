#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include "MapReader/Source/MapReader/MapObjects/BorderObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/CityCenterObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/CustomPoiObjectIdImpl.h"
#include "MapReader/Source/MapReader/MapObjects/PoiObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/SpeedCamObjectImpl.h"

namespace MapReader
{
// Each kind that is rebuilt has one length, and the kinds without a kind byte (name: 9 bytes, logistic: 8) have
// a length none of them has, so their bytes never read back as another kind.
CObjectId CObjectId::Deserialize(const CStream& stream)
{
    CIdByteReader bytes(stream.GetBytes());
    EIdType type = EIdType::Empty;
    bytes >> type;
    switch (type)
    {
    case EIdType::PoiTile:
        return CPoiTileIdImpl::Read(bytes);
    case EIdType::CustomSparsePoiTile:
        return CSparsePoiTileIdImpl::Read(bytes);
    case EIdType::BorderTile:
        return BorderTileIdImpl::Read(bytes);
    case EIdType::Road:
        return CRoadIdImpl::Read(bytes);
    case EIdType::Poi:
        return CPoiIdImpl::Read(bytes);
    case EIdType::CustomSparsePoi:
        return CSparsePoiIdImpl::Read(bytes);
    case EIdType::CityCenter:
        return CCityCenterIdImpl::Read(bytes);
    case EIdType::SpeedCam:
        return CSpeedCamIdImpl::Read(bytes);
    case EIdType::PoiIcon:
        return CPoiIconIdImpl::Read(bytes);
    case EIdType::SparsePoiIcon:
        return CSparsePoiIconIdImpl::Read(bytes);
    default:
        return {};
    }
}
}  // namespace MapReader
