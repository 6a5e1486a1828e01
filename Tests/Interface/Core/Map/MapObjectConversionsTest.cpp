// The application's map objects as engine records and back: the engine images of public images and their cache,
// each kind's members both ways, and the tables of the enumerations with their fallbacks.
#include "Core/Map/Objects/MapObjectConversions.h"
#include "Core/Map/Objects/ImageConversions.h"

#include "Support/NinePatch/NinePatchPictures.h"

#include "Map/Source/Map/Objects/NinePatch/NinePatchImage.h"
#include "Renderer/Source/3D/Resources/CImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

namespace
{
using Morva::TypeLinkerTempl;
using Morva::Position::GeoCoordinates;
using PublicImage = std::shared_ptr<const Morva::Map::Image>;
using EngineImage = std::shared_ptr<Library::CImage>;

// Degrees, latitude first. The engine's positions have the longitude first, so the two numbers
// change places in every comparison with a record.
const GeoCoordinates kHarbour{43.7350, 7.4230};

// A picture of width x height whose bytes count up from seed.
std::shared_ptr<Morva::Map::Image> Picture(std::uint64_t width, std::uint64_t height, std::uint8_t seed = 0)
{
    auto image = std::make_shared<Morva::Map::Image>();
    image->format = Morva::Map::Image::FormatRGBA8Premultiplied;
    image->width = width;
    image->height = height;
    // The buffer's size comes from ByteCount, so width and height must be set before this line. At
    // four bytes a pixel a 3 x 2 picture takes 24 bytes.
    image->data = std::make_unique<std::uint8_t[]>(image->ByteCount());
    // Each sum is cut to eight bits, so the bytes start again at seed after 256 of them.
    for (std::size_t byte = 0; byte < image->ByteCount(); ++byte)
        image->data[byte] = static_cast<std::uint8_t>(seed + byte);
    return image;
}

// The converter is a temporary made for each call, so whatever lets two calls return the same
// engine image has to outlive the converter object.
EngineImage ToEngine(const PublicImage& image)
{
    return TypeLinkerTempl<PublicImage, EngineImage>()(image);
}

// Takes images of both origins: one made by ToEngine leads back to its public image, while one
// filled by the engine's own Create gives a new public image with copied pixels.
PublicImage ToPublic(const EngineImage& image)
{
    return TypeLinkerTempl<EngineImage, PublicImage>()(image);
}

// The image must have its buffer, holding at least ByteCount bytes; the result is a copy, so it
// can be compared after the image is gone.
std::vector<std::uint8_t> Bytes(const Morva::Map::Image& image)
{
    return {image.data.get(), image.data.get() + image.ByteCount()};
}

// The engine image holds the pixels; the same public image gives the same engine image while that one lives, a new
// one once it is gone; the engine image gives back the public image itself.
TEST(MapObjectConversionsTest, APublicImageHasOneEngineImageWhileItLives)
{
    // 24 bytes, 7 to 30, which the memcmp below compares in full.
    const PublicImage picture = Picture(3, 2, 7);
    EngineImage first = ToEngine(picture);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetPixelFormat(), Library::C3DTypes::PfRGBA8888);
    ASSERT_EQ(first->GetInfo().m_vecMipMaps.size(), 1u);
    EXPECT_EQ(first->GetInfo().m_vecMipMaps[0].m_nWidth, 3u);
    EXPECT_EQ(first->GetInfo().m_vecMipMaps[0].m_nHeight, 2u);
    EXPECT_EQ(std::memcmp(first->GetData(), picture->data.get(), 24), 0);
    // Shared pointers compare by address, so this asks for the very same object and not for equal
    // pixels.
    EXPECT_EQ(ToEngine(picture), first);
    EXPECT_EQ(ToPublic(first), picture);
    // The same size and the same bytes in another public image give another engine image: the
    // cache goes by the object, not by its content.
    EXPECT_NE(ToEngine(Picture(3, 2, 7)), first);

    // This drops the last owner in the test, so the conversion below has to work after the cached
    // image has died. The new image is not compared with the old address, because the allocator
    // may hand that address out again.
    first.reset();
    const EngineImage second = ToEngine(picture);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(ToEngine(picture), second);
    EXPECT_EQ(ToPublic(second), picture);
}

// The engine image keeps its public image alive, so the picture's address stays its own while the engine image lives.
TEST(MapObjectConversionsTest, TheEngineImageKeepsItsPublicImage)
{
    // A weak pointer watches the picture without owning it, so it tells whether something else
    // still does.
    std::weak_ptr<const Morva::Map::Image> watched;
    EngineImage engine;
    {
        // The picture's own pointer ends with this block; after it only the engine image can keep
        // the pixels alive.
        const PublicImage picture = Picture(2, 2);
        watched = picture;
        engine = ToEngine(picture);
    }
    EXPECT_FALSE(watched.expired());
    // Two null pointers would be equal too; the check above that the picture has not expired rules
    // that out.
    EXPECT_EQ(ToPublic(engine), watched.lock());
    // With the engine image gone the public image goes as well, which shows that the cache owns
    // neither of them.
    engine.reset();
    EXPECT_TRUE(watched.expired());
}

// Threads converting one picture at once, while one engine image of it is held, all get that engine image.
TEST(MapObjectConversionsTest, ThreadsShareTheCache)
{
    const PublicImage picture = Picture(4, 4);
    // Must stay alive until the threads are joined. Without it the engine image could die between
    // two conversions, and a later one would rightly differ from the first.
    const EngineImage held = ToEngine(picture);
    std::vector<std::thread> threads;
    // Sized before the threads start and never resized, with one int for each thread, so no two
    // threads write the same element. A vector of bool would pack neighbouring elements into
    // shared bytes and lose that.
    std::vector<int> same(8, 0);
    for (int thread = 0; thread < 8; ++thread)
        threads.emplace_back(
            [&, thread]
            {
                for (int k = 0; k < 200; ++k)
                {
                    // A picture that lives for one pass only, so that images come and go while the
                    // other threads look up the shared one: 8 threads x 200 passes make 1600 of
                    // them.
                    const PublicImage own = Picture(1, 1);
                    // Both conversions have to succeed for a pass to count; the totals are checked
                    // on the main thread.
                    same[thread] += ToEngine(picture) == held && ToEngine(own) != nullptr ? 1 : 0;
                }
            });
    // The join comes before the counts are read, and before the locals the lambdas refer to go out
    // of scope.
    for (std::thread& thread : threads)
        thread.join();
    for (int count : same)
        EXPECT_EQ(count, 200);
}

// What cannot become an engine image gives none, and its pixels are not read.
TEST(MapObjectConversionsTest, ImagesWithoutPixelsOrTooLargeGiveNone)
{
    // The format is a plain number here, so that values outside the known ones can be given;
    // pixels tells whether the image gets a buffer at all.
    struct Case
    {
        const char* name;
        std::uint32_t format;
        std::uint64_t width;
        std::uint64_t height;
        bool pixels;
    };
    // Each row breaks one condition. A side of 2^31 is one more than the largest int. 65536 x
    // 16384 x 4 bytes is 2^32, one more than 32 bits hold. 2^40 x 2^40 is 2^80, which wraps to 0
    // in 64 bits, so a size checked only after multiplying would look small.
    const Case cases[] = {
        {"no pixels", 1, 2, 2, false},
        {"no width", 1, 0, 2, true},
        {"no height", 1, 2, 0, true},
        {"format 0", 0, 2, 2, true},
        {"format 2", 2, 2, 2, true},
        {"a side beyond int", 1, std::uint64_t{1} << 31, 1, true},
        {"bytes beyond 32 bits", 1, 65536, 16384, true},
        {"bytes beyond 64 bits", 1, std::uint64_t{1} << 40, std::uint64_t{1} << 40, true},
    };
    EXPECT_EQ(ToEngine(nullptr), nullptr);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto image = std::make_shared<Morva::Map::Image>();
        image->format = c.format;
        image->width = c.width;
        image->height = c.height;
        // Sixteen bytes are enough for 2 x 2 pixels but far too few for the three large cases, so
        // a conversion that trusted their sizes would read past the buffer.
        if (c.pixels)
            image->data = std::make_unique<std::uint8_t[]>(16);
        EXPECT_EQ(ToEngine(image), nullptr);
    }
}

// An engine image of the engine's own is copied: the first level's rows of RGBA8888; other formats, and a described
// image without its buffer, give none.
TEST(MapObjectConversionsTest, EngineImagesOfTheEngineAreCopied)
{
    // 3 x 2, then its second level of 1 x 1.
    std::vector<std::uint8_t> pixels(28);
    // 24 bytes for the first level and 4 for the second. Counting from 1 to 28 makes every byte
    // different and none zero, so a shifted or blank copy shows.
    for (std::size_t byte = 0; byte < pixels.size(); ++byte)
        pixels[byte] = static_cast<std::uint8_t>(byte + 1);
    auto engine = std::make_shared<Library::CImage>();
    // The 2 after the pixels is the number of levels, and the last argument asks for the image to
    // have its own buffer.
    ASSERT_TRUE(engine->Create(Library::C3DTypes::PfRGBA8888, 3, 2, pixels.data(), 2, true));
    const PublicImage copy = ToPublic(engine);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->format, Morva::Map::Image::FormatRGBA8Premultiplied);
    EXPECT_EQ(copy->width, 3u);
    EXPECT_EQ(copy->height, 2u);
    // 3 x 2 x 4 = 24 bytes; the second level's 25 to 28 must not follow them.
    EXPECT_EQ(Bytes(*copy), std::vector<std::uint8_t>(pixels.begin(), pixels.begin() + 24));

    auto rgb = std::make_shared<Library::CImage>();
    // The assertion makes sure that the engine itself accepts this format, so the null below is
    // the conversion's answer and not the result of a failed Create.
    ASSERT_TRUE(rgb->Create(Library::C3DTypes::PfRGB888, 2, 2, pixels.data(), 1, true));
    EXPECT_EQ(ToPublic(rgb), nullptr);
    auto described = std::make_shared<Library::CImage>();
    // Format and size are set but there are no pixels behind them, so checking the size alone
    // would not be enough to copy from this image.
    ASSERT_TRUE(described->Create(Library::C3DTypes::PfRGBA8888, 3, 2, nullptr, 1, /*allocate=*/false));
    EXPECT_EQ(ToPublic(described), nullptr);
    EXPECT_EQ(ToPublic(std::make_shared<Library::CImage>()), nullptr);
    EXPECT_EQ(ToPublic(nullptr), nullptr);
}

// The values inside a group mostly differ, such as the insets 1 to 4, so that two swapped sides or
// channels show in the comparison.
Morva::Map::MapMarker SetMarker()
{
    Morva::Map::MapMarker marker(kHarbour, Picture(2, 3));
    marker.identifier = 12;
    marker.visible = false;
    marker.zIndex = 4;
    marker.color = {1, 2, 3, 4};
    marker.anchor = {0.5f, 1.0f};
    marker.clickableInsets = {1, 2, 3, 4};
    marker.text = {"Boulevard Albert 1er", {}};
    marker.text.style.fontStyle = Morva::Map::MapTextStyle::Bold;
    marker.imageCollision = true;
    marker.textCollision = true;
    marker.textAnchor = {0.5f, 0.0f};
    marker.textPivot = {0.5f, 1.0f};
    marker.minZoom = 12.0f;
    marker.maxZoom = 18.0f;
    return marker;
}

// Every member of a marker reaches the engine record where the engine keeps it, and comes back.
TEST(MapObjectConversionsTest, AMarkerComesBackWithEveryMember)
{
    const Morva::Map::MapMarker marker = SetMarker();
    const Map::CMapMarker engine = TypeLinkerTempl<Morva::Map::MapMarker, Map::CMapMarker>()(marker);
    EXPECT_EQ(engine.GetType(), Map::EMapObjectType::Marker);
    EXPECT_EQ(engine.GetId(), 12);
    // The engine counts in hundred-thousandths of a degree: the longitude 7.4230 becomes 742300 in
    // lX, and the latitude 43.7350 becomes 4373500 in lY.
    EXPECT_DOUBLE_EQ(engine.GetPosition().lX, 742300.0);
    EXPECT_DOUBLE_EQ(engine.GetPosition().lY, 4373500.0);
    EXPECT_FALSE(engine.m_visible);
    EXPECT_EQ(engine.m_zIndex, 4);
    // The first channel sits in the lowest byte: {1, 2, 3, 4} is 1 + (2 << 8) + (3 << 16) + (4 <<
    // 24).
    EXPECT_EQ(engine.m_color, 0x04030201u);
    EXPECT_EQ(engine.m_clickableInsets.left, 1);
    EXPECT_EQ(engine.m_clickableInsets.bottom, 4);
    EXPECT_EQ(engine.m_styledText.m_text.GetText(), Root::CString("Boulevard Albert 1er"));
    EXPECT_EQ(engine.m_styledText.m_style.m_fontStyle, 1);
    EXPECT_EQ(engine.m_textAnchor.x, 0.5f);
    EXPECT_EQ(engine.m_textPivot.y, 1.0f);
    EXPECT_EQ(engine.m_minZoom, 12.0f);
    EXPECT_EQ(engine.m_maxZoom, 18.0f);
    // The record holds an engine image; that it leads back to the marker's own picture shows it
    // came through the same cache as ToEngine.
    EXPECT_EQ(ToPublic(engine.m_image), marker.image);

    const Morva::Map::MapMarker back = TypeLinkerTempl<Map::CMapMarker, Morva::Map::MapMarker>()(engine);
    EXPECT_EQ(back.baseKind, Morva::Map::ViewObject::kMapObject);
    EXPECT_EQ(back.type, Morva::Map::EMapObjectType::Marker);
    EXPECT_EQ(back.identifier, 12);
    EXPECT_FALSE(back.visible);
    EXPECT_EQ(back.zIndex, 4);
    // The degrees were multiplied and divided on the way, so they may differ in the last digits;
    // 1e-9 of a degree is about a tenth of a millimetre.
    EXPECT_NEAR(back.coordinates.latitude, kHarbour.latitude, 1e-9);
    EXPECT_NEAR(back.coordinates.longitude, kHarbour.longitude, 1e-9);
    EXPECT_EQ(back.color, marker.color);
    // The same picture object, not a copy with equal pixels.
    EXPECT_EQ(back.image, marker.image);
    EXPECT_EQ(back.anchor, marker.anchor);
    EXPECT_EQ(back.clickableInsets, marker.clickableInsets);
    EXPECT_EQ(back.text.text, marker.text.text);
    EXPECT_EQ(back.text.style.fontStyle, Morva::Map::MapTextStyle::Bold);
    EXPECT_TRUE(back.imageCollision);
    EXPECT_TRUE(back.textCollision);
    EXPECT_EQ(back.textAnchor, marker.textAnchor);
    EXPECT_EQ(back.textPivot, marker.textPivot);
    EXPECT_EQ(back.minZoom, 12.0f);
    EXPECT_EQ(back.maxZoom, 18.0f);
}

// A marker without a position is the engine's invalid position, which the engine refuses; back it is unset.
TEST(MapObjectConversionsTest, AnUnsetOrBrokenPositionIsTheInvalidOne)
{
    // Four ways to have no position: nothing set, a latitude that is not a number, an infinite
    // longitude, and a latitude one degree beyond the pole. One bad coordinate is enough, even
    // when the other is good.
    for (const GeoCoordinates& position :
         {GeoCoordinates{}, GeoCoordinates{std::nan(""), 7.4}, GeoCoordinates{43.7, INFINITY}, GeoCoordinates{91, 0}})
    {
        const Map::CMapMarker engine =
            TypeLinkerTempl<Morva::Map::MapMarker, Map::CMapMarker>()(Morva::Map::MapMarker(position));
        EXPECT_TRUE(engine.GetPosition() == Library::DOUBLEPOSITION::Invalid);
        const Morva::Map::MapMarker back = TypeLinkerTempl<Map::CMapMarker, Morva::Map::MapMarker>()(engine);
        EXPECT_FALSE(back.coordinates.IsValidGeo());
    }
}

// A circle keeps its members; a radius the engine cannot draw is bounded.
TEST(MapObjectConversionsTest, ACircleComesBackAndItsRadiusIsBounded)
{
    Morva::Map::MapCircle circle(Morva::Map::EMapObjectType::Circle, kHarbour);
    circle.identifier = 3;
    circle.zIndex = -2;
    circle.radius = 250.0;
    circle.lineWidth = 4;
    circle.lineColor = {10, 20, 30, 40};
    circle.fillColor = {50, 60, 70, 80};
    const Map::CMapCircle engine = TypeLinkerTempl<Morva::Map::MapCircle, Map::CMapCircle>()(circle);
    EXPECT_EQ(engine.GetType(), Map::EMapObjectType::Circle);
    EXPECT_EQ(engine.m_radius, 250.0);
    EXPECT_EQ(engine.m_lineWidth, 4.0);
    // 10, 20, 30 and 40 are 0x0A, 0x14, 0x1E and 0x28, put together from the lowest byte up.
    EXPECT_EQ(engine.m_lineColor, 0x281E140Au);
    const Morva::Map::MapCircle back = TypeLinkerTempl<Map::CMapCircle, Morva::Map::MapCircle>()(engine);
    EXPECT_EQ(back.type, Morva::Map::EMapObjectType::Circle);
    EXPECT_EQ(back.identifier, 3);
    EXPECT_EQ(back.zIndex, -2);
    EXPECT_EQ(back.radius, 250.0);
    EXPECT_EQ(back.lineWidth, 4);
    EXPECT_EQ(back.lineColor, circle.lineColor);
    EXPECT_EQ(back.fillColor, circle.fillColor);

    // Not a number and negative become 0, anything too large becomes 1e7. INFINITY is a float, so
    // it is made a double to give all the pairs the same type, which the list needs.
    for (const auto& [radius, bounded] :
         {std::pair{std::nan(""), 0.0}, std::pair{-5.0, 0.0}, std::pair{double{INFINITY}, 1e7}, std::pair{1e300, 1e7}})
    {
        SCOPED_TRACE(radius);
        circle.radius = radius;
        // The extra parentheses are needed: the preprocessor would otherwise split the macro's
        // arguments at the comma between the template arguments.
        EXPECT_EQ((TypeLinkerTempl<Morva::Map::MapCircle, Map::CMapCircle>()(circle).m_radius), bounded);
    }
}

// A polyline keeps its vertices and style; dash lengths pass only for a dashed line; a vertex that is no valid
// coordinate leaves the line without points, which the engine refuses.
TEST(MapObjectConversionsTest, APolylineComesBackAndDashesOnlyWhenDashed)
{
    Morva::Map::MapPolyline line({{43.7300, 7.4200}, {43.7310, 7.4215}, {43.7320, 7.4190}});
    line.lineWidth = 6.0f;
    line.primaryColor = {1, 1, 1, 255};
    line.secondaryColor = {2, 2, 2, 255};
    line.scalableWidth = true;
    line.borders = false;
    line.cornerRadius = 0.25f;
    Map::CMapPolyline engine = TypeLinkerTempl<Morva::Map::MapPolyline, Map::CMapPolyline>()(line);
    EXPECT_EQ(engine.GetType(), Map::EMapObjectType::Polyline);
    ASSERT_EQ(engine.m_points.size(), 3u);
    // The middle vertex, 43.7310 north and 7.4215 east, with the longitude first.
    EXPECT_EQ(engine.m_points[1], Library::LONGPOSITION(742150, 4373100));
    EXPECT_EQ(engine.m_width, 6.0f);
    EXPECT_EQ(engine.m_secondaryColor, 0xFF020202u);
    EXPECT_TRUE(engine.m_scalableWidth);
    EXPECT_FALSE(engine.m_borders);
    // The line is not dashed, so its 0.25 is not handed over and the record keeps the value it is
    // constructed with.
    EXPECT_EQ(engine.m_dashCornerRadius, Map::CMapPolyline().m_dashCornerRadius);
    Morva::Map::MapPolyline back = TypeLinkerTempl<Map::CMapPolyline, Morva::Map::MapPolyline>()(engine);
    EXPECT_EQ(back.type, Morva::Map::EMapObjectType::Polyline);
    // The vertices have four decimals, which a unit of a hundred-thousandth of a degree can hold,
    // so they come back equal.
    EXPECT_EQ(back.vertices, line.vertices);
    // Not the 0.25 that was set: that was dropped on the way to the engine, and what comes back is
    // the record's own value.
    EXPECT_EQ(back.cornerRadius, 1.5f);
    EXPECT_EQ(back.primaryColor, line.primaryColor);
    EXPECT_TRUE(back.scalableWidth);
    EXPECT_FALSE(back.borders);

    // The same line again with only this flag changed, so the differences below come from it
    // alone.
    line.dashed = true;
    engine = TypeLinkerTempl<Morva::Map::MapPolyline, Map::CMapPolyline>()(line);
    EXPECT_TRUE(engine.m_dashed);
    EXPECT_EQ(engine.m_dashCornerRadius, 0.25f);
    // The test sets no dash length on the line, so 3 is what a dashed line gets without one.
    EXPECT_EQ(engine.m_dashLength, 3.0f);
    back = TypeLinkerTempl<Map::CMapPolyline, Morva::Map::MapPolyline>()(engine);
    EXPECT_EQ(back.cornerRadius, 0.25f);

    // One unset vertex after three good ones empties the whole line; it is not merely left out,
    // which would draw a path other than the one asked for.
    line.vertices.push_back(GeoCoordinates{});
    EXPECT_TRUE((TypeLinkerTempl<Morva::Map::MapPolyline, Map::CMapPolyline>()(line).m_points.empty()));
}

// A smart label keeps its members; its style image is the bubble's nine-patch image and comes back as itself.
TEST(MapObjectConversionsTest, ASmartLabelComesBackWithItsBubble)
{
    const MorvaTest::CPicture bubble = MorvaTest::NinePatchPicture(
        24, 18, {{{0, 6}, {17, 23}}, {{0, 6}, {11, 17}}, {{7, 16}}, {{7, 10}}}, 0xFFF0E8E0u, 0xFF804020u, 4);
    // Only the format, the size and the buffer of this picture are used; its counted bytes are
    // overwritten by the next line.
    auto style = Picture(24, 18);
    // Copies 24 x 18 x 4 = 1728 bytes, so the bubble has to be made in the same size as the style
    // picture; change both together.
    std::memcpy(style->data.get(), bubble.m_vecPixels.data(), style->ByteCount());
    Morva::Map::MapSmartLabel label(nullptr, kHarbour);
    label.identifier = 8;
    label.text.text = "12 min";
    label.image = Picture(4, 4);
    label.styleImage = style;
    label.clickableInsets = {2, 2, 3, 3};
    label.anchor = {0.5f, 1.0f};
    label.forcedSize = {80, 30};
    label.maxImageSize = {16, 16};
    label.maxTextSize = {60, 20};
    label.horizontalMirroring = true;
    label.minZoom = 10.0f;
    label.maxZoom = 19.0f;
    const Map::MapSmartLabel engine = TypeLinkerTempl<Morva::Map::MapSmartLabel, Map::MapSmartLabel>()(label);
    EXPECT_EQ(engine.GetType(), Map::EMapObjectType::SmartLabel);
    EXPECT_EQ(engine.m_route, nullptr);
    ASSERT_NE(engine.m_background, nullptr);
    // The public image carries nothing but its pixels, format and size, so a configuration that is
    // not empty must have been read out of the pixels.
    EXPECT_FALSE(engine.m_background->GetConfig().IsEmpty());
    EXPECT_EQ(engine.m_clickableInsets.right, 3);
    EXPECT_EQ(engine.m_forcedSize, (Library::CSize{80, 30}));
    EXPECT_EQ(engine.m_minZoom, 10.0f);

    const Morva::Map::MapSmartLabel back = TypeLinkerTempl<Map::MapSmartLabel, Morva::Map::MapSmartLabel>()(engine);
    EXPECT_EQ(back.type, Morva::Map::EMapObjectType::SmartLabel);
    EXPECT_EQ(back.identifier, 8);
    EXPECT_EQ(back.route, nullptr);
    EXPECT_EQ(back.text.text, "12 min");
    EXPECT_EQ(back.image, label.image);
    // The background wraps the style image in a type of its own, yet the very same public object
    // has to come back out of it.
    EXPECT_EQ(back.styleImage, label.styleImage);
    EXPECT_EQ(back.clickableInsets, label.clickableInsets);
    EXPECT_EQ(back.anchor, label.anchor);
    EXPECT_EQ(back.forcedSize, label.forcedSize);
    EXPECT_EQ(back.maxImageSize, label.maxImageSize);
    EXPECT_EQ(back.maxTextSize, label.maxTextSize);
    EXPECT_TRUE(back.horizontalMirroring);
    // Only the horizontal flag was set, so this catches the two being crossed.
    EXPECT_FALSE(back.verticalMirroring);
    EXPECT_EQ(back.maxZoom, 19.0f);

    // No style image gives no background at all, rather than an empty one.
    label.styleImage = nullptr;
    EXPECT_EQ((TypeLinkerTempl<Morva::Map::MapSmartLabel, Map::MapSmartLabel>()(label).m_background), nullptr);
}

// A route without an engine route gives the engine record none, and its display is bounded to the table.
TEST(MapObjectConversionsTest, ARouteWithoutAnEngineRouteHasNone)
{
    Morva::Map::MapRoute route;
    // A number outside the table; it becomes Custom, which is number 2, and not the first entry.
    route.display = static_cast<Morva::Map::ERouteDisplay>(7);
    const Map::CMapRoute engine = TypeLinkerTempl<Morva::Map::MapRoute, Map::CMapRoute>()(route);
    EXPECT_EQ(engine.GetType(), Map::EMapObjectType::Route);
    EXPECT_EQ(engine.GetRoute(), nullptr);
    EXPECT_EQ(engine.GetRouteType(), Map::ERouteDisplay::Custom);
    const Morva::Map::MapRoute back = TypeLinkerTempl<Map::CMapRoute, Morva::Map::MapRoute>()(engine);
    EXPECT_EQ(back.type, Morva::Map::EMapObjectType::Route);
    EXPECT_EQ(back.route, nullptr);
    EXPECT_EQ(back.display, Morva::Map::ERouteDisplay::Custom);
    // Neither the colour nor the traffic flag was set on the route above, so these are the values
    // of a route nobody has changed.
    EXPECT_EQ(back.color, Morva::Map::DefaultMapObjectColor);
    EXPECT_TRUE(back.trafficVisible);
}

// A cluster layer keeps its members; a priority beyond the engine's int is its largest.
TEST(MapObjectConversionsTest, AClusterLayerComesBack)
{
    Morva::Map::ClusterLayer layer;
    layer.identifier = 5;
    layer.priority = 3;
    layer.detectVehicleCollision = false;
    layer.markerIdentifiers = {4, 9};
    const Map::CClusterLayer engine = TypeLinkerTempl<Morva::Map::ClusterLayer, Map::CClusterLayer>()(layer);
    EXPECT_EQ(engine.GetId(), 5);
    // A layer has markers but no place of its own, so here the invalid position is the normal one.
    EXPECT_TRUE(engine.GetPosition() == Library::DOUBLEPOSITION::Invalid);
    EXPECT_TRUE(engine.m_visible);
    const Morva::Map::ClusterLayer back = TypeLinkerTempl<Map::CClusterLayer, Morva::Map::ClusterLayer>()(engine);
    EXPECT_EQ(back.identifier, 5);
    EXPECT_EQ(back.priority, 3u);
    EXPECT_FALSE(back.detectVehicleCollision);
    EXPECT_EQ(back.markerIdentifiers, layer.markerIdentifiers);

    // 4294967295 becomes 2147483647. A plain cast to the engine's signed int would turn it into -1
    // and put the highest priority below 0.
    layer.priority = std::numeric_limits<std::uint32_t>::max();
    EXPECT_EQ((TypeLinkerTempl<Morva::Map::ClusterLayer, Map::CClusterLayer>()(layer).m_priority),
              std::numeric_limits<std::int32_t>::max());
}

// Texts: the colours' bytes as they are, red lowest; a font style outside the table is regular; a font size the
// engine cannot ask for is bounded.
TEST(MapObjectConversionsTest, TextStylesKeepTheirColoursAndBoundTheRest)
{
    Morva::Map::MapTextStyle style;
    // An untouched style has opaque black text and an opaque white border.
    EXPECT_EQ((TypeLinkerTempl<Morva::Map::MapTextStyle, Map::CMapTextStyle>()(style).m_textColor), 0xFF000000u);
    EXPECT_EQ((TypeLinkerTempl<Morva::Map::MapTextStyle, Map::CMapTextStyle>()(style).m_borderColor), 0xFFFFFFFFu);
    style.textColor = {0x11, 0x22, 0x33, 0x44};
    style.borderSize = 2.5f;
    const Map::CMapTextStyle engine = TypeLinkerTempl<Morva::Map::MapTextStyle, Map::CMapTextStyle>()(style);
    EXPECT_EQ(engine.m_textColor, 0x44332211u);
    EXPECT_EQ(engine.m_borderSize, 2.5f);
    EXPECT_EQ((TypeLinkerTempl<Map::CMapTextStyle, Morva::Map::MapTextStyle>()(engine).textColor), style.textColor);

    // Each number is tried in both directions, since each converter has to do its own bounding.
    for (const auto& [given, passed] :
         {std::pair{0, 0}, std::pair{1, 1}, std::pair{2, 2}, std::pair{3, 0}, std::pair{5, 0}, std::pair{-1, 0}})
    {
        SCOPED_TRACE(given);
        style.fontStyle = given;
        EXPECT_EQ((TypeLinkerTempl<Morva::Map::MapTextStyle, Map::CMapTextStyle>()(style).m_fontStyle), passed);
        // The engine style is filled by hand: one converted from the public style would already
        // have its number replaced by 0, and the way back would not be tested.
        Map::CMapTextStyle fromEngine;
        fromEngine.m_fontStyle = given;
        EXPECT_EQ((TypeLinkerTempl<Map::CMapTextStyle, Morva::Map::MapTextStyle>()(fromEngine).fontStyle), passed);
    }
    // Not a number is listed on its own because every ordering comparison with it is false, so a
    // simple lower and upper bound can let it through. Infinity shows the upper bound, 200.
    for (const auto& [given, passed] : {std::pair{14.0f, 14.0f}, std::pair{std::nanf(""), 0.0f}, std::pair{-3.0f, 0.0f},
                                        std::pair{float{INFINITY}, 200.0f}})
    {
        SCOPED_TRACE(given);
        style.fontSize = given;
        EXPECT_EQ((TypeLinkerTempl<Morva::Map::MapTextStyle, Map::CMapTextStyle>()(style).m_fontSize), passed);
    }
}

// The enumerations by their tables; every other number is the fallback.
TEST(MapObjectConversionsTest, EnumerationsFollowTheirTables)
{
    const TypeLinkerTempl<Morva::Map::EMapObjectType, Map::EMapObjectType> typeToEngine;
    const TypeLinkerTempl<Map::EMapObjectType, Morva::Map::EMapObjectType> typeToPublic;
    // The two sides number their kinds differently, public 6 being engine 1 for example, so a cast
    // between them would give another kind without any error.
    for (const auto& [publicType, engineType] :
         {std::pair{1, 0}, std::pair{6, 1}, std::pair{9, 2}, std::pair{5, 3}, std::pair{3, 4}})
    {
        SCOPED_TRACE(publicType);
        EXPECT_EQ(static_cast<int>(typeToEngine(static_cast<Morva::Map::EMapObjectType>(publicType))), engineType);
        EXPECT_EQ(static_cast<int>(typeToPublic(static_cast<Map::EMapObjectType>(engineType))), publicType);
    }
    // 0, 2, 4 and 7 are not in the table although some lie between numbers that are, so a range
    // check would not be enough here.
    for (int number : {0, 2, 4, 7, 11, -1})
        EXPECT_EQ(typeToEngine(static_cast<Morva::Map::EMapObjectType>(number)), Map::EMapObjectType::NoParticularKind)
            << number;
    // The engine's known numbers run from 0 to 4 without a gap, so 5 is the first unknown one.
    for (int number : {5, 6, -1})
        EXPECT_EQ(typeToPublic(static_cast<Map::EMapObjectType>(number)), Morva::Map::EMapObjectType::Unknown)
            << number;

    const TypeLinkerTempl<Morva::Map::ERouteDisplay, Map::ERouteDisplay> displayToEngine;
    const TypeLinkerTempl<Map::ERouteDisplay, Morva::Map::ERouteDisplay> displayToPublic;
    // The fallback is the last entry, 2, for numbers below the table as well as above it.
    for (const auto& [given, passed] :
         {std::pair{0, 0}, std::pair{1, 1}, std::pair{2, 2}, std::pair{3, 2}, std::pair{7, 2}, std::pair{-1, 2}})
    {
        SCOPED_TRACE(given);
        EXPECT_EQ(static_cast<int>(displayToEngine(static_cast<Morva::Map::ERouteDisplay>(given))), passed);
        EXPECT_EQ(static_cast<int>(displayToPublic(static_cast<Map::ERouteDisplay>(given))), passed);
    }

    // Results are checked from the engine to the public side only. 1 and 2 change places, and 1 is
    // also what unknown numbers become, so an unknown result never reads as 0.
    const TypeLinkerTempl<Map::EMapObjectResult, Morva::Map::EMapObjectResult> result;
    for (const auto& [engine, passed] :
         {std::pair{0, 0}, std::pair{1, 2}, std::pair{2, 1}, std::pair{3, 1}, std::pair{-1, 1}})
    {
        SCOPED_TRACE(engine);
        EXPECT_EQ(static_cast<int>(result(static_cast<Map::EMapObjectResult>(engine))), passed);
    }
}
}  // namespace
