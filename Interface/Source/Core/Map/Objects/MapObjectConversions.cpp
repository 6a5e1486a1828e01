/*
 * Translates map objects field by field between the application's types and the engine's records,
 * one stateless TypeLinkerTempl specialization for each direction. A conversion for one kind of
 * object first builds the common part through the MapObject conversion, directly or by way of
 * EngineBase and PublicBase, then fills in what is its own. Enumerations, text styles, images and
 * routes pass through the smaller conversions, and the helpers in the unnamed namespace hold the
 * limits and the zoom band. A round trip can lose things: bounded numbers come back bounded, and
 * the application's tag and data come back as 0.
 */
#include "Core/Map/Objects/MapObjectConversions.h"

#include "Core/Map/Objects/ImageConversions.h"
#include "Core/Position/GeoCoordinatesFactory.h"
#include "Core/Routing/Manager/EngineRoutes.h"
#include "Core/Routing/RouteImpl.h"

#include "Map/Source/Map/Objects/NinePatch/NinePatchImage.h"

#include "Library/Source/Math/Point2.h"
#include "Library/Source/Screen/CSize.h"
#include "Root/Source/String/CString.h"
#include "Root/Source/String/CStringHashKey.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace Morva
{
namespace
{
using PublicImage = std::shared_ptr<const Map::Image>;
using EngineImage = std::shared_ptr<Library::CImage>;

// What the engine draws without overflowing its integers.
constexpr double kMostRadius = 1e7;      // metres
constexpr float kMostFontSize = 200.0f;  // points

// Within lowest ... highest; NaN is lowest.
template <class T> T Bounded(T value, T lowest, T highest)
{
    // The test is written as >= because ordered comparisons with NaN are false, which sends NaN to
    // lowest. Turned round to value < lowest, it would let NaN reach std::min and come out
    // unchanged. With 0 and 200: 350 gives 200, -5 gives 0, NaN gives 0. Expects lowest not above
    // highest.
    return value >= lowest ? std::min(value, highest) : lowest;
}

Library::Point2 EnginePoint(const Point2<float>& point)
{
    return {point.x, point.y};
}

Point2<float> PublicPoint(const Library::Point2& point)
{
    return {point.x, point.y};
}

Library::CSize EngineSize(const Point2<int>& size)
{
    // Width and height go over as they are; zero and negative sizes are not filtered here.
    return {size.x, size.y};
}

Point2<int> PublicSize(const Library::CSize& size)
{
    return {size.cx, size.cy};
}

::Map::ClickableInsets EngineInsets(const Rectangle<int>& insets)
{
    // The four values are matched by position, so left, top, right, bottom must stay in step with
    // PublicInsets, which reads them back by name.
    return {insets.left, insets.top, insets.right, insets.bottom};
}

Rectangle<int> PublicInsets(const ::Map::ClickableInsets& insets)
{
    return {insets.left, insets.top, insets.right, insets.bottom};
}

// The result can be empty even for an image that is present, when its format or size does not suit
// the engine, so a caller that builds on it has to test it first. Repeated calls with one picture
// share one engine image while that image lives.
EngineImage ToEngine(const PublicImage& image)
{
    return TypeLinkerTempl<PublicImage, EngineImage>()(image);
}

PublicImage ToPublic(const EngineImage& image)
{
    return TypeLinkerTempl<EngineImage, PublicImage>()(image);
}

// The common part with the zoom band that markers and smart labels have.
::Map::CMapObject EngineBase(const Map::MapObject& object, float minZoom, float maxZoom)
{
    ::Map::CMapObject base = TypeLinkerTempl<Map::MapObject, ::Map::CMapObject>()(object);
    // The common conversion knows no zoom levels, so they are added here. Routes, circles and
    // polylines skip this helper and keep the zoom band the record starts with.
    base.m_minZoom = minZoom;
    base.m_maxZoom = maxZoom;
    return base;
}

// Takes a record of any kind by its CMapObject base; the kind survives because it is read through
// GetType(). Zoom levels are not part of the result, so markers and smart labels read them
// separately.
Map::MapObject PublicBase(const ::Map::CMapObject& record)
{
    return TypeLinkerTempl<::Map::CMapObject, Map::MapObject>()(record);
}

// Used in both directions, so neither side sees a style outside 0 to 2: 2 stays 2, while 3 and -1
// become 0, the plain fallback.
std::int32_t FontStyle(std::int32_t style)
{
    return style >= 0 && style <= 2 ? style : 0;
}
}  // namespace

::Map::EMapObjectType
TypeLinkerTempl<Map::EMapObjectType, ::Map::EMapObjectType>::operator()(const Map::EMapObjectType& type) const
{
    // With no default label, a compiler that warns about unhandled enumerators can report a kind
    // added later. A number that matches no enumerator falls out of the switch and takes the
    // fallback below.
    switch (type)
    {
    case Map::EMapObjectType::Marker:
        return ::Map::EMapObjectType::Marker;
    case Map::EMapObjectType::SmartLabel:
        return ::Map::EMapObjectType::SmartLabel;
    case Map::EMapObjectType::Polyline:
        return ::Map::EMapObjectType::Polyline;
    case Map::EMapObjectType::Route:
        return ::Map::EMapObjectType::Route;
    case Map::EMapObjectType::Circle:
        return ::Map::EMapObjectType::Circle;
    case Map::EMapObjectType::Unknown:
        break;
    }
    return ::Map::EMapObjectType::NoParticularKind;
}

Map::EMapObjectType
TypeLinkerTempl<::Map::EMapObjectType, Map::EMapObjectType>::operator()(const ::Map::EMapObjectType& type) const
{
    // The two enumerations number their kinds differently, so a cast cannot replace the table:
    // engine Route is 1, which is the public number of Marker. A record that was given only the
    // common part comes back as Unknown.
    switch (type)
    {
    case ::Map::EMapObjectType::Marker:
        return Map::EMapObjectType::Marker;
    case ::Map::EMapObjectType::Route:
        return Map::EMapObjectType::Route;
    case ::Map::EMapObjectType::Circle:
        return Map::EMapObjectType::Circle;
    case ::Map::EMapObjectType::Polyline:
        return Map::EMapObjectType::Polyline;
    case ::Map::EMapObjectType::SmartLabel:
        return Map::EMapObjectType::SmartLabel;
    case ::Map::EMapObjectType::NoParticularKind:
        break;
    }
    return Map::EMapObjectType::Unknown;
}

::Map::ERouteDisplay
TypeLinkerTempl<Map::ERouteDisplay, ::Map::ERouteDisplay>::operator()(const Map::ERouteDisplay& display) const
{
    switch (display)
    {
    case Map::ERouteDisplay::Primary:
        return ::Map::ERouteDisplay::Primary;
    case Map::ERouteDisplay::Alternative:
        return ::Map::ERouteDisplay::Alternative;
    case Map::ERouteDisplay::Custom:
        break;
    }
    // Custom and any unnamed number end here, so a display of 7 reaches the engine as 2 and comes
    // back as 2.
    return ::Map::ERouteDisplay::Custom;
}

Map::ERouteDisplay
TypeLinkerTempl<::Map::ERouteDisplay, Map::ERouteDisplay>::operator()(const ::Map::ERouteDisplay& display) const
{
    switch (display)
    {
    case ::Map::ERouteDisplay::Primary:
        return Map::ERouteDisplay::Primary;
    case ::Map::ERouteDisplay::Alternative:
        return Map::ERouteDisplay::Alternative;
    case ::Map::ERouteDisplay::Custom:
        break;
    }
    return Map::ERouteDisplay::Custom;
}

Map::EMapObjectResult
TypeLinkerTempl<::Map::EMapObjectResult, Map::EMapObjectResult>::operator()(const ::Map::EMapObjectResult& result) const
{
    // The numbers cross over between the two enumerations: a plain cast would turn InvalidObject
    // (1) into the public NotFound (1). NoEngineModel never comes from this table, since it tells
    // of a missing engine model and not of an engine's answer.
    switch (result)
    {
    case ::Map::EMapObjectResult::Success:
        return Map::EMapObjectResult::Success;
    case ::Map::EMapObjectResult::InvalidObject:
        return Map::EMapObjectResult::Refused;
    case ::Map::EMapObjectResult::NotFound:
        break;
    }
    return Map::EMapObjectResult::NotFound;
}

::Map::CMapTextStyle
TypeLinkerTempl<Map::MapTextStyle, ::Map::CMapTextStyle>::operator()(const Map::MapTextStyle& style) const
{
    ::Map::CMapTextStyle engine;
    engine.m_fontSize = Bounded(style.fontSize, 0.0f, kMostFontSize);
    // Unlike the font size, the border size is passed on unbounded.
    engine.m_borderSize = style.borderSize;
    engine.m_fontStyle = FontStyle(style.fontStyle);
    engine.m_textColor = PackedColor(style.textColor);
    engine.m_borderColor = PackedColor(style.borderColor);
    return engine;
}

Map::MapTextStyle
TypeLinkerTempl<::Map::CMapTextStyle, Map::MapTextStyle>::operator()(const ::Map::CMapTextStyle& style) const
{
    Map::MapTextStyle result;
    // Reads what the engine holds, not what the application once set: a font size of 350 was
    // stored as 200 and comes back as 200.
    result.fontSize = style.m_fontSize;
    result.borderSize = style.m_borderSize;
    // Checked again on the way back, because a record need not have come from the conversion
    // above.
    result.fontStyle = FontStyle(style.m_fontStyle);
    result.textColor = ColorFromPacked(style.m_textColor);
    result.borderColor = ColorFromPacked(style.m_borderColor);
    return result;
}

::Map::StyledText TypeLinkerTempl<Map::StyledText, ::Map::StyledText>::operator()(const Map::StyledText& text) const
{
    // The text is handed over as a C string, so it ends at its first NUL character.
    return {Root::CStringHashKey(Root::CString(text.text.c_str())),
            TypeLinkerTempl<Map::MapTextStyle, ::Map::CMapTextStyle>()(text.style)};
}

Map::StyledText TypeLinkerTempl<::Map::StyledText, Map::StyledText>::operator()(const ::Map::StyledText& text) const
{
    return {text.m_text.GetText().GetBuffer(),
            TypeLinkerTempl<::Map::CMapTextStyle, Map::MapTextStyle>()(text.m_style)};
}

std::shared_ptr<Routing::IRoute>
TypeLinkerTempl<std::shared_ptr<Router::Route>, std::shared_ptr<Routing::IRoute>>::operator()(
    const std::shared_ptr<Router::Route>& route) const
{
    // The bare pointer only lends the public route for the call, and an empty one goes in as null.
    // The result is a shared pointer, so a record holding it keeps the engine route alive without
    // the public route.
    return Router::RouteImpl::EngineRouteOf(route.get());
}

std::shared_ptr<Router::Route>
TypeLinkerTempl<std::shared_ptr<Routing::IRoute>, std::shared_ptr<Router::Route>>::operator()(
    const std::shared_ptr<Routing::IRoute>& route) const
{
    // Unlike images, routes do not come back as the same object: each call wraps the engine route
    // anew, so comparing public route pointers after a round trip tells nothing about whether the
    // routes are the same.
    return Router::PublicRoute(route);
}

::Map::CMapObject TypeLinkerTempl<Map::MapObject, ::Map::CMapObject>::operator()(const Map::MapObject& object) const
{
    // The application's tag and data are not handed over. The coordinates are not checked for
    // validity here either; only the polyline conversion checks its vertices.
    return ::Map::CMapObject(object.identifier,
                             TypeLinkerTempl<Position::GeoCoordinates, Library::DOUBLEPOSITION>()(object.coordinates),
                             object.visible, object.zIndex, ::Map::EMapObjectType::NoParticularKind);
}

Map::MapObject TypeLinkerTempl<::Map::CMapObject, Map::MapObject>::operator()(const ::Map::CMapObject& record) const
{
    // This constructor leaves applicationTag and applicationData at 0, so an application that
    // needs them has to find its own object by the identifier.
    return Map::MapObject(TypeLinkerTempl<::Map::EMapObjectType, Map::EMapObjectType>()(record.GetType()),
                          TypeLinkerTempl<Library::DOUBLEPOSITION, Position::GeoCoordinates>()(record.GetPosition()),
                          record.GetId(), record.m_visible, record.m_zIndex);
}

::Map::CMapMarker TypeLinkerTempl<Map::MapMarker, ::Map::CMapMarker>::operator()(const Map::MapMarker& marker) const
{
    ::Map::CMapMarker engine(EngineBase(marker, marker.minZoom, marker.maxZoom), PackedColor(marker.color));
    engine.m_imageAnchor = EnginePoint(marker.anchor);
    engine.m_clickableInsets = EngineInsets(marker.clickableInsets);
    engine.m_imageCollision = marker.imageCollision;
    engine.m_textCollision = marker.textCollision;
    engine.m_styledText = TypeLinkerTempl<Map::StyledText, ::Map::StyledText>()(marker.text);
    engine.m_textAnchor = EnginePoint(marker.textAnchor);
    engine.m_textPivot = EnginePoint(marker.textPivot);
    // Empty when the marker has no image or one the engine cannot take; the other fields are still
    // filled in, which leaves the text.
    engine.m_image = ToEngine(marker.image);
    return engine;
}

Map::MapMarker TypeLinkerTempl<::Map::CMapMarker, Map::MapMarker>::operator()(const ::Map::CMapMarker& record) const
{
    // The constructor copies the common part whole, so the type is the one read from the record
    // and is not forced to Marker.
    Map::MapMarker marker(PublicBase(record), ColorFromPacked(record.m_color));
    marker.image = ToPublic(record.m_image);
    marker.anchor = PublicPoint(record.m_imageAnchor);
    marker.clickableInsets = PublicInsets(record.m_clickableInsets);
    marker.text = TypeLinkerTempl<::Map::StyledText, Map::StyledText>()(record.m_styledText);
    marker.imageCollision = record.m_imageCollision;
    marker.textCollision = record.m_textCollision;
    marker.textAnchor = PublicPoint(record.m_textAnchor);
    marker.textPivot = PublicPoint(record.m_textPivot);
    // PublicBase does not carry the zoom levels; without these two lines the marker would come
    // back with the defaults of 0 and 21.
    marker.minZoom = record.m_minZoom;
    marker.maxZoom = record.m_maxZoom;
    return marker;
}

::Map::CMapRoute TypeLinkerTempl<Map::MapRoute, ::Map::CMapRoute>::operator()(const Map::MapRoute& route) const
{
    return ::Map::CMapRoute(
        TypeLinkerTempl<Map::MapObject, ::Map::CMapObject>()(route),
        TypeLinkerTempl<std::shared_ptr<Router::Route>, std::shared_ptr<Routing::IRoute>>()(route.route),
        TypeLinkerTempl<Map::ERouteDisplay, ::Map::ERouteDisplay>()(route.display));
}

Map::MapRoute TypeLinkerTempl<::Map::CMapRoute, Map::MapRoute>::operator()(const ::Map::CMapRoute& record) const
{
    Map::MapRoute route;
    // Assigns only the MapObject part of the route, replacing its type, identifier, position and
    // drawing state. The members MapRoute adds keep their defaults until they are set below.
    static_cast<Map::MapObject&>(route) = PublicBase(record);
    route.route =
        TypeLinkerTempl<std::shared_ptr<Routing::IRoute>, std::shared_ptr<Router::Route>>()(record.GetRoute());
    route.display = TypeLinkerTempl<::Map::ERouteDisplay, Map::ERouteDisplay>()(record.GetRouteType());
    return route;
}

::Map::CMapCircle TypeLinkerTempl<Map::MapCircle, ::Map::CMapCircle>::operator()(const Map::MapCircle& circle) const
{
    // A radius of 2e7 m becomes 1e7. The line width is only widened to double, which is exact for
    // 32-bit integers, so a negative width passes through here.
    return ::Map::CMapCircle(TypeLinkerTempl<Map::MapObject, ::Map::CMapObject>()(circle),
                             Bounded(circle.radius, 0.0, kMostRadius), static_cast<double>(circle.lineWidth),
                             PackedColor(circle.lineColor), PackedColor(circle.fillColor));
}

Map::MapCircle TypeLinkerTempl<::Map::CMapCircle, Map::MapCircle>::operator()(const ::Map::CMapCircle& record) const
{
    Map::MapCircle circle(PublicBase(record));
    circle.radius = record.m_radius;
    // Converting a double outside the range of the integer is undefined behaviour, so it is
    // bounded first; INT32_MAX is exact as a double. Fractions are cut off: 2.7 gives 2, and -5 or
    // NaN gives 0.
    circle.lineWidth = static_cast<std::int32_t>(Bounded(record.m_lineWidth, 0.0, static_cast<double>(INT32_MAX)));
    circle.lineColor = ColorFromPacked(record.m_lineColor);
    circle.fillColor = ColorFromPacked(record.m_fillColor);
    return circle;
}

::Map::CMapPolyline
TypeLinkerTempl<Map::MapPolyline, ::Map::CMapPolyline>::operator()(const Map::MapPolyline& polyline) const
{
    std::vector<Library::LONGPOSITION> points;
    points.reserve(polyline.vertices.size());
    for (const Position::GeoCoordinates& vertex : polyline.vertices)
    {
        if (!vertex.IsValidGeo())
        {
            // Drops the points already collected too. With the third of five vertices invalid, two
            // points would otherwise remain, enough for the engine to draw a shortened line
            // instead of refusing the object.
            points.clear();
            break;
        }
        points.push_back(TypeLinkerTempl<Position::GeoCoordinates, Library::LONGPOSITION>()(vertex));
    }
    ::Map::CMapPolyline engine(TypeLinkerTempl<Map::MapObject, ::Map::CMapObject>()(polyline), std::move(points),
                               polyline.lineWidth, PackedColor(polyline.primaryColor));
    engine.SetProperties(polyline.dashed, polyline.scalableWidth, polyline.borders);
    engine.SetSecondaryColor(PackedColor(polyline.secondaryColor));
    // For a solid line the record keeps its own dash values, so lengths set on the public object
    // do not reach the engine until dashed is set and the object is converted again.
    if (polyline.dashed)
        engine.SetDashParams(polyline.dashLength, polyline.secondaryDashLength, polyline.cornerRadius);
    return engine;
}

Map::MapPolyline
TypeLinkerTempl<::Map::CMapPolyline, Map::MapPolyline>::operator()(const ::Map::CMapPolyline& record) const
{
    Map::MapPolyline polyline(PublicBase(record));
    polyline.vertices.reserve(record.m_points.size());
    for (const Library::LONGPOSITION& point : record.m_points)
        polyline.vertices.push_back(TypeLinkerTempl<Library::LONGPOSITION, Position::GeoCoordinates>()(point));
    polyline.lineWidth = record.m_width;
    // The public secondary dash length is the record's gap length. For a solid line the three
    // values stay at the public defaults, since the record was never given the application's.
    if (record.m_dashed)
    {
        polyline.dashLength = record.m_dashLength;
        polyline.secondaryDashLength = record.m_dashGapLength;
        polyline.cornerRadius = record.m_dashCornerRadius;
    }
    polyline.primaryColor = ColorFromPacked(record.m_primaryColor);
    polyline.secondaryColor = ColorFromPacked(record.m_secondaryColor);
    polyline.dashed = record.m_dashed;
    polyline.scalableWidth = record.m_scalableWidth;
    polyline.borders = record.m_borders;
    return polyline;
}

::Map::MapSmartLabel
TypeLinkerTempl<Map::MapSmartLabel, ::Map::MapSmartLabel>::operator()(const Map::MapSmartLabel& label) const
{
    ::Map::MapSmartLabel engine(
        EngineBase(label, label.minZoom, label.maxZoom),
        TypeLinkerTempl<std::shared_ptr<Router::Route>, std::shared_ptr<Routing::IRoute>>()(label.route));
    engine.m_styledText = TypeLinkerTempl<Map::StyledText, ::Map::StyledText>()(label.text);
    engine.m_image = ToEngine(label.image);
    // The nine-patch image is built only around an engine image that exists. A missing or
    // unsuitable style image leaves m_background empty, which the way back tests for.
    if (EngineImage background = ToEngine(label.styleImage))
        engine.m_background = std::make_shared<::Map::NinePatchImage>(background);
    engine.m_clickableInsets = EngineInsets(label.clickableInsets);
    engine.m_imageAnchor = EnginePoint(label.anchor);
    engine.m_forcedSize = EngineSize(label.forcedSize);
    engine.m_maxImageSize = EngineSize(label.maxImageSize);
    engine.m_maxTextSize = EngineSize(label.maxTextSize);
    engine.m_horizontalMirroring = label.horizontalMirroring;
    engine.m_verticalMirroring = label.verticalMirroring;
    return engine;
}

Map::MapSmartLabel
TypeLinkerTempl<::Map::MapSmartLabel, Map::MapSmartLabel>::operator()(const ::Map::MapSmartLabel& record) const
{
    Map::MapSmartLabel label(
        PublicBase(record),
        TypeLinkerTempl<std::shared_ptr<Routing::IRoute>, std::shared_ptr<Router::Route>>()(record.m_route));
    label.text = TypeLinkerTempl<::Map::StyledText, Map::StyledText>()(record.m_styledText);
    label.image = ToPublic(record.m_image);
    // A label without a background has nothing to call GetImage() on; its styleImage then stays as
    // constructed.
    if (record.m_background)
        label.styleImage = ToPublic(record.m_background->GetImage());
    label.clickableInsets = PublicInsets(record.m_clickableInsets);
    label.anchor = PublicPoint(record.m_imageAnchor);
    label.forcedSize = PublicSize(record.m_forcedSize);
    label.maxImageSize = PublicSize(record.m_maxImageSize);
    label.maxTextSize = PublicSize(record.m_maxTextSize);
    label.horizontalMirroring = record.m_horizontalMirroring;
    label.verticalMirroring = record.m_verticalMirroring;
    label.minZoom = record.m_minZoom;
    label.maxZoom = record.m_maxZoom;
    return label;
}

::Map::CClusterLayer
TypeLinkerTempl<Map::ClusterLayer, ::Map::CClusterLayer>::operator()(const Map::ClusterLayer& layer) const
{
    ::Map::CClusterLayer engine;
    engine.SetId(layer.identifier);
    // Bounded while still unsigned, before the cast: 4000000000 becomes 2147483647, where a bare
    // cast would give -294967296 and turn a very high priority into a negative one.
    engine.m_priority = static_cast<std::int32_t>(std::min<std::uint32_t>(layer.priority, INT32_MAX));
    // The identifiers are taken over as they are; whether they belong to markers on the map is not
    // checked here.
    engine.m_markerIds = layer.markerIdentifiers;
    engine.m_detectVehicleCollision = layer.detectVehicleCollision;
    return engine;
}

Map::ClusterLayer
TypeLinkerTempl<::Map::CClusterLayer, Map::ClusterLayer>::operator()(const ::Map::CClusterLayer& record) const
{
    Map::ClusterLayer layer;
    // A negative engine priority becomes 0; cast directly, -1 would turn into 4294967295, the
    // highest public priority.
    layer.priority = static_cast<std::uint32_t>(std::max(record.m_priority, 0));
    layer.detectVehicleCollision = record.m_detectVehicleCollision;
    layer.markerIdentifiers = record.m_markerIds;
    layer.identifier = record.GetId();
    return layer;
}
}  // namespace Morva
