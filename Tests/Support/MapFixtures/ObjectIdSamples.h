/*
 * Builds a fixed table of object ids, each made by the Create function of its own kind and paired
 * with a label. The list is made afresh on each call, so a caller may change or move its copy. The
 * field values are literals, so the ids come out with the same fields every time and can be held
 * against stored results.
 */
#pragma once

#include "MapReader/Source/MapReader/MapObjects/AddressPointObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/AreaObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/BorderObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/BrunnelObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/City2DObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/CityCenterObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/CustomPoiObjectIdImpl.h"
#include "MapReader/Source/MapReader/MapObjects/ExitObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/LandmarkObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/LogisticObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/NameObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/PoiObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/SpeedCamObjectImpl.h"

#include <string>
#include <vector>

namespace MorvaTest
{
// The names must stay distinct, since two entries with one name could not be told apart in a trace
// and would share a file. Renaming a kind also changes the file name that goes with it.
struct NamedObjectId
{
    std::string name;  // the kind, for traces and file names
    MapReader::CObjectId id;
};

// One id of every kind but the road tile (whose map version comes from a loaded map, and whose byte form is
// empty), with a country code that has a subdivision and fields of every sign, so that each byte of a byte form
// shows.
inline std::vector<NamedObjectId> OneIdOfEveryKind()
{
    using namespace MapReader;
    const Library::CIso usa("usa05");
    // The values are picked by their bits. 0xA1B2C3D4 has four different bytes, so a swapped byte
    // order shows, and 0x80000001 has its top bit set, so a signed reading turns negative.
    // 0x0000000180000000 needs more than 32 bits: cut to its lower half it would be 0x80000000,
    // and the 1 above would be lost. Small negatives such as -64 show whether the sign survives.
    return {
        {"CityCenterTile", CCityCenterTileIdImpl::Create(usa, Lod(2), 0x80000001u)},
        {"PoiTile", CPoiTileIdImpl::Create(3, usa, -64, 0xA1B2C3D4u)},
        {"CustomSparsePoiTile",
         CSparsePoiTileIdImpl::Create(-2, Library::LONGRECT(1710000, 4820000, 1720000, 4810000), Lod(1))},
        {"ExitTile", CExitTileIdImpl::Create(usa, 4096, 7)},
        {"BrunnelTile", CBrunnelTileIdImpl::Create(usa, -4096, 7)},
        {"AddressPointTile", CAddressPointTileIdImpl::Create(usa, 1234)},
        {"CityMapsTile", C2DCityTileIdImpl::Create(usa, 1234, 0xFFFFFFFFu)},
        {"LandmarkTile", CLandMarkTileIdImpl::Create(usa, -1234, 9)},
        {"AreaTile", CAreaTileIdImpl::Create(usa, 2, 1234, 7)},
        {"BorderTile", BorderTileIdImpl::Create(Lod(3), 100, 512, 11)},
        {"Road", CRoadIdImpl::Create(usa, 0x80000005u, Lod(1))},
        {"AreaRect", CAreaRectIdImpl::Create(usa, 0, -8, 7)},
        {"Poi", CPoiIdImpl::Create(1, usa, 1000, -1, true)},
        {"CustomSparsePoi", CSparsePoiIdImpl::Create(2, 0x0000000180000000)},
        {"Exit", CExitIdImpl::Create(usa, -1)},
        {"Brunnel", CBrunnelIdImpl::Create(usa, 77)},
        {"CityCenter", CCityCenterIdImpl::Create(usa, Lod(1), ECityCentersType::CityAllCapital, 0xFFFFFFF0u)},
        {"Landmark", CLandMarkIdImpl::Create(usa, 31)},
        {"AddressPoint", CAddressPointIdImpl::Create(usa, 42)},
        {"Name", CNameIdImpl::Create(usa, MfpNameFile, 120)},
        {"SpeedCamTile", CSpeedCamTileIdImpl::Create(-1)},
        {"SpeedCam", CSpeedCamIdImpl::Create(-7)},
        {"Logistic", CLogisticIdImpl::Create(usa, 5)},
        {"PoiIcon", CPoiIconIdImpl::Create(-1, EPoiType::Pharmacy)},
        {"SparsePoiIcon", CSparsePoiIconIdImpl::Create(4, -3)},
    };
}
}  // namespace MorvaTest
