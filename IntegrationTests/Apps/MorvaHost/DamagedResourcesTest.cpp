// The host on damaged or missing resources and files: each command that could show nothing right exits 1 and says
// which file and why, where it used to draw a flat frame, a black or stand-in picture, a stand-in font, or half a
// skin, and exit 0. A
// road mask that does not load only leaves the roads plain: the map says which file and is drawn.
#include "Apps/MorvaHost/HostRun.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/Environment/TempFolder.h"
#include "Support/Pictures/PillowPeer.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// Counts matches that do not overlap, since each search resumes behind the whole of the last one:
// "aa" occurs twice in "aaaa", not three times. The text looked for must not be empty, or the
// search would never move on and the loop would not end.
size_t Occurrences(const std::string& text, const std::string& line)
{
    size_t count = 0;
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + line.size()))
        ++count;
    return count;
}

// Shortens the file in place to the given share of its bytes, rounded down, keeping its beginning:
// 0.5 of 12342 bytes leaves the first 6171. The share belongs between 0 and 1; above 1 the file
// would grow by zero bytes. A file that is not there throws, so a wrong path in a case fails the
// test and does not pass as damage.
void Cut(const fs::path& file, double share)
{
    fs::resize_file(file, static_cast<uintmax_t>(static_cast<double>(fs::file_size(file)) * share));
}

// The damage comes from two places: files in the data folder, made once and shared by the cases,
// and changes to a copy of the resources, made anew for each case.
TEST(DamagedResourcesTest, EachCommandSaysWhichFileAndWhyAndExits1)
{
    const MorvaTest::TempFolder data;
    ASSERT_FALSE(AppsTest::CopyDefaultMap(data).empty()) << "no default map in " << MorvaTest::DefaultMapsFolder();
    // 64 rows of 64 pixels at 3 bytes are 12288 bytes of pixels; a row of 192 bytes is a multiple
    // of four and needs no padding. With the 54 bytes of headers the file has 12342 bytes, the end
    // that the expected message names, so another size or mode of picture changes that message
    // too.
    ASSERT_EQ(MorvaTest::RunPillow("Image.new('RGB', (64, 64), (200, 30, 30)).save(sys.argv[1])", data.Path("cut.bmp")),
              "");
    // Half is 6171 bytes: the headers stay whole and still promise all the pixels, and only the
    // pixels are short.
    Cut(data.Path("cut.bmp"), 0.5);
    // The name says PNG and the bytes do not, so the refusal has to come from the content.
    data.WriteFile("text.png", "hello world");
    fs::create_directories(data.Path("folder.png"));
    // Relative to the resources folder. The lambdas below capture it by reference, so it has to
    // outlive the table.
    const std::string fonts = "res/fonts/roadsigns.ttf";
    const struct
    {
        const char* what;
        // Damages the case's own copy of the resources. Left empty where the bad file is one of
        // those already in the data folder.
        std::function<void(const fs::path& resources, const MorvaTest::TempFolder& data)> spoil;
        std::vector<std::string> words;
        // Looked for as plain text, not as a pattern. Where it begins with "/res/" the folder
        // before it is the temporary copy's, which differs from run to run; where it ends in a
        // newline, nothing more may follow on that line.
        std::string said;
    } cases[] = {
        {"render without its vertex shader",
         [](const fs::path& resources, const MorvaTest::TempFolder&)
         { fs::remove(resources / "res/shaders/opengl/common.vsh"); },
         {"render", data.Path("frame.png"), "--size", "64x48"},
         "render failed: the roads' shaders common.vsh and common.psh cannot be compiled: there is no file "
         "res/shaders/opengl/common.vsh\n"},
        {"labels without its pixel shader",
         [](const fs::path& resources, const MorvaTest::TempFolder&)
         { fs::remove(resources / "res/shaders/opengl/common.psh"); },
         {"labels", data.Path("frame.png"), "--size", "64x48"},
         "render failed: the roads' shaders common.vsh and common.psh cannot be compiled: there is no file "
         "res/shaders/opengl/common.psh\n"},
        {"map without its roads' vertex shader",
         [](const fs::path& resources, const MorvaTest::TempFolder&)
         { fs::remove(resources / "res/shaders/opengl/roads.vsh"); },
         {"map", data.Path("frame.png"), "--size", "64x48"},
         "map failed: the roads' shaders roads.vsh and roads.psh cannot be compiled: there is no file "
         "res/shaders/opengl/roads.vsh\n"},
        {"map without its icon font",
         [](const fs::path& resources, const MorvaTest::TempFolder&)
         { fs::remove(resources / "res/fonts/MorvaIcons.ttf"); },
         {"map", data.Path("frame.png"), "--size", "64x48"},
         "/res/fonts/MorvaIcons.ttf does not exist\n"},
        {"map with its shield font cut in half",
         [&fonts](const fs::path& resources, const MorvaTest::TempFolder&) { Cut(resources / fonts, 0.5); },
         {"map", data.Path("frame.png"), "--size", "64x48"},
         "/res/fonts/roadsigns.ttf is no font FreeType reads"},
        {"labels with the fonts folder's regular font cut",
         [](const fs::path& resources, const MorvaTest::TempFolder&) { Cut(resources / "res/fonts/regular.ttf", 0.4); },
         {"labels", data.Path("frame.png"), "--size", "64x48"},
         "/res/fonts/regular.ttf is no font FreeType reads"},
        {"a folder as a texture",
         {},
         {"texture", data.Path("folder.png"), data.Path("t.png")},
         "texture failed: " + data.Path("folder.png") + " is a folder, not a file"},
        {"a BMP cut in half",
         {},
         {"texture", data.Path("cut.bmp"), data.Path("t.png")},
         "texture failed: " + data.Path("cut.bmp") +
             ": a BMP cut short: its pixels take bytes 54 to 12342, the file has"},
        {"text named as a PNG",
         {},
         {"texture", data.Path("text.png"), data.Path("t.png")},
         "texture failed: " + data.Path("text.png") + ": neither PNG, JPEG, BMP nor JPEG 2000 by its first bytes"},
        {"an unknown font",
         {},
         {"text", "Hello", data.Path("t.png"), "--font", "nosuchfont"},
         "text failed: no font \"nosuchfont\": the fonts are regular, bold, italic, roadsigns and MorvaIcons"},
        {"an empty font file",
         [&fonts](const fs::path& resources, const MorvaTest::TempFolder&) { fs::resize_file(resources / fonts, 0); },
         {"text", "Hello", data.Path("t.png"), "--font", "roadsigns"},
         "/res/fonts/roadsigns.ttf is no font FreeType reads"},
        {"a font file cut in half",
         [&fonts](const fs::path& resources, const MorvaTest::TempFolder&) { Cut(resources / fonts, 0.5); },
         {"text", "Hello", data.Path("t.png"), "--font", "roadsigns"},
         "/res/fonts/roadsigns.ttf is no font FreeType reads"},
        {"a font file of other bytes",
         [&fonts](const fs::path& resources, const MorvaTest::TempFolder&) {
             // The font is already there, and without overwrite_existing the copy would throw.
             fs::copy_file(resources / "res/skin/default.xml", resources / fonts, fs::copy_options::overwrite_existing);
         },
         {"text", "Hello", data.Path("t.png"), "--font", "roadsigns"},
         "/res/fonts/roadsigns.ttf is no font FreeType reads"},
        {"a set whose parent set is empty",
         [](const fs::path& resources, const MorvaTest::TempFolder&)
         { fs::resize_file(resources / "res/skin/default.xml", 0); },
         {"skins", "--set", "night"},
         "skins: the skin set \"default\" is not read: its file res/skin/default.xml is empty\nskins: the skin set "
         "\"day\" has no parent \"default\": that set is not read\nskins: the skin set \"night\" has no parent "
         "\"default\": that set is not read\n"},
        {"an empty default set",
         [](const fs::path& resources, const MorvaTest::TempFolder&)
         { fs::resize_file(resources / "res/skin/default.xml", 0); },
         {"skins"},
         "skins: the skin set \"default\" is not read: its file res/skin/default.xml is empty\n"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A new copy for each case, so that no damage reaches the next one and the resources the
        // build installed stay whole.
        const MorvaTest::TempFolder copy;
        const fs::path resources = fs::path(copy.Path()) / "resources";
        fs::copy(MorvaTest::HostResources(), resources, fs::copy_options::recursive);
        // Calling an empty std::function would throw.
        if (c.spoil)
            c.spoil(resources, data);
        // RunHost would take the installed resources, which are undamaged.
        const AppsTest::HostRun run = AppsTest::RunHostOn(resources.string(), data, c.words);
        // The exit status means something only if the process exited by itself; the -1 of a pipe
        // that could not be opened fails here as well.
        ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
        // Exactly 1, not just any failure: a host stopped by the time limit gives 124.
        EXPECT_EQ(WEXITSTATUS(run.status), 1) << run.output;
        EXPECT_NE(run.output.find(c.said), std::string::npos) << c.said << "\n" << run.output;
    }
}
}  // namespace

// A road mask that is missing or no image: the skin refuses the texture with a line naming its file, once, and the
// map is drawn all the same, its one-way roads without arrows.
TEST(DamagedResourcesTest, ABadRoadMaskIsNamedAndTheMapIsDrawnWithoutIt)
{
    // Outside the unnamed namespace above, whose helpers and fs alias remain visible to the end of
    // the file.
    const MorvaTest::TempFolder data;
    ASSERT_FALSE(AppsTest::CopyDefaultMap(data).empty()) << "no default map in " << MorvaTest::DefaultMapsFolder();
    // Serves both to find the file in the copy and to build the expected line, which names it by
    // this relative path.
    const std::string mask = "res/textures/roads/mask_oneway.png";
    const struct
    {
        const char* what;
        // Gets the mask's own path, and is called without a check, so each case has to set it.
        std::function<void(const fs::path& file)> spoil;
    } cases[] = {
        {"missing", [](const fs::path& file) { fs::remove(file); }},
        {"cut in half", [](const fs::path& file) { Cut(file, 0.5); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const MorvaTest::TempFolder copy;
        const fs::path resources = fs::path(copy.Path()) / "resources";
        fs::copy(MorvaTest::HostResources(), resources, fs::copy_options::recursive);
        c.spoil(resources / mask);
        const AppsTest::HostRun run =
            AppsTest::RunHostOn(resources.string(), data,
                                {"map", data.Path("view.png"), "--size", "256x192", "--layers", "Roads", "--center",
                                 "43.7313, 7.4197", "--zoom", "19"});
        ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
        EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.output;
        // Once, over every frame and road tile that asks for the mask.
        const std::string refused = "Texture \"mask_oneway\" not loaded from its file " + mask;
        // Counted and not merely found, so that neither silence nor a line repeated for each tile
        // passes.
        EXPECT_EQ(Occurrences(run.output, refused), 1u) << run.output;
        EXPECT_NE(run.output.find("layers drawn: Roads ("), std::string::npos) << run.output;
        EXPECT_TRUE(fs::exists(data.Path("view.png")));
    }
}
