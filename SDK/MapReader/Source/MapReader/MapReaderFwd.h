#pragma once

#include <cstdint>
#include <memory>

// The names of the map reader's public types, for headers that pass them by reference or pointer only; the code
// that uses one includes its own header.
namespace Library
{
class CIso;
struct LONGRECT;
}  // namespace Library

namespace Root
{
class CString;
}  // namespace Root

class CAdjacentBuffer;
class CGraphElement;
class CRoadSignSettings;

namespace MapReader
{
class Lod;
class CObjectId;

class IRoadSimple;
class IRoadExtended;
class IRoadTile;
class ITimeZone;
class IName;
struct CTmcRoads;

class IAreaTile;
class I2DCityTile;
class ILandMarkTile;
class IBrunnelTile;
class IExitTile;
class IAddressPointTile;
class ICityCenterTile;
class IBorderTile;

class IGraphElement;
struct CAdjacentBufferStart;
using AdjacentBufferPtr = std::shared_ptr<CAdjacentBuffer>;
class GraphReaderContext;
struct ProhibitedManeuver;

class IPoi;
class IPoiTile;
struct IconImage;
enum class EPoiType : uint16_t;
enum class EPoiGroup : int32_t;
class CSpeedCamera;
}  // namespace MapReader
