/*
 * Turns a kind number into the empty id made by that kind's own class, so code that knows the kind
 * only at run time needs no template or class name. The result remembers its family and not the
 * kind, which makes the empty ids of kinds in one family equal.
 */
#include "MapReader/Source/MapReader/MapObjects/CreateEmptyId.h"

#include "MapReader/Source/MapReader/MapObjects/AddressPointObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/AreaObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/BorderObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/BrunnelObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/City2DObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/CityCenterObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/CustomPoiObjectIdImpl.h"
#include "MapReader/Source/MapReader/MapObjects/ExitObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/LandmarkObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/PoiObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/SpeedCamObjectImpl.h"

#include <stdexcept>

namespace MapReader
{
CObjectId CreateEmptyId(EIdType type)
{
    // A new kind needs its own case here. Without one it compiles and throws at run time, and the
    // default keeps compilers from warning about the unhandled enumerator.
    switch (type)
    {
    case EIdType::CityCenterTile:
        return CCityCenterTileIdImpl::CreateEmpty();
    case EIdType::PoiTile:
        return CPoiTileIdImpl::CreateEmpty();
    // The family is PoiTile, so this result equals the empty id of the PoiTile case. No provider
    // is asked for, although Create of this kind needs one.
    case EIdType::CustomSparsePoiTile:
        return CSparsePoiTileIdImpl::CreateEmpty();
    case EIdType::RoadTile:
        return CRoadTileIdImpl::CreateEmpty();
    // Tiles and the objects in them are separate families: this empty id differs from the one made
    // for EIdType::Exit.
    case EIdType::ExitTile:
        return CExitTileIdImpl::CreateEmpty();
    case EIdType::BrunnelTile:
        return CBrunnelTileIdImpl::CreateEmpty();
    case EIdType::AddressPointTile:
        return CAddressPointTileIdImpl::CreateEmpty();
    case EIdType::CityMapsTile:
        return C2DCityTileIdImpl::CreateEmpty();
    case EIdType::LandmarkTile:
        return CLandMarkTileIdImpl::CreateEmpty();
    case EIdType::AreaTile:
        return CAreaTileIdImpl::CreateEmpty();
    case EIdType::BorderTile:
        return BorderTileIdImpl::CreateEmpty();
    case EIdType::Road:
        return CRoadIdImpl::CreateEmpty();
    case EIdType::AreaRect:
        return CAreaRectIdImpl::CreateEmpty();
    case EIdType::Poi:
        return CPoiIdImpl::CreateEmpty();
    case EIdType::CustomSparsePoi:
        return CSparsePoiIdImpl::CreateEmpty();
    case EIdType::Exit:
        return CExitIdImpl::CreateEmpty();
    case EIdType::Brunnel:
        return CBrunnelIdImpl::CreateEmpty();
    case EIdType::CityCenter:
        return CCityCenterIdImpl::CreateEmpty();
    case EIdType::Landmark:
        return CLandMarkIdImpl::CreateEmpty();
    case EIdType::AddressPoint:
        return CAddressPointIdImpl::CreateEmpty();
    case EIdType::SpeedCamTile:
        return CSpeedCamTileIdImpl::CreateEmpty();
    case EIdType::SpeedCam:
        return CSpeedCamIdImpl::CreateEmpty();
    case EIdType::PoiIcon:
        return CPoiIconIdImpl::CreateEmpty();
    case EIdType::SparsePoiIcon:
        return CSparsePoiIconIdImpl::CreateEmpty();
    // EIdType::Empty ends here too, as it has no case. The type that an empty id reports therefore
    // cannot be passed back in to make another one.
    default:
        throw std::invalid_argument("CreateEmptyId: unknown object type");
    }
}
}  // namespace MapReader
