#pragma once

#include <array>
#include <string>
#include <string_view>

// Where engine files lie. Three roots, given once at start-up:
//   - the bundle root: the shipped, read-only resources;
//   - the writable root: where everything the engine writes lands, overlaying the bundle;
//   - the override root (optional): files the host application ships in place of bundle files.
// Engine paths are relative ("res/skin/x"), absolute under a root, or "file://" followed by an absolute path
// under a root; all map onto any root, and no path reaches outside the roots.
//
//   CMorvaWritable::setupMorvaPaths({.bundle = "/opt/morva/resources", .writable = "/home/u/.local/share/morva"});
//   CMorvaWritable::realMorvaPath("res/skin/x", EPathDestination::Writable);  // ".../morva/res/skin/x"
enum class EPathDestination
{
    Bundle = 0,
    Writable = 1,
    Override = 2,
};

struct TMorvaRoots
{
    std::string bundle;
    std::string writable;
    std::string override;
};

class CMorvaWritable
{
public:
    CMorvaWritable() = delete;

    // Call at start-up, before other threads use files; trailing separators are dropped.
    static void setupMorvaPaths(const TMorvaRoots& roots);

    // The root folder itself; empty when that root was not given.
    static std::string rootPath(EPathDestination destination);

    // Maps an engine path onto a root. Empty when the root is not set, when ".." would climb out of the root,
    // or for a "file://" path that lies under no root.
    static std::string realMorvaPath(std::string_view path, EPathDestination destination);
    // The roots in the order reads look in them.
    static constexpr std::array kReadOrder{EPathDestination::Override, EPathDestination::Writable,
                                           EPathDestination::Bundle};
    // realMorvaPath of each root of kReadOrder, made at once.
    static std::array<std::string, kReadOrder.size()> realMorvaPathsForReading(std::string_view path);

    // Strips the root a path begins with from its front; a path under a root keeps its leading "/".
    static std::string relativeMorvaPath(std::string_view path);
};
