#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongPosition.h"
#include "MapReader/Source/MapReader/MapObjects/Name.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"
#include "MapReader/Source/MapReader/Poi/PoiDetail.h"
#include "MapReader/Source/PoiTypes.h"

#include <memory>

namespace MapReader
{
class CPoi;
namespace CustomSparsePoi
{
class CCustomSparsePoi;
}  // namespace CustomSparsePoi

// Tells the kinds of POI apart without a cast.
class IPoiVisitor
{
public:
    virtual ~IPoiVisitor() = default;

    virtual void Visit(const CPoi& poi) = 0;
    virtual void Visit(const CustomSparsePoi::CCustomSparsePoi& poi) = 0;
};

// A point of interest from any source: the maps, or the application's own POI sets. POIs are shared and never
// change; name, brand name and detail are read on request. The futures carry every failure; no call throws.
//
//   poi->GetName().Then([](auto name) { Show(name.GetValue()->ToString()); }, Library::InlineExecutor());
class IPoi
{
public:
    using Ptr = std::shared_ptr<IPoi>;

    virtual ~IPoi() = default;

    virtual const Library::LONGPOSITION& GetPosition() const = 0;
    // Where the POI is entered from, e.g. the gate of a park.
    virtual const Library::LONGPOSITION& GetEntryPoint() const = 0;
    virtual EPoiType GetCategory() const = 0;
    virtual EPoiGroup GetGroup() const = 0;
    virtual Library::CFuture<IName::Ptr> GetName() const = 0;
    virtual Library::CFuture<IName::Ptr> GetBrandName() const = 0;
    virtual Library::CFuture<CPoiDetail> GetDetail() const = 0;
    // Ids are values made on request: a POI need not hold them.
    virtual CObjectId GetId() const = 0;
    virtual const Library::CIso& GetMapIso() const = 0;
    virtual CObjectId IconId() const = 0;
    virtual void Accept(IPoiVisitor& visitor) const = 0;
};
}  // namespace MapReader
