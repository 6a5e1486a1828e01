// A single tap: first to the debug layer, which selects its marks under it; then, while the developer GUI shows the
// "Road element" window, the road that the reverse geocoder selects at the tapped point into the road-element log.
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Map/Source/Map/Debug/RoadElement/CRoadElementGuiObject.h"
#include "Map/Source/Map/Debug/RoadElement/CRoadElementLogModel.h"
#include "Map/Source/Map/Groups/C3DMapBaseGroup.h"
#include "Map/Source/Map/Groups/MapLayerKinds.h"
#include "Map/Source/Map/Views/Camera/CCameraPositionValues.h"

#include "Renderer/Source/3D/Gui/CGui.h"
#include "Search/Source/Search/ReverseGeocoder/ISDKReverseGeocoder.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/ErrorText.h"
#include "Root/Source/Base/CRTTI.h"
#include "Root/Source/Log/Log.h"

#include <cmath>
#include <cstdint>
#include <ostream>

void C3DMapView::GestureSingleTap(float x, float y)
{
    const Root::CClassInfo* debugClass =
        Root::CRTTI::GetClassInfo(Root::CString(Map::FindLayerKind(Map::EGeometryGroup::Debug)->m_szClassName));
    if (auto* debug = dynamic_cast<C3DMapBaseGroup*>(GetGeometryGroupByClass(debugClass)))
        debug->GestureSingleTap(x, y);
    if (m_pRoadElementLog == nullptr || !m_pGui->IsActive() ||
        !m_pGui->IsWindowOpen(Map::CRoadElementGuiObject::WindowName()))
        return;
    m_pRoadElementLog->ClearLog();
    const Library::Point2i pixel(static_cast<int32_t>(x), static_cast<int32_t>(y));
    const Library::DOUBLEPOSITION geo = ScreenToGeo(pixel);
    if (Map::IsNoPosition(geo))
        return;
    const Library::LONGPOSITION position(static_cast<int32_t>(std::lround(geo.lX)),
                                         static_cast<int32_t>(std::lround(geo.lY)));
    // Answered on the search module's workers, so the dispatcher may wait for it.
    Library::CFuture<Search::IReverseSearchResult::Handle> selection = m_pReverseGeocoder->GetSelectionAsync(position);
    selection.Wait();
    if (selection.HasException())
    {
        MORVA_LOG(Error) << "Road element: the road selection failed: " << Library::ErrorText(selection.GetException());
        return;
    }
    const Search::IReverseSearchResult::Handle road = selection.GetValue();
    if (road == nullptr)
        return;
    m_pRoadElementLog->Stream() << "Clicked: [" << pixel.x << ", " << pixel.y << "]\n"
                                << "Geo: [" << position.lX << ", " << position.lY << "]\n";
    m_pRoadElementLog->Display(*road);
}
