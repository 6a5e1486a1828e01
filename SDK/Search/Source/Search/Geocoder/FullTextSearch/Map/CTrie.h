#pragma once

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TrieDataContainers.h"

#include "Root/Source/String/CString.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Search
{
class CSearchBundle;

// A node of the search trie of a pack (formats in CTrieClient.h and CTrieServer.h), read lazily: nothing is read
// before a lookup needs it, and a node or child list whose bytes cannot all be read is not kept, so that a later
// lookup tries again. Every reading call takes a reader of the bundle; with none (the pack was unloaded) the node
// reads nothing and behaves as a node without children.
//
// A node stands for the word on the way to it, in trie characters (TrieCharacters.h). Its label is a run of trie
// characters that every word below it continues with; its data are, per type, the token records of every word
// that starts with its word, the word's own first.
class CTrie
{
public:
    virtual ~CTrie() = default;

    virtual uint16_t getChildrenCount(CSearchBundle& bundle) = 0;
    // The child of that exact trie character (no classes); null when there is none or it cannot be read.
    virtual CTrie* getChild(char32_t c, CSearchBundle& bundle) = 0;
    // The index-th child character and child of a read node.
    virtual std::pair<char32_t, CTrie*> getChildBranch(uint16_t index, CSearchBundle& bundle) = 0;
    // The children whose characters are below 8, ascending.
    virtual std::vector<std::pair<char32_t, CTrie*>> getWildChildren(CSearchBundle& bundle) = 0;
    // With exact set the records of the node's own word; else of every word starting with it, but postal codes,
    // address points and postal addresses only of the own word.
    virtual CTrieDataContainer getData(CSearchBundle& bundle, bool exact) = 0;
    // The records below the node, of every type.
    virtual uint32_t getDataCount() const = 0;
    virtual void read(CSearchBundle& bundle) = 0;
    virtual void readChildren(CSearchBundle& bundle) = 0;

    // Null without a label.
    const Root::CString* getLabel() const { return m_label ? &*m_label : nullptr; }
    // Whether a read node has children of characters below 8: most have none, and need no look for them.
    bool hasWildChildren() const { return !m_childChars.empty() && m_childChars.front() < kFirstPlainCharacter; }

protected:
    static constexpr char32_t kFirstPlainCharacter = 8;

    // Nodes a trie may hold in memory: a lying trie whose records point at each other could otherwise grow
    // without end. Every record takes at least kMinRecordBytes of its section, so an honest trie never reaches
    // the bound.
    struct NodeBudget
    {
        static constexpr uint32_t kMinRecordBytes = 4;
        explicit NodeBudget(uint32_t sectionSize) : m_nRemaining(uint64_t(sectionSize) / kMinRecordBytes + 1) {}
        bool Take(uint32_t nodes)
        {
            if (nodes > m_nRemaining)
                return false;
            m_nRemaining -= nodes;
            return true;
        }
        uint64_t m_nRemaining;
    };

    // The position of character c among the child characters, or the count when there is none.
    size_t FindChild(char32_t c) const;
    // How many child characters lie below 8.
    size_t WildChildCount() const;

    std::optional<Root::CString> m_label;
    std::vector<char32_t> m_childChars;  // ascending
};

// The root of a pack's trie in the format its version word says: the server format in server data of version 10
// and above, else the client format. Reads the root and its first level.
std::unique_ptr<CTrie> CreateTrieRoot(CSearchBundle& bundle, uint32_t versionWord);
}  // namespace Search
