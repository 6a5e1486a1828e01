/*
 * Fetches label styles, road settings and sign colours from the skin manager by key, with
 * fallbacks where one is lacking. Load fills the handles that the other methods read.
 * RefreshRectGlyph comes after it and turns the glyph resource into the character kept in
 * m_rectGlyph. Sign colours are not kept; each is looked up when asked for.
 */
#include "Map/Source/Map/Groups/World/Roads/Labels/CRoadLabelResources.h"

#include "Renderer/Source/Skin/CSkinManager.h"

#include "Root/Source/String/CStringConversion.h"

namespace Map
{
namespace
{
template <class T> Library::ResPtr<T> Resource(Library::CSkinManager& skins, const char* key)
{
    return Library::ResPtr<T>(skins.Get(Root::CString(key)));
}

const char* SignColorKey(ESignColor color)
{
    // A colour without a case here falls through to the null below, which RoadSignToColor turns
    // into an empty handle. A new colour therefore needs its key added here.
    switch (color)
    {
    case ESignColor::Black:
        return "map/roadSign/colors/color.black";
    case ESignColor::White:
        return "map/roadSign/colors/color.white";
    case ESignColor::GreenE:
        return "map/roadSign/colors/color.greenE";
    case ESignColor::GreenA:
        return "map/roadSign/colors/color.greenA";
    case ESignColor::Blue:
        return "map/roadSign/colors/color.blue";
    case ESignColor::BlueNavy:
        return "map/roadSign/colors/color.blueNavy";
    case ESignColor::BlueMex:
        return "map/roadSign/colors/color.blueMex";
    case ESignColor::Red:
        return "map/roadSign/colors/color.red";
    case ESignColor::Yellow:
        return "map/roadSign/colors/color.yellow";
    case ESignColor::Orange:
        return "map/roadSign/colors/color.orange";
    case ESignColor::Brown:
        return "map/roadSign/colors/color.brown";
    }
    return nullptr;
}
}  // namespace

void CRoadLabelResources::Load()
{
    m_resStreetTextStyle = Resource<Library::CTextStyle>(m_skins, "map/textstyles/textstyle.street");
    m_resRoadSignIconTextStyle = Resource<Library::CTextStyle>(m_skins, "map/roadSign/fonts/icon.textstyle");
    m_resRoadSignTextStyle = Resource<Library::CTextStyle>(m_skins, "map/roadSign/fonts/sign.textstyle");
    m_resRoadSettings = Resource<CRoadTypesSettings>(m_skins, "map/roads/settings");
    m_resRectGlyph = Resource<Library::CStringResource>(m_skins, "map/roadSign/string.rect_glyph");
}

void CRoadLabelResources::RefreshRectGlyph()
{
    // The handle is read again on each call, so a glyph that was not available at one refresh can
    // still be taken at a later one.
    if (const Library::CStringResource* glyph = m_resRectGlyph.Get())
        m_rectGlyph = Root::CStringHashKey(Root::CStringConversion::FromUnicodeHex(glyph->GetString()));
}

const std::map<CRoadType::EType, CRoadSettings>& CRoadLabelResources::GetRoadsSettings() const
{
    // Static, so that the reference returned without a settings object stays valid after the call.
    static const std::map<CRoadType::EType, CRoadSettings> none;
    const CRoadTypesSettings* settings = m_resRoadSettings.Get();
    return settings != nullptr ? settings->m_mapSettings : none;
}

// The result refers into the settings' map or to a member, so it should be used at once and not
// kept across another Load.
const Library::ResPtr<Library::CTextStyle>& CRoadLabelResources::GetTextStyle(CRoadType::EType type)
{
    const auto& settings = GetRoadsSettings();
    const auto record = settings.find(type);
    // A record alone is not enough: when its style does not load, the type is treated like one
    // that has no record.
    if (record != settings.end() && record->second.m_resTextStyle.Get() != nullptr)
        return record->second.m_resTextStyle;
    return m_resStreetTextStyle;
}

Library::ResPtr<Library::CColor> CRoadLabelResources::RoadSignToColor(ESignColor color) const
{
    const char* key = SignColorKey(color);
    return key != nullptr ? Resource<Library::CColor>(m_skins, key) : Library::ResPtr<Library::CColor>();
}
}  // namespace Map
