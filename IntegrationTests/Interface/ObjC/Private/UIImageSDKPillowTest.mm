#import "ObjC/Private/UIImage+SDK.h"

#import <Foundation/NSData.h>
#import <Foundation/NSString.h>

#include "Support/Environment/TempFolder.h"
#include "Support/ObjC/ObjCTest.h"
#include "Support/Pictures/PillowPeer.h"

#include <cstring>
#include <random>
#include <string>

namespace
{
class UIImageSDKPillowTest : public MorvaTest::ObjCTest
{
};

NSString* NSText(const std::string& text)
{
    return [NSString stringWithUTF8String:text.c_str()];
}

// PNG files of every colour type that Pillow writes, of seeded random pixels (alpha too where the type has it, and a
// palette's transparent entries): the image read from each, as a bitmap, holds Pillow's own reading of the file,
// premultiplied by Pillow ("RGBa").
TEST_F(UIImageSDKPillowTest, APngFileBecomesTheBitmapPillowReadsOfIt)
{
    MorvaTest::TempFolder folder;
    const std::string script = R"(
import random
folder = sys.argv[1]
random.seed(108)
width, height = 13, 7
def noise(bands):
    return bytes(random.randrange(256) for _ in range(width * height * bands))
pictures = {
    'rgba': Image.frombytes('RGBA', (width, height), noise(4)),
    'rgb': Image.frombytes('RGB', (width, height), noise(3)),
    'grey-alpha': Image.frombytes('LA', (width, height), noise(2)),
    'grey': Image.frombytes('L', (width, height), noise(1)),
    'bilevel': Image.frombytes('L', (width, height), noise(1)).convert('1'),
}
palette = Image.frombytes('P', (width, height), bytes(random.randrange(16) for _ in range(width * height)))
palette.putpalette([random.randrange(256) for _ in range(16 * 3)])
palette.info['transparency'] = bytes([0, 64, 128, 200, 255] + [255] * 11)
pictures['palette'] = palette
for name, picture in pictures.items():
    path = f'{folder}/{name}.png'
    picture.save(path)
    with open(f'{folder}/{name}.rgba', 'wb') as expected:
        expected.write(Image.open(path).convert('RGBA').convert('RGBa').tobytes())
)";
    ASSERT_EQ("", MorvaTest::RunPillow(script, folder.Path()));

    for (const char* name : {"rgba", "rgb", "grey-alpha", "grey", "bilevel", "palette"})
    {
        SCOPED_TRACE(name);
        UIImage* image = [UIImage imageWithContentsOfFile:NSText(folder.Path(std::string(name) + ".png"))];
        ASSERT_NE(nil, image);
        const std::shared_ptr<Morva::Map::Image> bitmap = [image sdkImage];
        ASSERT_NE(nullptr, bitmap);
        EXPECT_EQ(13u, bitmap->width);
        EXPECT_EQ(7u, bitmap->height);
        const std::string pixels(reinterpret_cast<const char*>(bitmap->data.get()), bitmap->ByteCount());
        EXPECT_EQ(folder.ReadFile(std::string(name) + ".rgba"), pixels);
    }
}

// A bitmap of seeded random premultiplied pixels becomes an image whose PNG file Pillow reads as those pixels:
// dividing by alpha and multiplying again loses nothing where no colour exceeds its alpha.
TEST_F(UIImageSDKPillowTest, ABitmapBecomesAnImageWhosePngPillowReadsAsItsPixels)
{
    auto bitmap = std::make_shared<Morva::Map::Image>();
    bitmap->format = Morva::Map::Image::FormatRGBA8Premultiplied;
    bitmap->width = 17;
    bitmap->height = 9;
    bitmap->data = std::make_unique<std::uint8_t[]>(bitmap->ByteCount());
    std::mt19937 random(108);
    for (std::size_t at = 0; at < bitmap->ByteCount(); at += 4)
    {
        const auto alpha = static_cast<std::uint8_t>(random() % 256);
        for (int channel = 0; channel < 3; ++channel)
            bitmap->data[at + channel] = static_cast<std::uint8_t>(random() % (alpha + 1));
        bitmap->data[at + 3] = alpha;
    }

    MorvaTest::TempFolder folder;
    NSData* png = UIImagePNGRepresentation([UIImage imageWithSdkImage:bitmap]);
    ASSERT_NE(nil, png);
    folder.WriteFile("bitmap.png", std::string(static_cast<const char*>([png bytes]), [png length]));
    const std::string script = R"(
picture = Image.open(sys.argv[1] + '/bitmap.png')
assert picture.mode == 'RGBA' and picture.size == (17, 9), (picture.mode, picture.size)
with open(sys.argv[1] + '/bitmap.rgba', 'wb') as read:
    read.write(picture.convert('RGBa').tobytes())
)";
    ASSERT_EQ("", MorvaTest::RunPillow(script, folder.Path()));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bitmap->data.get()), bitmap->ByteCount()),
              folder.ReadFile("bitmap.rgba"));
}
}  // namespace
