/*
 * Turns the markers, circles and polylines given in degrees into objects of the map model, and
 * prints how many of each there are. The given coordinates pass through At, which swaps their
 * order and scales them. The look of the objects is fixed by the constants, and one pin image
 * serves all markers.
 */
#include "MorvaHost/MapObjectsShown.h"

#include "Map/Source/Map/MapModel/ISDKMapModel.h"

#include "Renderer/Source/3D/Resources/CImage.h"

#include "Library/Source/Geo/DoublePosition.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

namespace MorvaHost
{
namespace
{
// An odd side gives the disc a middle pixel: the centre is (15 - 1) / 2 = 7.
constexpr int kPinSide = 15;
constexpr uint32_t kCircleLine = 0xFF8C3C14u;
constexpr uint32_t kCircleFill = 0x66E6A050u;
// Of the radius, in hundredths.
constexpr double kCircleLineWidth = 4.0;
constexpr float kLineWidth = 8.0f;
// Below the top byte the order is blue, green, red: 0xFFD06020 has blue 0xD0 and red 0x20, which
// makes the line blue.
constexpr uint32_t kLineColour = 0xFFD06020u;
constexpr uint32_t kLineBorder = 0xFF602808u;

// Takes latitude first, as the host's objects hold it, and gives longitude first in units of 1e-5
// degree: At(43.73, 7.42) has x 742000 and y 4373000.
Library::DOUBLEPOSITION At(double latitude, double longitude)
{
    return Library::DOUBLEPOSITION(longitude * 1e5, latitude * 1e5);
}

// A red disc with a white rim on a transparent square.
std::shared_ptr<Library::CImage> PinImage()
{
    std::vector<uint8_t> pixels;
    const double centre = (kPinSide - 1) / 2.0;
    for (int y = 0; y < kPinSide; ++y)
        for (int x = 0; x < kPinSide; ++x)
        {
            // With the centre at 7, pixel (7, 0) is 7 away and falls on the white rim, (7, 2) is 5
            // away and is red, and the corner (0, 0) is about 9.9 away and gets alpha 0.
            const double distance = std::hypot(x - centre, y - centre);
            const bool inside = distance <= centre;
            const bool rim = inside && distance > centre - 2.0;
            const uint8_t red = rim ? 255 : 220;
            const uint8_t other = rim ? 255 : 40;
            pixels.insert(pixels.end(), {red, other, other, static_cast<uint8_t>(inside ? 255 : 0)});
        }
    auto image = std::make_shared<Library::CImage>();
    image->Create(Library::C3DTypes::PfRGBA8888, kPinSide, kPinSide, pixels.data(), 1, true);
    return image;
}

const char* Plural(size_t count, const char* one, const char* many)
{
    return count == 1 ? one : many;
}
}  // namespace

void ShowMapObjects(Map::ISDKMapModel& model, const MapObjectList& objects)
{
    if (objects.Empty())
        return;
    const std::shared_ptr<Library::CImage> pin = PinImage();
    // Held over the whole list, so another holder of this lock finds either none of these objects
    // or all of them. The pin is drawn before it is taken.
    const std::lock_guard lock(model.m_lock);
    for (const HostMarker& shown : objects.markers)
    {
        Map::CMapMarker marker;
        marker.m_position = At(shown.latitude, shown.longitude);
        marker.m_image = pin;
        // The middle of the image, which is the centre of the disc, lies on the marker's position.
        marker.m_imageAnchor = Library::Point2(0.5f, 0.5f);
        marker.m_styledText.m_text = Root::CStringHashKey(shown.text.c_str());
        marker.m_styledText.m_style.m_fontSize = 14.0f;
        model.AddObjectImpl(marker);
    }
    for (const HostCircle& shown : objects.circles)
    {
        Map::CMapCircle circle(
            Map::CMapObject(0, At(shown.latitude, shown.longitude), true, 0, Map::EMapObjectType::Circle), shown.metres,
            kCircleLineWidth, kCircleLine, kCircleFill);
        model.AddObjectImpl(circle);
    }
    for (const HostPolyline& shown : objects.polylines)
    {
        std::vector<Library::LONGPOSITION> points;
        // The points are kept as LONGPOSITION, in the same 1e-5 degree units and with longitude
        // first.
        for (const auto& [latitude, longitude] : shown.points)
            points.push_back(At(latitude, longitude).l());
        // The line is placed by its points, so the base object gets the invalid position.
        Map::CMapPolyline polyline(
            Map::CMapObject(0, Library::DOUBLEPOSITION::Invalid, true, 0, Map::EMapObjectType::Polyline),
            std::move(points), kLineWidth, kLineColour);
        polyline.SetSecondaryColor(kLineBorder);
        polyline.SetProperties(/*dashed=*/false, /*scalableWidth=*/false, /*borders=*/true);
        model.AddObjectImpl(polyline);
    }
}

void PrintMapObjects(const MapObjectList& objects)
{
    if (objects.Empty())
        return;
    std::printf("objects shown: %zu %s, %zu %s, %zu %s\n", objects.markers.size(),
                Plural(objects.markers.size(), "marker", "markers"), objects.circles.size(),
                Plural(objects.circles.size(), "circle", "circles"), objects.polylines.size(),
                Plural(objects.polylines.size(), "polyline", "polylines"));
}
}  // namespace MorvaHost
