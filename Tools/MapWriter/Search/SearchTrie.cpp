/*
 * Builds the trie section from a word list in three passes. TrieLayout sorts and merges the words,
 * then grows the nodes breadth first, each node being a range of the sorted words plus a prefix
 * length. It next gives every node a size and a position, and only then writes the records,
 * because a record refers to children that lie further on. Sizes are computed apart from the
 * writing, so RecordSize and AppendRecord must change together.
 */
#include "MapWriter/Search/SearchTrie.h"

#include <algorithm>
#include <stdexcept>

#include <utf8.h>

namespace MapWriter
{
namespace
{
constexpr size_t kTypes = 9;
// Bits 0 to 8 of the flags belong to the nine types, which makes bit 9 the first free one.
constexpr uint16_t kLabelFlag = 1u << 9;
constexpr uint16_t kWideFlag = 0x8000;

using Ranges = std::array<SearchTrieRange, kTypes>;

// A node: the sorted words [lo, hi) share its word, the first `length` characters of each.
struct Node
{
    uint32_t lo = 0;
    uint32_t hi = 0;
    uint32_t labelStart = 0;  // the label is characters labelStart to length of the node's word
    uint32_t length = 0;
    char32_t character = 0;
    uint32_t firstChild = 0;  // index in the breadth-first order
    uint32_t childCount = 0;
    uint32_t size = 0;
    uint32_t position = 0;
};

// Grows a range to the smallest one that covers both, including any gap between them: (10, 2)
// joined with (20, 3) gives (10, 13). An empty range on either side leaves the other unchanged.
void Join(SearchTrieRange& into, const SearchTrieRange& range)
{
    if (range.first == 0xFFFFFFFF || range.count == 0)
        return;
    if (into.first == 0xFFFFFFFF || into.count == 0)
    {
        into = range;
        return;
    }
    // The ends are added in 64 bits, since first + count can pass the 32-bit limit.
    const uint64_t end = std::max<uint64_t>(uint64_t(into.first) + into.count, uint64_t(range.first) + range.count);
    into.first = std::min(into.first, range.first);
    into.count = static_cast<uint32_t>(end - into.first);
}

class TrieLayout
{
public:
    TrieLayout(std::vector<SearchTrieWord> words, const SearchTrieOptions& options) : m_options(options)
    {
        // Sorting puts words with a common prefix side by side, which lets a node be a mere [lo,
        // hi) range, and brings equal words together for the merge below.
        std::sort(words.begin(), words.end(),
                  [](const SearchTrieWord& a, const SearchTrieWord& b) { return a.word < b.word; });
        for (SearchTrieWord& word : words)
        {
            if (!m_words.empty() && m_words.back().word == word.word)
            {
                for (size_t type = 0; type < kTypes; ++type)
                    Join(m_words.back().records[type], word.records[type]);
            }
            else
            {
                m_words.push_back(std::move(word));
            }
        }
    }

    WrittenSearchTrie Encode()
    {
        // The root covers all words. With an empty list it is still written, as a record without
        // children, types or label.
        Node root{0, static_cast<uint32_t>(m_words.size()), 0, 0, 0, 0, 0, 0, 0};
        Extend(root);
        m_nodes.push_back(root);
        // The list grows while it is walked, so the size is read again on each turn. Appending all
        // children of one node before moving on is what keeps siblings next to each other.
        for (size_t at = 0; at < m_nodes.size(); ++at)
            AddChildren(at);
        const bool server = m_options.format == ESearchTrieFormat::Server;
        // The server section opens with the root's u16 size, so its positions begin at 2.
        uint32_t position = server ? 2 : 0;
        for (Node& node : m_nodes)
        {
            node.size = RecordSize(node);
            node.position = position;
            position += node.size;
        }
        WrittenSearchTrie trie;
        trie.nodeCount = static_cast<uint32_t>(m_nodes.size());
        // Other sizes are stored in the parent's entry for the child; the root has no parent, so
        // its size goes in front.
        if (server)
            AppendLittleEndian(trie.bytes, StoredSize(m_nodes[0]));
        for (const Node& node : m_nodes)
        {
            const size_t start = trie.bytes.size();
            AppendRecord(trie.bytes, node);
            // Positions were summed from the computed sizes, so a record of another length would
            // put every later position off.
            if (trie.bytes.size() - start != node.size)
                throw std::logic_error("search trie record size mismatch");
            if (m_options.recordPositions)
                trie.records[Word(node)] = {node.position, node.size};
        }
        return trie;
    }

private:
    std::u32string Word(const Node& node) const
    {
        return node.hi > node.lo ? m_words[node.lo].word.substr(0, node.length) : std::u32string();
    }

    bool HasOwnWord(const Node& node) const { return node.hi > node.lo && m_words[node.lo].word.size() == node.length; }

    // Takes the single child of a node without a word of its own into the label.
    void Extend(Node& node) const
    {
        // Checking the first and last word is enough because the range is sorted. For "car" and
        // "cat" the root grows to length 2 with the label "ca", then stops as r and t differ. It
        // also stops at a word that ends here, which keeps that word's records on a node of their
        // own.
        if (!m_options.labels)
            return;
        while (node.hi > node.lo && !HasOwnWord(node) &&
               m_words[node.lo].word[node.length] == m_words[node.hi - 1].word[node.length])
            ++node.length;
    }

    void AddChildren(size_t at)
    {
        // Works on a copy, because push_back may reallocate m_nodes and leave a reference
        // dangling. The copy is stored back at the end.
        Node node = m_nodes[at];
        // The node's own word sorts first in the range and has no further character, so it is
        // skipped; after that every word is longer than node.length.
        uint32_t lo = node.lo + (HasOwnWord(node) ? 1 : 0);
        node.firstChild = static_cast<uint32_t>(m_nodes.size());
        while (lo < node.hi)
        {
            const char32_t c = m_words[lo].word[node.length];
            uint32_t hi = lo + 1;
            while (hi < node.hi && m_words[hi].word[node.length] == c)
                ++hi;
            // The label starts after c, as that character is already stored in the parent's child
            // list.
            Node child{lo, hi, node.length + 1, node.length + 1, c, 0, 0, 0, 0};
            Extend(child);
            m_nodes.push_back(child);
            lo = hi;
        }
        node.childCount = static_cast<uint32_t>(m_nodes.size()) - node.firstChild;
        // Bit 15 of the stored count marks wide characters, which leaves 15 bits for the number.
        if (node.childCount > 0x7FFF)
            throw std::invalid_argument("a search trie node has more than 32767 children");
        m_nodes[at] = node;
    }

    // One child above 0xFFFF widens the characters of all children of the node, since the entries
    // must have equal width.
    bool Wide(const Node& node) const
    {
        for (uint32_t i = 0; i < node.childCount; ++i)
        {
            if (m_nodes[node.firstChild + i].character > 0xFFFF)
                return true;
        }
        return false;
    }

    std::string Label(const Node& node) const
    {
        std::string label;
        if (node.length > node.labelStart)
        {
            const std::u32string& word = m_words[node.lo].word;
            utf8::utf32to8(word.begin() + node.labelStart, word.begin() + node.length, std::back_inserter(label));
        }
        // The length is stored in one byte and counts UTF-8 bytes, not characters. RecordSize
        // calls this first, so too long a label throws before any record is written.
        if (label.size() > 255)
            throw std::invalid_argument("a search trie label holds at most 255 bytes");
        return label;
    }

    Ranges OwnRanges(const Node& node) const { return HasOwnWord(node) ? m_words[node.lo].records : Ranges{}; }

    Ranges PrefixRanges(const Node& node) const
    {
        Ranges ranges;
        for (uint32_t i = node.lo; i < node.hi; ++i)
        {
            for (size_t type = 0; type < kTypes; ++type)
                Join(ranges[type], m_words[i].records[type]);
        }
        return ranges;
    }

    uint32_t RecordSize(const Node& node) const
    {
        const bool server = m_options.format == ESearchTrieFormat::Server;
        const uint32_t charWidth = Wide(node) ? 4 : 2;
        // The fixed parts are the u32 child position, the u16 count and the u16 flags. For "car"
        // and "cat" with records of one type, the client root takes 6 + 2 * 2 + 2 + 8 + 3 = 23
        // bytes, so the first child is at 23.
        uint32_t size = 6 + node.childCount * (charWidth + (server ? 2 : 0)) + 2;
        const Ranges prefix = PrefixRanges(node);
        for (const SearchTrieRange& range : prefix)
        {
            if (range.first != 0xFFFFFFFF && range.count != 0)
                size += server ? 12 : 8;
        }
        const std::string label = Label(node);
        if (!label.empty())
            size += 1 + static_cast<uint32_t>(label.size());
        if (server && size > 0xFFFF)
            throw std::invalid_argument("a search trie record is longer than 65535 bytes");
        return size;
    }

    // The narrowing loses nothing for a server record, as RecordSize has already refused sizes
    // above 65535.
    uint16_t StoredSize(const Node& node) const
    {
        const auto lie = m_options.recordSize.find(Word(node));
        return lie != m_options.recordSize.end() ? lie->second : static_cast<uint16_t>(node.size);
    }

    void AppendRecord(Bytes& out, const Node& node) const
    {
        const bool server = m_options.format == ESearchTrieFormat::Server;
        const bool wide = Wide(node);
        // A node without children has a firstChild index that may lie past the end of m_nodes, so
        // the count is tested before the lookup.
        uint32_t firstChild = node.childCount > 0 ? m_nodes[node.firstChild].position : 0;
        if (const auto lie = m_options.firstChild.find(Word(node)); lie != m_options.firstChild.end())
            firstChild = lie->second;
        AppendLittleEndian(out, firstChild);
        AppendLittleEndian(out, static_cast<uint16_t>(node.childCount | (wide ? kWideFlag : 0)));
        for (uint32_t i = 0; i < node.childCount; ++i)
        {
            const Node& child = m_nodes[node.firstChild + i];
            if (wide)
                AppendLittleEndian(out, static_cast<uint32_t>(child.character));
            else
                AppendLittleEndian(out, static_cast<uint16_t>(child.character));
            if (server)
                AppendLittleEndian(out, StoredSize(child));
        }
        const Ranges prefix = PrefixRanges(node);
        const Ranges own = OwnRanges(node);
        const std::string label = Label(node);
        uint16_t flags = label.empty() ? 0 : kLabelFlag;
        for (size_t type = 0; type < kTypes; ++type)
        {
            if (prefix[type].first != 0xFFFFFFFF && prefix[type].count != 0)
                flags = static_cast<uint16_t>(flags | (1u << type));
        }
        AppendLittleEndian(out, flags);
        for (size_t type = 0; type < kTypes; ++type)
        {
            if ((flags & (1u << type)) == 0)
                continue;
            AppendLittleEndian(out, prefix[type].first);
            // The exact count has no start of its own and is read from the start of the prefix
            // range. It is therefore written only when the word's own records begin there, and is
            // 0 for a node that is just a prefix.
            if (server)
                AppendLittleEndian(out, own[type].first == prefix[type].first ? own[type].count : 0u);
            AppendLittleEndian(out, prefix[type].count);
        }
        if (!label.empty())
        {
            out.push_back(static_cast<unsigned char>(label.size()));
            out.insert(out.end(), label.begin(), label.end());
        }
    }

    // Held by reference, so the options must outlive the layout; EncodeSearchTrie uses it within a
    // single expression.
    const SearchTrieOptions& m_options;
    std::vector<SearchTrieWord> m_words;
    std::vector<Node> m_nodes;  // breadth first: the children of a node one after the other
};
}  // namespace

WrittenSearchTrie EncodeSearchTrie(std::vector<SearchTrieWord> words, const SearchTrieOptions& options)
{
    return TrieLayout(std::move(words), options).Encode();
}
}  // namespace MapWriter
