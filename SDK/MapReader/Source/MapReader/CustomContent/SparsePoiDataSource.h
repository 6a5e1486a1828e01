#pragma once

#include "MapReader/Source/MapReader/CustomContent/CustomPoi.h"
#include "MapReader/Source/MapReader/MapContent/ProviderIdentificator.h"

namespace MapReader::CustomSparsePoi
{
// Where a custom POI provider copies its POIs from, once.
class ISparsePoiDataSource
{
public:
    virtual ~ISparsePoiDataSource() = default;

    virtual CProviderIdentificator GetIdentification() const = 0;
    // index is below Count().
    virtual CCustomPoi GetPoiAt(unsigned int index) const = 0;
    virtual unsigned int Count() const = 0;
};
}  // namespace MapReader::CustomSparsePoi
