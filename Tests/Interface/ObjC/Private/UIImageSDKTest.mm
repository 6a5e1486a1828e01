#import "ObjC/Private/UIImage+SDK.h"

#include "Support/ObjC/ObjCTest.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{
class UIImageSDKTest : public MorvaTest::ObjCTest
{
};

std::shared_ptr<Morva::Map::Image> Bitmap(std::uint64_t width, std::uint64_t height)
{
    auto image = std::make_shared<Morva::Map::Image>();
    image->format = Morva::Map::Image::FormatRGBA8Premultiplied;
    image->width = width;
    image->height = height;
    image->data = std::make_unique<std::uint8_t[]>(image->ByteCount());
    // A picture whose every pixel differs, its colours within its alpha as premultiplied ones are.
    for (std::size_t at = 0; at < image->ByteCount(); at += 4)
    {
        const auto alpha = static_cast<std::uint8_t>(255 - at / 4 % 200);
        const std::uint8_t pixel[] = {static_cast<std::uint8_t>(at / 4 % alpha), static_cast<std::uint8_t>(alpha / 2),
                                      static_cast<std::uint8_t>(at / 7 % alpha), alpha};
        std::memcpy(image->data.get() + at, pixel, 4);
    }
    return image;
}

std::vector<std::uint8_t> Bytes(const Morva::Map::Image& image)
{
    return std::vector<std::uint8_t>(image.data.get(), image.data.get() + image.ByteCount());
}

TEST_F(UIImageSDKTest, ABitmapBecomesAnImageOfAPointAPixelAndComesBack)
{
    const std::shared_ptr<Morva::Map::Image> bitmap = Bitmap(7, 3);
    UIImage* image = [UIImage imageWithSdkImage:bitmap];
    ASSERT_NE(nil, image);
    EXPECT_EQ(1.0, [image scale]);
    EXPECT_TRUE(CGSizeEqualToSize(CGSizeMake(7, 3), [image size]));
    const std::vector<std::uint8_t> before = Bytes(*bitmap);
    std::fill_n(bitmap->data.get(), bitmap->ByteCount(), 0);  // the image holds a snapshot

    const std::shared_ptr<Morva::Map::Image> back = [image sdkImage];
    ASSERT_NE(nullptr, back);
    EXPECT_EQ(Morva::Map::Image::FormatRGBA8Premultiplied, back->format);
    EXPECT_EQ(7u, back->width);
    EXPECT_EQ(3u, back->height);
    EXPECT_EQ(before, Bytes(*back));
}

// 10 × 10 points at scale 2 are 20 × 20 pixels, 1,600 bytes; back, they are 20 × 20 points at scale 1.
TEST_F(UIImageSDKTest, AnImageOfScale2BecomesABitmapOfItsPixels)
{
    UIImage* pixels = [UIImage imageWithSdkImage:Bitmap(20, 20)];
    UIImage* retina = [UIImage imageWithCGImage:[pixels CGImage] scale:2.0 orientation:UIImageOrientationUp];
    ASSERT_TRUE(CGSizeEqualToSize(CGSizeMake(10, 10), [retina size]));
    const std::shared_ptr<Morva::Map::Image> bitmap = [retina sdkImage];
    ASSERT_NE(nullptr, bitmap);
    EXPECT_EQ(20u, bitmap->width);
    EXPECT_EQ(20u, bitmap->height);
    EXPECT_EQ(1600u, bitmap->ByteCount());
    EXPECT_EQ(Bytes(*Bitmap(20, 20)), Bytes(*bitmap));
    UIImage* back = [UIImage imageWithSdkImage:bitmap];
    EXPECT_EQ(1.0, [back scale]);
    EXPECT_TRUE(CGSizeEqualToSize(CGSizeMake(20, 20), [back size]));
}

TEST_F(UIImageSDKTest, WhatHoldsNoPixelsBecomesNothing)
{
    EXPECT_EQ(nil, [UIImage imageWithSdkImage:nullptr]);
    struct Case
    {
        const char* what;
        std::shared_ptr<Morva::Map::Image> image;
    };
    std::vector<Case> cases;
    cases.push_back({"a new image", std::make_shared<Morva::Map::Image>()});
    cases.push_back({"format 0", Bitmap(2, 2)});
    cases.back().image->format = 0;
    cases.push_back({"no pixels", Bitmap(2, 2)});
    cases.back().image->data.reset();
    cases.push_back({"no width", Bitmap(0, 2)});
    cases.push_back({"no height", Bitmap(2, 0)});
    auto huge = std::make_shared<Morva::Map::Image>();
    huge->format = Morva::Map::Image::FormatRGBA8Premultiplied;
    huge->width = 1ull << 40;
    huge->height = 1ull << 40;
    huge->data = std::make_unique<std::uint8_t[]>(4);
    cases.push_back({"a size beyond any memory", huge});
    for (const Case& refused : cases)
    {
        SCOPED_TRACE(refused.what);
        EXPECT_EQ(nil, [UIImage imageWithSdkImage:refused.image]);
    }

    // An image without pixels has no pixel size, so no bitmap context: "Bitmap context not created".
    EXPECT_EQ(nullptr, [[[[UIImage alloc] init] autorelease] sdkImage]);
    EXPECT_EQ(nullptr, [UIImage newBitmapRGBA8ContextFromImage:nullptr]);
}
}  // namespace
