#pragma once

#include "Map/Source/Map/Groups/C3DMapBaseGroup.h"
#include "Map/Source/Map/Groups/World/Country/CCountryIso.h"
#include "Map/Source/Map/Groups/World/Country/CountryCollection.h"

#include "Renderer/Source/Resources/ResPtr.h"

#include <vector>

namespace Library
{
class CTextStyle;
}  // namespace Library

namespace Map
{
// The map layer that writes the names of countries, Canadian provinces, US states and seas onto the globe: one label
// view per place of the built-in country table, all handed to the label collection group as screen draws (group
// Country, priority 0) in every frame in which names are due. Names are due only in globe view, within the visible
// distance of the layer, up to the borders layer's largest ground distance, and only while both text styles of the
// skin ("map/textstyles/city.country" and "map/textstyles/city.ocean") load. Of two names that would overlap, the
// one earlier in the table keeps its place.
//
//   view.AddGeometryGroup(Map::EGeometryGroup::Country, false);   // made by class, Init builds the 207 views
//
// Engine thread only.
class CCountryGroup : public C3DMapBaseGroup
{
    DECLARE_CLASS(Map::CCountryGroup)

public:
    CCountryGroup() = default;
    ~CCountryGroup() override;
    CCountryGroup(const CCountryGroup&) = delete;
    CCountryGroup& operator=(const CCountryGroup&) = delete;

    EProcessingMode GetProcessingMode() const override { return ms_eProcessingMode; }
    void SetProcessingMode(EProcessingMode mode) const override { ms_eProcessingMode = mode; }

    // Resolves the two text styles and builds the views again: the places first, then the seas.
    void Init() override;
    void Update(float frameTime) override;

    // The ocean style for seas and oceans, the country style for every other kind; empty before Init or when the
    // skin lacks it.
    Library::ResPtr<Library::CTextStyle> GetTextStyle(const CCountryIso::EIsoType& type) const;
    const std::vector<CountryCollection>& GetCountries() const { return m_vecCountries; }

    static EProcessingMode ms_eProcessingMode;

private:
    // Names are due in this frame.
    bool NamesDue() const;

    Library::ResPtr<Library::CTextStyle> m_resCountryTextStyle;
    Library::ResPtr<Library::CTextStyle> m_resOceanTextStyle;
    std::vector<CountryCollection> m_vecCountries;
};
}  // namespace Map
