/*
 * Looks up a map file kind's extension in a fixed table and rejects kinds that have none.
 */
#include "MapWriter/Folder/MapFileKind.h"

#include <array>
#include <stdexcept>

namespace MapWriter
{
const std::string& ExtensionOf(EMapFileKind kind)
{
    // Indexed by kind; kind 0 and kind 20 have none.
    static const std::array<std::string, 50> kExtensions = {
        "",     ".nam", ".lv0", ".lv1", ".l2g", ".nhn", ".cof", ".adr", ".traffic0", ".sig", ".ar0", ".ar1",    ".ar2",
        ".ar9", ".pos", ".phs", ".2dt", ".lma", ".zc",  ".2dc", "",     ".3dc",      ".3dn", ".3dh", ".cam",    ".rid",
        ".tid", ".lv9", ".anh", ".ne0", ".ne1", ".ne2", ".ne9", ".nhs", ".ar6",      ".ar7", ".ar8", ".header", ".lat",
        ".spg", ".poi", ".pnm", ".fts", ".hmp", ".g0",  ".g1",  ".g2",  ".g3",       ".g4",     ".ovl",
    };
    const auto index = static_cast<size_t>(kind);
    // The bounds test must come first, as operator[] does not check.
    if (index >= kExtensions.size() || kExtensions[index].empty())
        throw std::invalid_argument("map file kind " + std::to_string(index) + " has no extension");
    return kExtensions[index];
}
}  // namespace MapWriter
