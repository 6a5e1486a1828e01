/*
 * Draws small scripted scenes into an offscreen target and compares the presented frame with a
 * stored picture. Every folder of cases becomes one test: its metadata sets the size, the
 * tolerances and the required GL version, then its scene file is run line by line. The textures
 * are generated into a temporary bundle, so a scene can name them without any being stored beside
 * it. The renderer, the file roots and the suppressed capabilities are global, and the fixture
 * resets them after each case.
 */
#include "Support/Environment/BuildPaths.h"
#include "Support/Environment/TestNames.h"
#include "Support/GL/GLContext.h"
#include "Support/GL/QuadDrawer.h"
#include "Support/GL/TextureFiles.h"
#include "Support/Pictures/PixelMatch.h"
#include "Support/Roots/FileLayerFixture.h"
#include "Support/Roots/ScopedMorvaRoots.h"

#include "Renderer/Source/3D/Rendering/CRenderer.h"
#include "Renderer/Source/3D/Resources/CRenderBuffer.h"
#include "Renderer/Source/3D/Resources/CRenderTarget.h"
#include "Renderer/Source/3D/Resources/CTexture.h"

#include "Root/Source/Base/CEnumInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

namespace
{
using Library::C3DTypes;
using Renderer::CRenderer;
namespace fs = std::filesystem;

// Each case is a folder of Tests/Renderer/Render/Cases: scene.txt (one drawing command a line), metadata.txt
// (key=value: width, height, threshold, allowed, es, suppress) and expected.png.
//
//   clear RRGGBBAA                 the target's colour
//   scissor LEFT TOP RIGHT BOTTOM  the scissor rectangle in pixels, top-left origin; "noscissor" ends it
//   blend on|off
//   texture FILE LEFT TOP RIGHT BOTTOM [nearest|linear]   a texture file of the fixtures below drawn over a rectangle
std::map<std::string, std::string> ReadMetadata(const fs::path& file)
{
    // These three keys always have a value. The others stay absent unless the file sets them, so
    // they are tested with count before use.
    std::map<std::string, std::string> values{{"width", "64"}, {"height", "64"}, {"es", "any"}};
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
    {
        // Splits at the first equals sign; a line without one is ignored. Spaces are kept, so
        // "width = 64" would set a key that ends in a space.
        const size_t equals = line.find('=');
        if (equals != std::string::npos)
            values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return values;
}

// Reverses the byte order, from RRGGBBAA as written in the scene to AABBGGRR: 11223344 becomes
// 0x44332211. Text that does not start with a hexadecimal number makes std::stoul throw.
uint32_t PackedColour(const std::string& rrggbbaa)
{
    const uint32_t value = static_cast<uint32_t>(std::stoul(rrggbbaa, nullptr, 16));
    return (value >> 24) | ((value >> 8) & 0xFF00) | ((value << 8) & 0xFF0000) | (value << 24);
}

void Write(const MorvaTest::ScopedMorvaRoots& roots, const std::string& name, const MorvaTest::Bytes& bytes)
{
    // The string is built from a pair of iterators, so zero bytes in the binary data do not end it
    // early.
    roots.Folder().WriteFile("bundle/" + name, std::string(bytes.begin(), bytes.end()));
}

// The texture files the scenes draw, made from pictures: a PNG and a 24-bit BMP 6 pixels wide (rows padded to
// 20 bytes), a 5 x 5 alpha block (rows padded to 8 bytes), DXT1, DXT5 and BGRA DDS files, and a container of a
// DXT1 and a BGRA variant.
void WriteFixtures(const MorvaTest::ScopedMorvaRoots& folder)
{
    // DXT formats store blocks of 4 x 4 pixels, and a side of 16 divides into them without a
    // remainder.
    const MorvaTest::CPicture checker = MorvaTest::Checker(16, 16, 4, 0xFF2020E0u, 0xFFF0F0F0u);
    MorvaTest::WritePng(folder.Bundle("checker.png"), checker);
    Write(folder, "odd.bmp", MorvaTest::BmpFile(MorvaTest::Checker(6, 5, 2, 0xFF10A010u, 0xFF101010u), 24));
    Write(folder, "alpha.a8", MorvaTest::A8File(MorvaTest::Checker(5, 5, 1, 0xFF000000u, 0x40000000u)));
    Write(folder, "checker-dxt1.dds", MorvaTest::DdsFile(checker, C3DTypes::PfDXT1, 1));
    Write(folder, "checker-dxt5.dds", MorvaTest::DdsFile(checker, C3DTypes::PfDXT5, 1));
    Write(folder, "checker-bgra.dds", MorvaTest::DdsFile(checker, C3DTypes::PfBGRA8888, 1));
    Write(
        folder, "checker.mftc",
        MorvaTest::MftcFile({MorvaTest::DdsFile(checker, C3DTypes::PfDXT1, 1, MorvaTest::EDdsRows::BottomFirst),
                             MorvaTest::DdsFile(checker, C3DTypes::PfBGRA8888, 1, MorvaTest::EDdsRows::BottomFirst)}));
}

class GLRenderCases : public testing::TestWithParam<std::string>
{
protected:
    // The roots are a member, so they exist before this runs and are removed after TearDown. A
    // failure here keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(Library::Filesystem::FileInitialize("res", "app")); }
    // GoogleTest also runs this after a failed assertion or a skip in the body, so the global
    // state is cleared on those paths too.
    void TearDown() override
    {
        Library::Filesystem::FileInitialize("", "");
        // The array is static and would otherwise carry the suppressed capability of one case into
        // the next.
        std::fill(std::begin(CRenderer::ms_arrSuppressedCaps), std::end(CRenderer::ms_arrSuppressedCaps),
                  static_cast<CRenderer::ECaps>(0));
        CRenderer::Destroy();
    }

    MorvaTest::ScopedMorvaRoots m_Roots;
};

TEST_P(GLRenderCases, LooksAsExpected)
{
    const fs::path folder = MorvaTest::SourceFolder() / "Tests/Renderer/Render/Cases" / GetParam();
    std::map<std::string, std::string> metadata = ReadMetadata(folder / "metadata.txt");
    // Done before the renderer is instantiated, so that it starts with the capability already
    // suppressed. One name per case is supported, as only the first slot is filled.
    if (metadata.count("suppress") != 0)
    {
        bool found = false;
        // The enum names are looked up in qualified form, while the metadata holds just the last
        // part. The flag tells a misspelt name from a real value.
        const int64_t cap = Root::CEnumRegistration<CRenderer::ECaps>::m_enumInfo.GetEnumConst(
            ("Renderer::CRenderer::" + metadata["suppress"]).c_str(), &found);
        ASSERT_TRUE(found) << metadata["suppress"];
        CRenderer::ms_arrSuppressedCaps[0] = static_cast<CRenderer::ECaps>(cap);
    }
    const int width = std::stoi(metadata["width"]);
    const int height = std::stoi(metadata["height"]);
    // Takes the place of a window and collects the presented frames in memory.
    MorvaTest::CMemoryHostView view(width, height);
    ASSERT_TRUE(CRenderer::Instantiate());
    CRenderer& renderer = *CRenderer::ms_pRenderer;
    ASSERT_TRUE(renderer.CreateView(&view));
    // Checked after CreateView, with the version the renderer reports for this context. Values of
    // es other than 3 impose no condition.
    if (metadata["es"] == "3" && renderer.m_Caps.m_iVersionMajor < 3)
        GTEST_SKIP() << "an OpenGL ES 3 case";

    WriteFixtures(m_Roots);
    // Holds the textures until the frame has been presented. Being local, it is also emptied on an
    // early return, before TearDown destroys the renderer.
    std::vector<std::unique_ptr<Library::CTexture>> textures;
    {
        // Declared before the target it is attached to, so it is destroyed after it.
        Renderer::CRenderBuffer colour;
        colour.Create(C3DTypes::PfRGBA8888, width, height, 0, &view);
        Renderer::CRenderTarget target;
        target.Create();
        ASSERT_TRUE(target.AttachBuffer(&colour));
        ASSERT_TRUE(target.IsValid());
        renderer.SetCurrentRenderTarget(&target);
        renderer.SetViewport(Library::CRect(0, 0, 0, 0));
        MorvaTest::CQuadDrawer quads(renderer);
        ASSERT_TRUE(quads.IsReady());

        std::ifstream scene(folder / "scene.txt");
        for (std::string line; std::getline(scene, line);)
        {
            std::istringstream words(line);
            std::string command;
            words >> command;
            // Blank lines and lines starting with # are skipped, also when indented, since reading
            // a word passes over leading spaces.
            if (command.empty() || command[0] == '#')
                continue;
            // Adds the scene line to the message of any failure below.
            SCOPED_TRACE(line);
            if (command == "clear")
            {
                std::string colourText;
                words >> colourText;
                target.Clear(PackedColour(colourText), C3DTypes::BColor);
            }
            else if (command == "scissor")
            {
                Library::CRect rect;
                words >> rect.left >> rect.top >> rect.right >> rect.bottom;
                renderer.SetState(Renderer::RsScissorTest, true);
                renderer.SetState(Renderer::RsScissorRect, rect);
            }
            else if (command == "noscissor")
            {
                renderer.SetState(Renderer::RsScissorTest, false);
            }
            else if (command == "blend")
            {
                std::string on;
                words >> on;
                // Any word other than "on" turns blending off.
                renderer.SetState(Renderer::RsBlend, on == "on");
            }
            else if (command == "texture")
            {
                std::string name;
                std::array<int, 4> rect{};
                std::string filter = "nearest";
                // The filter may be left out: reading at the end of the line fails without
                // touching the string, so "nearest" stays.
                words >> name >> rect[0] >> rect[1] >> rect[2] >> rect[3] >> filter;
                Library::CTexture::TRenderSettings settings;
                settings.mWrapS = settings.mWrapT = C3DTypes::TwmClampToEdge;
                settings.mTfq = filter == "linear" ? C3DTypes::TfqLinear : C3DTypes::TfqNone;
                // Each texture command makes a texture of its own, so one file can be drawn twice
                // with different filters.
                textures.push_back(std::make_unique<Library::CTexture>(settings));
                ASSERT_TRUE(textures.back()->Load(Root::CFilePath(name.c_str())).IsSuccess()) << name;
                quads.Draw(*textures.back(), rect, width, height);
            }
            else
            {
                // Ends the case at once, so a misspelt command cannot pass as a scene with less in
                // it.
                FAIL() << "unknown scene command " << command;
            }
        }
        // A scene may end with the scissor or blending still on; both are switched off before the
        // target is presented.
        renderer.SetState(Renderer::RsScissorTest, false);
        renderer.SetState(Renderer::RsBlend, false);
        target.Present();
        // The target goes out of scope at the end of this block, so the renderer must stop
        // referring to it first.
        renderer.SetCurrentRenderTarget(nullptr);
        textures.clear();
    }
    // One Present call must give exactly one frame, whatever the scene contains.
    ASSERT_EQ(1u, view.m_vecFrames.size());
    const PAL::Graphics::TPresentedImage& frame = view.m_vecFrames.front();
    const MorvaTest::CPicture picture{frame.nWidth, frame.nHeight, frame.vecPixels};
    // Asking count first matters: the index operator would insert an empty text for a missing key,
    // and std::stod throws on that.
    const double threshold = metadata.count("threshold") != 0 ? std::stod(metadata["threshold"])
                                                              : MorvaTest::kRenderThreshold;
    const double allowed = metadata.count("allowed") != 0 ? std::stod(metadata["allowed"])
                                                          : MorvaTest::kRenderAllowedShare;
    EXPECT_TRUE(MorvaTest::MatchesRender(picture, folder / "expected.png", "GLRenderCases." + GetParam(), threshold,
                                         allowed));
}

// Runs while the tests are being registered, so a new case needs a folder and no change to the
// code.
std::vector<std::string> Cases()
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry :
         fs::directory_iterator(MorvaTest::SourceFolder() / "Tests/Renderer/Render/Cases"))
        if (entry.is_directory())
            names.push_back(entry.path().filename().string());
    // A directory iterator gives no particular order; sorting keeps the order of the tests the
    // same everywhere.
    std::sort(names.begin(), names.end());
    return names;
}

// GoogleTest accepts letters, digits and underscores in these names, so the folder name goes
// through TestName first.
INSTANTIATE_TEST_SUITE_P(GLScenes, GLRenderCases, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<std::string>& info)
                         { return MorvaTest::TestName(info.param); });
}  // namespace
