#pragma once

#include "MapWriter/Bytes.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

// The trie section of a search pack: every index word in trie characters (code points; 1 to 7 are the digit and
// non-digit masks, sharp s, the umlauts of a, o and u, and thorn). A node stands for the word spelled on the way to
// it and carries, per type, the range of token records of every word that starts with it, its own word's first.
// The records of each type must therefore be ordered by word, as SearchIndex lays them out.
//
// Client format (records without sizes, the children of a node one after the other from its first child; the
// root's record at 0):
//
//   0  u32  first child position (0 without children)    6  n chars, 2 bytes each, or 4 when bit 15 is set
//   4  u16  n children, bit 15: 4-byte characters            data: u16 flags (bit t: type t follows; bit 9: label),
//                                                              (first, count) u32 pairs for the set types
//                                                              label: a short string, when flag bit 9 is set
// Server format (the section starts with the u16 size of the root's record, which starts at 2):
//
//   0  u32  first child position                         6  n entries: the char (2 or 4 bytes), u16 record size
//   4  u16  n children, bit 15: 4-byte characters            data: u16 flags, (first, exact count, prefix count)
//                                                              u32 triples; then the label as above
//
// With labels a node without words of its own and with one child takes that child into its label: matching
// continues through the label before it looks at the children.
//
//   const MapWriter::WrittenSearchTrie trie = MapWriter::EncodeSearchTrie(words, {});
namespace MapWriter
{
struct SearchTrieRange
{
    uint32_t first = 0xFFFFFFFF;
    uint32_t count = 0;
};

struct SearchTrieWord
{
    std::u32string word;
    std::array<SearchTrieRange, 9> records;  // the word's own token records, by type
};

enum class ESearchTrieFormat
{
    Client,
    Server,
};

struct SearchTrieOptions
{
    ESearchTrieFormat format = ESearchTrieFormat::Client;
    bool labels = true;
    bool recordPositions = false;  // fill WrittenSearchTrie::records

    // Knobs that make nodes lie, by the node's word (its path, label included).
    std::map<std::u32string, uint32_t> firstChild;  // stored instead of the first child's position
    std::map<std::u32string, uint16_t> recordSize;  // server: stored instead of the node's record size
};

struct WrittenSearchTrie
{
    Bytes bytes;
    // By node word: the record's position in the section and its size.
    std::map<std::u32string, std::pair<uint32_t, uint32_t>> records;
    uint32_t nodeCount = 0;
};

// Words may repeat: their ranges are joined. Throws std::invalid_argument for a server record over 65535 bytes
// or a node of more than 32767 children.
WrittenSearchTrie EncodeSearchTrie(std::vector<SearchTrieWord> words, const SearchTrieOptions& options);
}  // namespace MapWriter
