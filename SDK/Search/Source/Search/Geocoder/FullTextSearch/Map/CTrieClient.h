#pragma once

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CSearchBundle.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CTrie.h"

#include <atomic>
#include <memory>

namespace Search
{
// A node of the client trie format, whose records carry no sizes: the root's record is at position 0 of the trie
// section, and the records of a node's children follow one another from its first child position, read all at
// once when the node is expanded.
//
//   0  u32  first child position               6  n child characters, 2 bytes each (4 with bit 15)
//   4  u16  n children in bits 0-14;              data: CTrieDataContainer (client form), flag bit 9 for a label
//           bit 15: 4-byte characters             label: a short string, when flagged
class CTrieClient final : public CTrie
{
public:
    // The root: reads its record and its children's.
    explicit CTrieClient(CSearchBundle& bundle);

    uint16_t getChildrenCount(CSearchBundle& bundle) override;
    CTrie* getChild(char32_t c, CSearchBundle& bundle) override;
    std::pair<char32_t, CTrie*> getChildBranch(uint16_t index, CSearchBundle& bundle) override;
    std::vector<std::pair<char32_t, CTrie*>> getWildChildren(CSearchBundle& bundle) override;
    CTrieDataContainer getData(CSearchBundle& bundle, bool exact) override;
    uint32_t getDataCount() const override;
    // A client node is read by its parent's readChildren: this reads nothing.
    void read(CSearchBundle& bundle) override;
    void readChildren(CSearchBundle& bundle) override;

private:
    CTrieClient() = default;
    // Reads the record at the reader's position; false, the node left unread, when it is not all there.
    bool readRecord(CSearchBundle::Reader& reader);
    // The children once they are all read, else null. A node's record is read before its parent publishes it, and
    // never changes afterwards: readers of a published node need no lock.
    const CTrieClient* Children() const
    {
        return m_bExpanded.load(std::memory_order_acquire) ? m_children.get() : nullptr;
    }
    CTrieClient* Children() { return m_bExpanded.load(std::memory_order_acquire) ? m_children.get() : nullptr; }

    std::unique_ptr<NodeBudget> m_pOwnBudget;  // the root's
    NodeBudget* m_pBudget = nullptr;
    CTrieDataContainer m_data;
    uint32_t m_nFirstChild = kNone;  // 0xFFFFFFFF: not read
    uint16_t m_nChildCount = 0;
    std::unique_ptr<CTrieClient[]> m_children;
    std::atomic<bool> m_bExpanded{false};  // set under the pack's lock once m_children holds every child
};
}  // namespace Search
