/*
 * Loads the trie node by node: the constructor reads the root's record and its children's, and a
 * deeper node is read when its own children are first asked for. read fetches the bytes, and parse
 * turns them into data, label and child nodes that so far know only their position and size. All
 * nodes draw on one budget, which the root owns. Until a node is marked as read, its accessors
 * answer empty.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CTrieServer.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/Utils/ByteCursor.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/Utils/ShortString.h"

#include <string>

namespace Search
{
namespace
{
constexpr uint16_t kWideFlag = 0x8000;
constexpr uint32_t kRootPosition = 2;
}  // namespace

CTrieServer::CTrieServer(CSearchBundle& bundle)
{
    auto reader = bundle.getReader();
    if (!reader)
        return;
    m_pOwnBudget = std::make_unique<NodeBudget>(reader->sectionSize(ESearchPackSection::Trie));
    m_pBudget = m_pOwnBudget.get();
    // The root pays for itself here; other nodes are paid for by their parent in parse, before
    // they are allocated.
    if (!reader->seekTrie(0) || !reader->readValue(m_nRecordSize) || !m_pBudget->Take(1))
        return;
    m_nPosition = kRootPosition;
    read(bundle);
    // Goes one level down only, and a child that cannot be read does not stop the others.
    for (uint16_t i = 0; IsRead() && i < m_nChildCount; ++i)
        m_children[i].read(bundle);
}

void CTrieServer::read(CSearchBundle& bundle)
{
    // A failed read leaves the flag unset, so a later call tries again.
    if (m_nRecordSize == 0 || IsRead())
        return;
    auto reader = bundle.getReader();
    // Another thread may have read it while this one waited for the lock.
    if (!reader || m_bRead.load(std::memory_order_relaxed))
        return;
    std::vector<uint8_t> record(m_nRecordSize);
    if (!reader->seekTrie(m_nPosition) || !reader->read(record.data(), m_nRecordSize) ||
        !parse(record.data(), m_nRecordSize))
        return;
    // Must stay after parse: the release pairs with the acquire in IsRead, so a thread that sees
    // true also sees all that parse wrote.
    m_bRead.store(true, std::memory_order_release);
}

bool CTrieServer::parse(const uint8_t* record, uint32_t size)
{
    StreamUtils::CByteCursor cursor(record, record + size);
    uint32_t firstChild = 0;
    uint16_t count = 0;
    if (!cursor.Read(firstChild) || !cursor.Read(count))
        return false;
    const uint16_t childCount = count & 0x7FFF;
    const uint32_t width = (count & kWideFlag) != 0 ? 4 : 2;
    // A count word of 0x8003 means 3 children with 4-byte characters, so 3 * (4 + 2) = 18 bytes
    // must remain. This check is why the loop below can ignore the results of its reads.
    if (uint64_t(childCount) * (width + 2) > cursor.Remaining() || !m_pBudget->Take(childCount))
        return false;
    std::vector<char32_t> childChars(childCount);
    std::unique_ptr<CTrieServer[]> children(new CTrieServer[childCount]);
    // Child records lie back to back: a first child at 100 and sizes 20, 0 and 30 give positions
    // 100, 120 and 120. The sum is 64 bits wide so that leaving the 32-bit range is noticed.
    uint64_t position = firstChild;
    for (uint16_t i = 0; i < childCount; ++i)
    {
        uint32_t character = 0;
        uint16_t childSize = 0;
        cursor.ReadUnsigned(character, width);
        cursor.Read(childSize);
        if (position + childSize > UINT32_MAX)
        {
            // The children are dropped on failure, so their share goes back to the budget.
            m_pBudget->m_nRemaining += childCount;
            return false;
        }
        childChars[i] = character;
        children[i].m_pBudget = m_pBudget;
        children[i].m_nPosition = static_cast<uint32_t>(position);
        children[i].m_nRecordSize = childSize;
        position += childSize;
    }
    PrefixTrieDataContainer data;
    bool hasLabel = false;
    uint8_t length = 0;
    if (!data.Read(cursor, hasLabel) || (hasLabel && (!cursor.Read(length) || cursor.Remaining() < length)))
    {
        m_pBudget->m_nRemaining += childCount;
        return false;
    }
    std::optional<Root::CString> label;
    if (hasLabel)
    {
        std::string text(reinterpret_cast<const char*>(cursor.Position()), length);
        StreamUtils::KeepValidUtf8(text);
        label.emplace(std::move(text));
    }
    // The node is filled only after every check has passed, so a rejected record leaves it
    // unchanged.
    m_data = data;
    m_childChars = std::move(childChars);
    m_children = std::move(children);
    m_nChildCount = childCount;
    m_label = std::move(label);
    return true;
}

void CTrieServer::readChildren(CSearchBundle&) {}

uint16_t CTrieServer::getChildrenCount(CSearchBundle& bundle)
{
    read(bundle);
    return IsRead() ? m_nChildCount : 0;
}

CTrie* CTrieServer::getChild(char32_t c, CSearchBundle& bundle)
{
    read(bundle);
    if (!IsRead())
        return nullptr;
    const size_t index = FindChild(c);
    // The child may still be unread, and it stays owned by this node.
    return index < m_nChildCount ? &m_children[index] : nullptr;
}

std::pair<char32_t, CTrie*> CTrieServer::getChildBranch(uint16_t index, CSearchBundle& bundle)
{
    read(bundle);
    if (!IsRead() || index >= m_nChildCount)
        return {0, nullptr};
    return {m_childChars[index], &m_children[index]};
}

std::vector<std::pair<char32_t, CTrie*>> CTrieServer::getWildChildren(CSearchBundle& bundle)
{
    read(bundle);
    std::vector<std::pair<char32_t, CTrie*>> wild;
    // Wild children stand at the front of the child table, so a count is enough to find them.
    const size_t count = IsRead() ? WildChildCount() : 0;
    for (size_t i = 0; i < count; ++i)
        wild.emplace_back(m_childChars[i], &m_children[i]);
    return wild;
}

// Unlike the child accessors, this does not trigger a read: on an unread node the answer is an
// empty container.
CTrieDataContainer CTrieServer::getData(CSearchBundle&, bool exact)
{
    return IsRead() ? m_data.Get(exact) : CTrieDataContainer();
}

uint32_t CTrieServer::getDataCount() const
{
    if (!IsRead())
        return 0;
    uint32_t count = 0;
    for (const PrefixTrieDataContainer::Triple& triple : m_data.m_triples)
        count += triple.prefixCount;
    return count;
}
}  // namespace Search
