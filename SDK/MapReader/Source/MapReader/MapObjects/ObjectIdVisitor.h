#pragma once

namespace MapReader
{
class IEmptyObjectId;
class IMapContentProviderIdImpl;
class CCityCenterIdImpl;
class CCityCenterTileIdImpl;
class CPoiIdImpl;
class CPoiTileIdImpl;
class CPoiIconIdImpl;
class CSparsePoiIdImpl;
class CSparsePoiTileIdImpl;
class CSparsePoiIconIdImpl;
class CExitIdImpl;
class CExitTileIdImpl;
class CBrunnelIdImpl;
class CBrunnelTileIdImpl;
class CRoadIdImpl;
class CRoadTileIdImpl;
class CNameIdImpl;
class C2DCityTileIdImpl;
class CLandMarkIdImpl;
class CLandMarkTileIdImpl;
class CAreaRectIdImpl;
class CAreaTileIdImpl;
class CSpeedCamIdImpl;
class CSpeedCamTileIdImpl;
class CAddressPointIdImpl;
class CAddressPointTileIdImpl;
class CLogisticIdImpl;
class BorderTileIdImpl;

// Reads an id without knowing its kind: CObjectId::Accept calls the overload of the held kind and returns its
// answer. A data visitor overrides the overload of the kind it reads, copies the fields and answers true; every
// other overload answers false, so the caller tests the answer before it reads the copied fields.
// A provider-scoped id presents itself as an IMapContentProviderIdImpl, an empty id as an IEmptyObjectId.
class IVisitor
{
public:
    virtual ~IVisitor() = default;

    virtual bool Visit(const IEmptyObjectId*) { return false; }
    virtual bool Visit(const CCityCenterIdImpl*) { return false; }
    virtual bool Visit(const CPoiIdImpl*) { return false; }
    virtual bool Visit(const CExitIdImpl*) { return false; }
    virtual bool Visit(const CBrunnelIdImpl*) { return false; }
    virtual bool Visit(const CRoadIdImpl*) { return false; }
    virtual bool Visit(const CPoiTileIdImpl*) { return false; }
    virtual bool Visit(const C2DCityTileIdImpl*) { return false; }
    virtual bool Visit(const CLandMarkTileIdImpl*) { return false; }
    virtual bool Visit(const CLandMarkIdImpl*) { return false; }
    virtual bool Visit(const CAreaRectIdImpl*) { return false; }
    virtual bool Visit(const CAreaTileIdImpl*) { return false; }
    virtual bool Visit(const CExitTileIdImpl*) { return false; }
    virtual bool Visit(const CBrunnelTileIdImpl*) { return false; }
    virtual bool Visit(const CNameIdImpl*) { return false; }
    virtual bool Visit(const CRoadTileIdImpl*) { return false; }
    virtual bool Visit(const CCityCenterTileIdImpl*) { return false; }
    virtual bool Visit(const CSpeedCamTileIdImpl*) { return false; }
    virtual bool Visit(const CSpeedCamIdImpl*) { return false; }
    virtual bool Visit(const CAddressPointTileIdImpl*) { return false; }
    virtual bool Visit(const CAddressPointIdImpl*) { return false; }
    virtual bool Visit(const CLogisticIdImpl*) { return false; }
    virtual bool Visit(const IMapContentProviderIdImpl*) { return false; }
    virtual bool Visit(const CSparsePoiIdImpl*) { return false; }
    virtual bool Visit(const CSparsePoiTileIdImpl*) { return false; }
    virtual bool Visit(const CPoiIconIdImpl*) { return false; }
    virtual bool Visit(const CSparsePoiIconIdImpl*) { return false; }
    virtual bool Visit(const BorderTileIdImpl*) { return false; }
};
}  // namespace MapReader
