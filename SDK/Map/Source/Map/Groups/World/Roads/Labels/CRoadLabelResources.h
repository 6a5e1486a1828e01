#pragma once

#include "Map/Source/Map/Groups/World/Roads/CRoadSettings.h"
#include "Map/Source/Map/Groups/World/Roads/CRoadType.h"
#include "Map/Source/Map/Groups/World/Roads/CRoadTypesSettings.h"

#include "MapReader/Source/MapReader/RoadSignSettings/RoadSignShape.h"

#include "Renderer/Source/3D/Objects/Fonts/CTextStyle.h"
#include "Renderer/Source/3D/Resources/CColor.h"
#include "Renderer/Source/Resources/Common/ValueResources.h"
#include "Renderer/Source/Resources/ResPtr.h"

#include "Root/Source/String/CStringHashKey.h"

#include <map>

namespace Library
{
class CSkinManager;
}  // namespace Library

namespace Map
{
// The style resources the street-name and road-sign labels of the roads layer read: the street text style, the
// shield fonts, the road type settings, the rectangle glyph of shields and the road-sign colours. Every handle is
// empty until Load; a key the skins lack leaves its handle empty. Used on the engine thread.
//
//   Map::CRoadLabelResources resources(view.GetSkinManager());
//   resources.Load();
//   resources.RefreshRectGlyph();                      // at each geometry update
//   const Library::ResPtr<Library::CTextStyle>& style = resources.GetTextStyle(Map::CRoadType::RtMajor);
class CRoadLabelResources
{
public:
    explicit CRoadLabelResources(Library::CSkinManager& skins) : m_skins(skins) {}

    // Takes every handle from the active skins.
    void Load();
    // The character the rectangle glyph resource names ("U+F0C8"), with its hash; kept as it was when that resource
    // is missing or does not load.
    void RefreshRectGlyph();

    // The road settings' records; an empty map without a settings object.
    const std::map<CRoadType::EType, CRoadSettings>& GetRoadsSettings() const;
    // The type's own text style when its record names one that loads, otherwise the street text style.
    const Library::ResPtr<Library::CTextStyle>& GetTextStyle(CRoadType::EType type);
    // "map/roadSign/colors/color.<name>" of the active skins at each call; empty outside Black to Brown.
    Library::ResPtr<Library::CColor> RoadSignToColor(ESignColor color) const;

    Library::ResPtr<Library::CTextStyle> m_resStreetTextStyle;
    // The font of the shield layers' glyphs, and that of the shield texts.
    Library::ResPtr<Library::CTextStyle> m_resRoadSignIconTextStyle;
    Library::ResPtr<Library::CTextStyle> m_resRoadSignTextStyle;
    Library::ResPtr<CRoadTypesSettings> m_resRoadSettings;
    Library::ResPtr<Library::CStringResource> m_resRectGlyph;
    Root::CStringHashKey m_rectGlyph;

private:
    Library::CSkinManager& m_skins;
};
}  // namespace Map
