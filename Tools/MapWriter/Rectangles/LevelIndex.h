#pragma once

#include "MapWriter/Bytes.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The rectangle index of a road-level file, at the level header's treePosition (P). Little-endian, packed; bounds
// are four i32 (left, top, right, bottom, 1e-5 degree). An owner stores the position S of its list, which begins
// at S + 1; a list is the owner's count of records of one size.
//
//   P       head        21 bytes: 1 byte, u32 number of countries at 1, 16 bytes; then 1 byte
//   P + 22  COUNTRY     27 bytes: 3 bytes, u32 count at 3, u32 S at 7, bounds at 11
//           RECTGROUP   28 bytes: u32, u32 count at 4, u32 S at 8, bounds at 12
//           RECTBLOCK   36 bytes: u32 group word, 2 × u32, u32 count at 12, u32 S at 16, bounds at 20
//           LEVEL0RECT  21 bytes: u8 type, u32 rectangle header position at 1, bounds at 5; with united
//                       rectangles 29 bytes: u8 type, u32 position at 1, u32, u32 united value at 9, bounds at 13
//           RECTENTRY   20 bytes: u32 rectangle header position, bounds at 4; with united rectangles 24 bytes,
//                       bounds at 8
//
// Tiers: level 0 (".l2g") countries → groups → blocks → LEVEL0RECT; level 1 (".lv1") countries → groups →
// RECTENTRY; levels 2 and 3 (".lv0", ".lv9") countries → RECTENTRY. Lists are written behind the countries, each
// list's records before the lists they own.
namespace MapWriter
{
struct LevelIndexLayout
{
    static constexpr size_t kHeadSize = 21;
    static constexpr size_t kCountriesAt = 22;
    static constexpr size_t kCountrySize = 27;
    static constexpr size_t kGroupSize = 28;
    static constexpr size_t kBlockSize = 36;
    static constexpr size_t kLevel0RectSize = 21;
    static constexpr size_t kUnitedLevel0RectSize = 29;
    static constexpr size_t kEntrySize = 20;
    static constexpr size_t kUnitedEntrySize = 24;
};

enum class EIndexTiers
{
    Level0,
    Level1,
    Level23,
};

struct Bounds
{
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

// Appends left, top, right, bottom as i32.
void AppendBounds(Bytes& out, const Bounds& bounds);

// The lies an owner can tell about its list.
struct ListLies
{
    std::optional<uint32_t> count;     // written instead of the number of records
    std::optional<uint32_t> position;  // written instead of the list's stored position
};

struct IndexRectangle
{
    Bounds bounds;
    size_t rectangle = 0;              // which rectangle of the level file it points at
    std::optional<uint32_t> position;  // written instead of that rectangle's header position
    uint8_t type = 0;                  // level 0
    uint32_t unitedValue = 0;          // level 0 with united rectangles
};

struct IndexBlock
{
    uint32_t groupWord = 0;
    Bounds bounds;
    std::vector<IndexRectangle> rectangles;
    ListLies lies;
};

struct IndexGroup
{
    Bounds bounds;
    std::vector<IndexBlock> blocks;          // level 0
    std::vector<IndexRectangle> rectangles;  // level 1
    ListLies lies;
};

struct IndexCountry
{
    Bounds bounds;
    std::vector<IndexGroup> groups;          // levels 0 and 1
    std::vector<IndexRectangle> rectangles;  // levels 2 and 3
    ListLies lies;
};

struct LevelIndex
{
    EIndexTiers tiers = EIndexTiers::Level0;
    bool united = false;
    std::vector<IndexCountry> countries;
    std::optional<uint32_t> countryCount;  // written instead of the number of countries
};

struct WrittenLevelIndex
{
    Bytes bytes;
    // Where each list begins in the file (its stored position + 1), by owner: "0" the list of country 0, "0.1" that
    // of its group 1, "0.1.2" that of the group's block 2.
    std::map<std::string, uint32_t> lists;
};

// The index as it stands at file position at; rectanglePositions are the header positions of the level file's
// rectangles. Throws std::out_of_range for a record that points at a rectangle the file does not have.
WrittenLevelIndex EncodeLevelIndex(const LevelIndex& index, uint32_t at,
                                   const std::vector<uint32_t>& rectanglePositions);
}  // namespace MapWriter
