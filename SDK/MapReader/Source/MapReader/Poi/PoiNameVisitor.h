#pragma once

#include "MapReader/Source/MapReader/Poi/IPoi.h"

namespace MapReader
{
// Takes the name offset and the multilingual table offset of a map POI; both stay -1 for a POI of another kind,
// which carries no name offsets.
class CPoiNameVisitor final : public IPoiVisitor
{
public:
    void Visit(const CPoi& poi) override;
    void Visit(const CustomSparsePoi::CCustomSparsePoi&) override {}

    int GetNameOffset() const { return m_nNameOffset; }
    int GetMultilangTableOffset() const { return m_nMultilangTableOffset; }

private:
    int m_nNameOffset = -1;
    int m_nMultilangTableOffset = -1;
};
}  // namespace MapReader
