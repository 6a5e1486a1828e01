/*
 * Writes the maps and remembers, for each rectangle, the name of its first element under map code,
 * file kind and header position. Names looks a query's rectangles up by the same three values, so
 * Load must come first.
 */
#include "Support/MapFixtures/RectangleMapsFixture.h"

#include "Library/Source/Codes/CIso.h"
#include "Root/Source/String/CFilePath.h"
#include "Support/Library/FutureTestHelpers.h"

#include <gtest/gtest.h>

namespace MorvaTest
{
namespace
{
std::string ElementName(const std::string& code, const MapWriter::MapRectangle& rectangle)
{
    // A rectangle without elements throws here.
    const MapWriter::Bytes& name = rectangle.elements.at(0).data;
    return code + " " + std::string(name.begin(), name.end());
}
}  // namespace

void RectangleMapsFixture::Load(const std::vector<RectangleMaps::Map>& maps)
{
    std::vector<Library::CIso> codes;
    for (const RectangleMaps::Map& map : maps)
    {
        Write(RectangleMaps::Folder(map, IsCompressed()));
        codes.emplace_back(map.code.c_str());
        for (const auto& [kind, level] : map.levels)
        {
            // Encoded here only for the header positions; the lookup in Names holds as long as
            // Folder puts the headers at these same positions.
            const MapWriter::WrittenRectangleFile written = RectangleMaps::EncodeLevel(map, kind);
            for (size_t i = 0; i < written.rectangles.size(); ++i)
                m_names[{map.code, kind, written.rectangles[i].headerPosition}] =
                    ElementName(map.code, level.rectangles[i]);
        }
        for (const auto& [kind, area] : map.areas)
        {
            const MapWriter::WrittenRectangleFile written = RectangleMaps::EncodeArea(map, kind);
            // Counts the cells instead of using their index: cells 3 and 9 are written rectangles
            // 0 and 1.
            size_t placed = 0;
            for (const auto& [index, cell] : area.cells)
                m_names[{map.code, kind, written.rectangles.at(placed++).headerPosition}] = ElementName(map.code, cell);
        }
    }
    ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), codes));
}

std::vector<std::string> RectangleMapsFixture::Names(Library::CFuture<std::vector<MapRectangleHandle>> query,
                                                     MapWriter::EMapFileKind kind) const
{
    std::vector<std::string> names;
    for (const MapRectangleHandle& rectangle : TakeInTime(query))
    {
        EXPECT_TRUE(rectangle.m_handle.m_bLoaded && rectangle.m_handle.IsPresent(0));
        // The code's text must match map.code exactly, or the name reads "?".
        const auto name = m_names.find({rectangle.m_iso.GetText(), kind, rectangle.m_dwOffset});
        names.push_back(name == m_names.end() ? "?" : name->second);
    }
    return names;
}
}  // namespace MorvaTest
