/*
 * Submits the names of countries and seas for placement while the globe is shown from near enough.
 * Init resolves the text styles and builds one view per place; Update checks the conditions of the
 * frame and hands all views to the collections layer. Nothing is drawn here: that layer calls each
 * view back in its own Update later in the frame, and the view then asks this group for its text
 * style.
 */
#include "Map/Source/Map/Groups/World/Country/CCountryGroup.h"

#include "Map/Source/Map/Groups/World/Collections/CCollectionsGroup.h"
#include "Map/Source/Map/Groups/World/Country/CountryList.h"
#include "Map/Source/Map/Groups/World/Country/IGroundDistanceLimit.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Renderer/Source/3D/Objects/Fonts/CTextStyle.h"
#include "Renderer/Source/Skin/CSkinManager.h"

#include "Root/Source/Base/CRTTI.h"
#include "Root/Source/Base/RTTIRegistration.h"

namespace Map
{
namespace
{
Library::ResPtr<Library::CTextStyle> TextStyle(Library::CSkinManager& skins, const char* key)
{
    return Library::ResPtr<Library::CTextStyle>(skins.Get(Root::CString(key)));
}

// The borders layer of the view, which says up to which ground distance names are due; null without one.
const IGroundDistanceLimit* BordersOf(const C3DMapView& view)
{
    // Looked up by name, so this file needs no header of the borders layer. The cast gives null
    // both when the view has no such layer and when the layer lacks the interface.
    const Root::CClassInfo* borders = Root::CRTTI::GetClassInfo(Root::CString("Map::BordersGroup"));
    if (borders == nullptr)
        return nullptr;
    return dynamic_cast<const IGroundDistanceLimit*>(view.GetGeometryGroupByClass(borders));
}
}  // namespace

Renderer::CGeometryGroup::EProcessingMode CCountryGroup::ms_eProcessingMode =
    Renderer::CGeometryGroup::PmEnableProcessingAndRendering;

CCountryGroup::~CCountryGroup() = default;

void CCountryGroup::Init()
{
    Library::CSkinManager& skins = m_pMapView->GetSkinManager();
    m_resCountryTextStyle = TextStyle(skins, "map/textstyles/city.country");
    m_resOceanTextStyle = TextStyle(skins, "map/textstyles/city.ocean");
    // Rebuilding destroys the old views along with their fades. It must not happen between
    // AddScreenDraw and the collections layer's Update, which still holds their addresses.
    m_vecCountries.clear();
    m_vecCountries.reserve(gCountryNames.size() + gOceanNames.size());
    // The order is significant: all views are submitted with equal sort keys, so an earlier place
    // claims its space before a later one. Each view keeps a pointer to its record in these lists.
    for (const std::vector<CCountryIso>* places : {&gCountryNames, &gOceanNames})
        for (const CCountryIso& place : *places)
            m_vecCountries.emplace_back(*this, place);
}

Library::ResPtr<Library::CTextStyle> CCountryGroup::GetTextStyle(const CCountryIso::EIsoType& type) const
{
    return type == CCountryIso::ItOcean ? m_resOceanTextStyle : m_resCountryTextStyle;
}

bool CCountryGroup::NamesDue() const
{
    if (!IsGlobeView() || !GetVisibleArea().IsValid())
        return false;
    // Both styles are needed, whatever the frame would show; reaching them loads them when they are not in memory.
    return m_resCountryTextStyle.Get() != nullptr && m_resOceanTextStyle.Get() != nullptr;
}

void CCountryGroup::Update(float /*frameTime*/)
{
    if (!NamesDue())
        return;
    // Needs a current view: the pointer is dereferenced without a test, unlike in OfCurrentView.
    const C3DMapView& current = *C3DMapView::ms_pCurrentView;
    const IGroundDistanceLimit* borders = BordersOf(current);
    auto* collections =
        static_cast<CCollectionsGroup*>(current.GetGeometryGroupByClass(&CCollectionsGroup::m_ClassInfo));
    // Without a borders layer there is no distance limit, and no names are submitted at all.
    if (collections == nullptr || borders == nullptr)
        return;
    // A distance exactly at the limit still shows the names. On this and the earlier returns the
    // views are not called in this frame, so their fades are not updated either.
    if (m_pMapView->GetFlatCamera().GetGroundDistance() > borders->GetMaxGroundDistance())
        return;
    for (CountryCollection& country : m_vecCountries)
        collections->AddScreenDraw(&country, ECollectionGroup::Country, 0);
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CCountryGroup, C3DMapBaseGroup)
REGISTER_STATIC_MEMBER(ms_eProcessingMode, 0)
END_REGISTER_CLASS()
