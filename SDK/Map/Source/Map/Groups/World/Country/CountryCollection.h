#pragma once

#include "Map/Source/Map/Groups/World/Collections/CCollectionAlpha.h"
#include "Map/Source/Map/Groups/World/Collections/CCollectionDraw.h"
#include "Map/Source/Map/Groups/World/Country/CCountryIso.h"

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Screen/CSize.h"
#include "Root/Source/String/CStringHashKey.h"

namespace Map
{
class CCountryGroup;

// The label view of one place of the country table: its English name centred between the screen projections of the
// two ends of its label line. Drawn only while both ends face the camera on the globe, the second projects to the
// right of the first, and the name is narrower than twice their distance on screen. The text style must wrap
// (Multiline): the name's limits are its widest word and the sum of its words' heights, measured again whenever the
// style's font size changes.
class CountryCollection : public CCollectionDraw
{
public:
    // Throws std::out_of_range for a code without a name.
    CountryCollection(const CCountryGroup& group, const CCountryIso& place);

    void UpdateAndDraw(C3DMapView& view, CCollectionRegion& region, bool bDraw) override;

    // The middle of the label line.
    Library::LONGPOSITION GetPosition() const;
    const CCountryIso& GetIso() const { return *m_pIso; }

private:
    const CCountryGroup* m_pGroup;
    const CCountryIso* m_pIso;
    Root::CStringHashKey m_Name;
    int m_nFontSize = 0;
    Library::CSize m_WrapSize;
    CCollectionAlpha m_Alpha;
};
}  // namespace Map
