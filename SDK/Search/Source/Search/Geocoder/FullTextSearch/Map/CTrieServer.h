#pragma once

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CSearchBundle.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CTrie.h"

#include <atomic>
#include <memory>

namespace Search
{
// A node of the server trie format, whose child entries carry the size of each child's record so that one node
// is read alone, in one read. The section starts with the u16 size of the root's record, which starts at 2;
// child k's record starts at the first child position plus the sizes of the children before it. A record:
//
//   0  u32  first child position               6  n entries: the child's character (2 bytes, 4 with bit 15),
//   4  u16  n children in bits 0-14;              then the u16 size of its record (0: no record, never read)
//           bit 15: 4-byte characters             data: PrefixTrieDataContainer, flag bit 9 for a label
//                                                 label: a short string, when flagged
//
// Every field must lie inside the record's size: a record that overruns it is not read.
class CTrieServer final : public CTrie
{
public:
    // The root: reads its record and its children's.
    explicit CTrieServer(CSearchBundle& bundle);

    uint16_t getChildrenCount(CSearchBundle& bundle) override;
    CTrie* getChild(char32_t c, CSearchBundle& bundle) override;
    std::pair<char32_t, CTrie*> getChildBranch(uint16_t index, CSearchBundle& bundle) override;
    std::vector<std::pair<char32_t, CTrie*>> getWildChildren(CSearchBundle& bundle) override;
    CTrieDataContainer getData(CSearchBundle& bundle, bool exact) override;
    uint32_t getDataCount() const override;
    void read(CSearchBundle& bundle) override;
    // A server node reads its children one by one as they are used: this reads nothing.
    void readChildren(CSearchBundle& bundle) override;

private:
    CTrieServer() = default;
    bool parse(const uint8_t* record, uint32_t size);
    // Whether the record was read. Everything it gives the node is written before, under the pack's lock, and
    // never changes afterwards: readers of a read node need no lock.
    bool IsRead() const { return m_bRead.load(std::memory_order_acquire); }

    std::unique_ptr<NodeBudget> m_pOwnBudget;  // the root's
    NodeBudget* m_pBudget = nullptr;
    PrefixTrieDataContainer m_data;
    uint32_t m_nPosition = 0;    // of the node's record
    uint16_t m_nRecordSize = 0;  // 0: no record
    uint16_t m_nChildCount = 0;
    std::unique_ptr<CTrieServer[]> m_children;  // created, unread, when the node is read
    std::atomic<bool> m_bRead{false};
};
}  // namespace Search
