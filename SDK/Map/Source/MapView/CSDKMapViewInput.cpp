// The engine map view's input, conversions and settings: almost all forwarded to the 3D map view, its window or the
// renderer.
#include "Map/Source/MapView/CSDKMapView.h"

#include "Map/Source/Map/Groups/World/SpeedCams/CSpeedCamsGroup.h"
#include "Map/Source/Map/Views/C3DMapView.h"
#include "Renderer/Source/3D/Gui/CGui.h"
#include "Renderer/Source/3D/Rendering/CRenderer.h"
#include "Renderer/Source/3D/Rendering/ObjectRenderers/CObjectRenderer.h"

#include "Library/Source/Input/CPointerEventArgs.h"
#include "Library/Source/Input/EInput.h"
#include "PAL/System/CLowTime.h"
#include "Root/Source/Log/Log.h"

#include <cmath>
#include <limits>

namespace
{
constexpr int kKeyDown = 6;
constexpr int kKeyUp = 7;
}  // namespace

// The window is told every size, but the renderer's surface keeps its last good one: 0 by 480
// resizes only the window.
void CSDKMapView::Resize(int width, int height)
{
    m_window.Resize(Library::CSize{width, height});
    // A size below 1 leaves the surface; frames are skipped until the window has one.
    if (width >= 1 && height >= 1)
        Renderer::CRenderer::Current().SetViewSize(m_pNativeView, width, height);
}

void CSDKMapView::SingleTap(float x, float y)
{
    MapView().GestureSingleTap(x, y);
}

void CSDKMapView::DoubleTap(float x, float y)
{
    MapView().GestureDoubleTap(x, y);
}

void CSDKMapView::LongPress(float x, float y)
{
    MapView().GestureLongPress(x, y);
}

void CSDKMapView::ToggleGeometryGroup(Map::EGeometryGroup group, bool enable)
{
    MapView().ToggleGeometryGroup(group, enable);
}

void CSDKMapView::SetWarningSettings(const Map::RadarWarningSettings& settings)
{
    // The group is looked up on each call, so no pointer to it is kept that could go stale. One
    // null test covers both a view without the layer and a group of another type, because
    // dynamic_cast passes null through.
    auto* speedCams =
        dynamic_cast<Map::CSpeedCamsGroup*>(MapView().GetGeometryGroupByClass(&Map::CSpeedCamsGroup::m_ClassInfo));
    if (speedCams == nullptr)
    {
        MORVA_LOG(Error) << "Failed to set radar settings, speed cam group is invalid";
        return;
    }
    speedCams->SetCustomImages(settings);
}

void CSDKMapView::GeoCoordinatesFromPoint(Library::LONGPOSITION& position, int x, int y)
{
    position = MapView().ScreenToGeo(Library::Point2i(x, y)).l();
}

// x and y are written only after every check has passed, so a false result leaves the caller's
// values as they were. The validity test short-circuits and keeps an invalid position out of the
// projection.
bool CSDKMapView::PointFromGeoCoordinates(int& x, int& y, const Library::LONGPOSITION& position)
{
    C3DMapView& view = MapView();
    Library::Point3 screen;
    if (!position.IsValid() || !view.GeoToScreen(screen, position))
        return false;
    // The view's margin offset is added to the projected point: 100.5 with an offset of 20 gives
    // 120.5.
    const Library::Point2 offset = view.MarginOffset();
    const double px = static_cast<double>(screen.x) + offset.x;
    const double py = static_cast<double>(screen.y) + offset.y;
    // A point that far off the view has no pixel an int can hold.
    constexpr double kLimit = std::numeric_limits<int>::max();
    // The negated form also refuses NaN, which fails both comparisons. Casting NaN or a value
    // outside int's range is undefined behaviour, so this test must stay ahead of the casts.
    if (!(std::abs(px) < kLimit && std::abs(py) < kLimit))
        return false;
    // The casts cut toward zero: 120.9 becomes 120, and -0.5 becomes 0, so a point just off the
    // left edge reports column 0.
    x = static_cast<int>(px);
    y = static_cast<int>(py);
    return true;
}

void CSDKMapView::SetCurrentScreenPoint(int x, int y)
{
    MapView().SetCurrentScreenPoint(Library::Point2i(x, y));
}

std::vector<Map::CScreenLabel> CSDKMapView::ObjectsAtPoint(int x, int y)
{
    return MapView().ObjectsAtPoint(Library::Point2i(x, y));
}

void CSDKMapView::KeyboardEvent(int key, int character, int action)
{
    Renderer::CGui* gui = m_window.GetGui();
    if (gui == nullptr)
        return;
    if (action == kKeyDown)
    {
        // A press with a character sends two events, the key first: key 65 with character 97 gives
        // InputKeyDown 65, then InputChar 97. A release sends the key alone.
        gui->Input(Library::InputKeyDown, key, 0);
        if (character != 0)
            gui->Input(Library::InputChar, character, 0);
    }
    else if (action == kKeyUp)
    {
        gui->Input(Library::InputKeyUp, key, 0);
    }
}

void CSDKMapView::Pointer(uint32_t kind, int x, int y, int pointerId, uint32_t time)
{
    Library::CPointerEventArgs event;
    event.m_iX = x;
    event.m_iY = y;
    event.m_eType = kind;
    // A negative id wraps round: -1 arrives as 4294967295 where unsigned int has 32 bits.
    event.m_nPointerId = static_cast<uint32_t>(pointerId);
    event.m_dwTime = time;
    m_window.PointerEvent(event);
}

void CSDKMapView::PointerPressed(int x, int y, int pointerId)
{
    Pointer(Library::CPointerEventArgs::Pressed, x, y, pointerId, CLowTime::TimeGetTickApp());
}

void CSDKMapView::PointerMoved(int x, int y, int pointerId)
{
    Pointer(Library::CPointerEventArgs::Moved, x, y, pointerId, CLowTime::TimeGetTickApp());
}

void CSDKMapView::PointerReleased(int x, int y, int pointerId)
{
    Pointer(Library::CPointerEventArgs::Released, x, y, pointerId, CLowTime::TimeGetTickApp());
}

void CSDKMapView::PointerCanceled()
{
    // A cancel names no pointer, so position, id and time all go out as 0; the time is not a tick
    // to measure from.
    Pointer(Library::CPointerEventArgs::Cancelled, 0, 0, 0, 0);
}

void CSDKMapView::EnableGestureDetector(bool enable)
{
    MapView().EnableGestureDetector(enable);
}

void CSDKMapView::SetPolygonModeFill()
{
    // The mode is a static of the object renderers, so it outlasts the view it was set through.
    Renderer::CObjectRenderer::ms_ePolygonMode = Library::C3DTypes::PmFill;
}

void CSDKMapView::SetPolygonModeLine()
{
    Renderer::CObjectRenderer::ms_ePolygonMode = Library::C3DTypes::PmLine;
}

void CSDKMapView::SetPolygonModePoint()
{
    Renderer::CObjectRenderer::ms_ePolygonMode = Library::C3DTypes::PmPoint;
}

float CSDKMapView::GetMapLoadStatus() const
{
    return MapView().GetMapLoadStatus();
}

void CSDKMapView::SaveScreenshot(const std::string& path)
{
    m_window.SaveScreenshot(Root::CFilePath(path.c_str()));
}
