#pragma once

#include <string>
#include <string_view>

// Where engine files lie. Three roots, given once at start-up:
//   - the bundle root: the shipped, read-only resources;
//   - the writable root: where everything the engine writes lands, overlaying the bundle;
//   - the override root (optional): files the host application ships in place of bundle files.
// Engine paths are relative ("res/skin/x") or absolute under a root; both map onto any root.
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

    // Maps an engine path onto a root. "file://" paths are returned without the scheme, unmapped.
    // Empty when the root is not set, or when ".." would climb out of the root.
    static std::string realMorvaPath(std::string_view path, EPathDestination destination);

    // Strips the writable or bundle root from the front of a path; a path under a root keeps its leading "/".
    static std::string relativeMorvaPath(std::string_view path);
};
