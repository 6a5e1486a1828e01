/*
 * Checks how CMorvaWritable turns a path into a place on the disk under the writable, bundle or
 * override root. The tests compare strings, and a path that has no place under the requested root
 * comes back empty. The roots are state shared by all the static calls: ScopedMorvaRoots supplies
 * them, and setupMorvaPaths replaces them for the calls that follow, so it has to run before the
 * mapping it is meant to affect.
 */
#include "PAL/Filesystem/CMorvaWritable.h"

#include "Support/Roots/ScopedMorvaRoots.h"

#include <gtest/gtest.h>

namespace
{
using MorvaTest::ScopedMorvaRoots;

TEST(CMorvaWritable, MapsPathsOntoEachRoot)
{
    const ScopedMorvaRoots roots;
    const std::string writable = roots.Writable();
    const std::string bundle = roots.Bundle();
    struct Case
    {
        std::string path;
        EPathDestination destination;
        std::string expected;
    };
    // A known root at the front is taken off, the rest is tidied, and the requested root is put
    // before it. In "a/b/c/../../d/./e" the two ".." cancel c and b, which leaves "a/d/e". A root
    // counts as such just when it ends at a separator, so the writable root followed by "2/a" is
    // kept whole and placed below the writable root.
    const Case cases[] = {
        {"res/skin/x", EPathDestination::Writable, writable + "/res/skin/x"},
        {"res/skin/x", EPathDestination::Bundle, bundle + "/res/skin/x"},
        {"res/skin/x", EPathDestination::Override, roots.Override("res/skin/x")},
        {"/res//skin/./x/", EPathDestination::Writable, writable + "/res/skin/x"},
        {"", EPathDestination::Writable, writable},
        {writable + "/maps/a", EPathDestination::Bundle, bundle + "/maps/a"},
        {bundle + "/maps/a", EPathDestination::Writable, writable + "/maps/a"},
        {writable, EPathDestination::Bundle, bundle},
        {roots.Override("maps/a"), EPathDestination::Writable, writable + "/maps/a"},
        // A file URL names a place on the disk: under a root it maps like that root's path, elsewhere to nothing.
        {"file://" + bundle + "/maps/a", EPathDestination::Bundle, bundle + "/maps/a"},
        {"file://" + bundle + "/maps/a", EPathDestination::Writable, writable + "/maps/a"},
        {"file://" + writable, EPathDestination::Writable, writable},
        {"file:///tmp/a", EPathDestination::Writable, ""},
        {"file:///tmp/a", EPathDestination::Bundle, ""},
        {"file://maps/a", EPathDestination::Writable, ""},
        {"file://" + writable + "/../x", EPathDestination::Writable, ""},
        // A root's text further inside a path is not a root.
        {"maps" + writable + "/a", EPathDestination::Writable, writable + "/maps" + writable + "/a"},
        // A folder that merely starts with the root's text is not under it.
        {writable + "2/a", EPathDestination::Writable, writable + writable + "2/a"},
        {"a/../b", EPathDestination::Writable, writable + "/b"},
        {"a/bc/../d", EPathDestination::Writable, writable + "/a/d"},
        {"a/b/c/../../d/./e", EPathDestination::Writable, writable + "/a/d/e"},
        {"ab/c/../../d", EPathDestination::Writable, writable + "/d"},
        {"a/..", EPathDestination::Writable, writable},
        // ".." never climbs out of a root.
        {"../x", EPathDestination::Writable, ""},
        {"a/../../x", EPathDestination::Bundle, ""},
        {writable + "/../x", EPathDestination::Writable, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(CMorvaWritable::realMorvaPath(c.path, c.destination), c.expected);
    }
}

// Made at once, the paths of the roots are what each root's own mapping gives, whichever roots are set.
TEST(CMorvaWritable, PathsForReadingAreThoseOfEachRoot)
{
    const ScopedMorvaRoots roots;
    // The third setup has "/" as its writable root, which consists of nothing but the separator
    // that is otherwise dropped from a root's end.
    const TMorvaRoots setups[] = {
        {.bundle = roots.Bundle(), .writable = roots.Writable(), .override = roots.Override()},
        {.bundle = roots.Bundle(), .writable = roots.Writable(), .override = ""},
        {.bundle = "", .writable = "/", .override = roots.Override()},
    };
    const std::string paths[] = {"res/x", "", "a/..", "/a//b/./c", "../x", roots.Bundle("m/a"), "file:///tmp/a"};
    for (const TMorvaRoots& setup : setups)
    {
        CMorvaWritable::setupMorvaPaths(setup);
        for (const std::string& path : paths)
        {
            SCOPED_TRACE(setup.writable + " " + path);
            const auto real = CMorvaWritable::realMorvaPathsForReading(path);
            // Entry by entry the result follows kReadOrder, so both have to keep the same order.
            // Paths that map to nothing keep their slot as an empty string instead of being left
            // out.
            for (size_t index = 0; index < real.size(); ++index)
                EXPECT_EQ(real[index], CMorvaWritable::realMorvaPath(path, CMorvaWritable::kReadOrder[index]));
        }
    }
}

TEST(CMorvaWritable, RelativePathKeepsItsLeadingSeparator)
{
    const ScopedMorvaRoots roots;
    // Just the root's text is cut off, so the separator after it stays at the front. A path under
    // no root comes back unchanged.
    EXPECT_EQ(CMorvaWritable::relativeMorvaPath(roots.Writable("maps/a")), "/maps/a");
    EXPECT_EQ(CMorvaWritable::relativeMorvaPath(roots.Bundle("res")), "/res");
    EXPECT_EQ(CMorvaWritable::relativeMorvaPath("res/x"), "res/x");
    // The leading separator does no harm on the way back: the bundle path becomes "/res/x", which
    // maps to res/x under the writable root.
    EXPECT_EQ(CMorvaWritable::realMorvaPath(CMorvaWritable::relativeMorvaPath(roots.Bundle("res/x")),
                                            EPathDestination::Writable),
              roots.Writable("res/x"));
}

TEST(CMorvaWritable, MissingRootMapsToNothing)
{
    // Without a root the answer must be empty. Joining nothing with the path would give "/res/x",
    // a place at the top of the disk.
    CMorvaWritable::setupMorvaPaths({});
    EXPECT_EQ(CMorvaWritable::realMorvaPath("res/x", EPathDestination::Writable), "");
    EXPECT_EQ(CMorvaWritable::realMorvaPath("res/x", EPathDestination::Override), "");
    EXPECT_EQ(CMorvaWritable::realMorvaPath("file:///tmp/a", EPathDestination::Writable), "");
}

TEST(CMorvaWritable, TrailingSeparatorsOfRootsAreDropped)
{
    const ScopedMorvaRoots roots;
    // One root ends in one separator and the other in two; both must be stored without them.
    CMorvaWritable::setupMorvaPaths(
        {.bundle = roots.Bundle() + "/", .writable = roots.Writable() + "//", .override = ""});
    EXPECT_EQ(CMorvaWritable::rootPath(EPathDestination::Writable), roots.Writable());
    // This depends on the trimming: a writable root kept with "//" at its end would not match the
    // start of the path, which has a single separator there.
    EXPECT_EQ(CMorvaWritable::realMorvaPath(roots.Writable("a"), EPathDestination::Bundle), roots.Bundle("a"));
}
}  // namespace
