#include "Library/Source/Screen/CScaledSize.h"

#include "Library/Source/Base/CSerializeXml.h"
#include "Support/Environment/ScopedEnvironment.h"
#include "Support/Roots/RegistryEnvironment.h"
#include "Support/Roots/ScopedMorvaRoots.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace
{
using Library::CScaledSize;
using Library::CSize;

// The desktop's scale stands in for the device's screen scale.
MorvaTest::ScopedEnvironment ScaleFactor(const char* scale)
{
    return MorvaTest::ScopedEnvironment({{"GDK_SCALE", scale}, {"QT_SCALE_FACTOR", ""}});
}

TEST(CScaledSize, ConstructionScalesPointsToPixelsTruncating)
{
    struct
    {
        const char* scale;  // empty: no scale set, factor 1
        CSize points;
        CSize pixels;
    } const cases[] = {
        {"2", {10, 20}, {20, 40}},
        {"1.5", {3, -3}, {4, -4}},  // 4.5 and -4.5 truncate toward zero
        {"", {7, 9}, {7, 9}},
        {"2", {2000000000, -2000000000}, {INT32_MAX, INT32_MIN}},  // clamped, not converted out of range
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(std::string("scale ") + entry.scale);
        const MorvaTest::ScopedEnvironment scale = ScaleFactor(entry.scale);
        const CScaledSize size(entry.points);
        EXPECT_EQ(static_cast<const CSize&>(size), entry.pixels);
    }
}

TEST(CScaledSize, LoadedPointsAreHeldInPixels)
{
    const MorvaTest::ScopedMorvaRoots roots;
    roots.Folder().WriteFile("bundle/skin.xml",
                             R"(<Root><Skin><object><x value="10"/><y value="20"/></object></Skin></Root>)");
    const Root::CString path(roots.Bundle("skin.xml").c_str());
    const Library::CSerializeXml::ElementPath section{Root::CString("Skin")};

    const MorvaTest::ScopedEnvironment scale = ScaleFactor("2");
    CScaledSize size;
    ASSERT_TRUE(Library::CSerializeXml::SimpleLoad(path, section, size));
    EXPECT_EQ(size.cx, 20);
    EXPECT_EQ(size.cy, 40);
}
}  // namespace
