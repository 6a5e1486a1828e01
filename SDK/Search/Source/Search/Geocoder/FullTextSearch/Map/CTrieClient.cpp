/*
 * Reads the client form of the trie one level at a time and answers lookups from the levels
 * already held. The root's constructor sets up the node budget, then reads its own record and its
 * children's; deeper levels come in through readChildren, which getChild, getWildChildren and
 * getData call as they need it. Child characters and child nodes are parallel arrays, so an index
 * into one serves the other. A level becomes visible only as a whole, through m_bExpanded, and
 * after that it is read without a lock.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CTrieClient.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/Utils/ByteCursor.h"

#include <algorithm>
#include <array>
#include <bit>

namespace Search
{
namespace
{
constexpr uint16_t kWideFlag = 0x8000;
constexpr uint16_t kLabelFlag = 1u << 9;
// Postal codes, address points and postal addresses are only ever found as whole words.
constexpr std::array<SearchData::Type, 3> kExactOnlyTypes = {SearchData::Postal, SearchData::AddressPoint,
                                                             SearchData::PostalAddress};
}  // namespace

CTrieClient::CTrieClient(CSearchBundle& bundle)
{
    auto reader = bundle.getReader();
    // The root then keeps a child count of 0, so readChildren returns before it would touch the
    // budget pointer, which is still null.
    if (!reader)
        return;
    m_pOwnBudget = std::make_unique<NodeBudget>(reader->sectionSize(ESearchPackSection::Trie));
    m_pBudget = m_pOwnBudget.get();
    if (reader->seekTrie(0) && m_pBudget->Take(1) && readRecord(*reader))
        readChildren(bundle);
}

bool CTrieClient::readRecord(CSearchBundle::Reader& reader)
{
    uint32_t firstChild = 0;
    uint16_t count = 0;
    if (!reader.readValue(firstChild) || !reader.readValue(count) || firstChild == kNone)
        return false;
    const uint16_t children = count & 0x7FFF;
    // A count word of 0x8003 means 3 children with 4-byte characters, 12 bytes in all.
    const uint32_t width = (count & kWideFlag) != 0 ? 4 : 2;
    // Tested before the buffer is sized, so a false count cannot ask for more memory than the
    // section has bytes left.
    if (uint64_t(children) * width > reader.remaining())
        return false;
    std::vector<uint8_t> characters(children * width);
    if (!reader.read(characters.data(), static_cast<uint32_t>(characters.size())))
        return false;
    std::vector<char32_t> childChars(children);
    for (size_t i = 0; i < children; ++i)
        childChars[i] = width == 4 ? StreamUtils::LoadLittleEndian<uint32_t>(&characters[4 * i])
                                   : StreamUtils::LoadLittleEndian<uint16_t>(&characters[2 * i]);
    // The data container: the flag word, then 8 bytes per flagged type.
    std::vector<uint8_t> container(2);
    if (!reader.read(container.data(), 2))
        return false;
    // The mask keeps the type bits and drops the label bit: flags 0x0205 leave 0x005, two types,
    // so the container takes 2 + 16 = 18 bytes.
    const auto flagged =
        static_cast<size_t>(std::popcount(StreamUtils::LoadLittleEndian<uint16_t>(container.data()) & 0x1FFu));
    container.resize(2 + 8 * flagged);
    if (!reader.read(container.data() + 2, static_cast<uint32_t>(8 * flagged)))
        return false;
    StreamUtils::CByteCursor cursor(container.data(), container.data() + container.size());
    CTrieDataContainer data;
    uint16_t flags = 0;
    if (!data.read(cursor, flags))
        return false;
    std::optional<Root::CString> label;
    if ((flags & kLabelFlag) != 0)
    {
        label.emplace();
        if (!reader.readShortString(*label))
            return false;
    }
    // Members are set only after every read has succeeded, so a record that breaks off leaves the
    // node as it was.
    m_data = data;
    m_nFirstChild = firstChild;
    m_nChildCount = children;
    m_childChars = std::move(childChars);
    m_label = std::move(label);
    return true;
}

void CTrieClient::read(CSearchBundle&) {}

void CTrieClient::readChildren(CSearchBundle& bundle)
{
    if (m_nChildCount == 0 || m_bExpanded.load(std::memory_order_acquire))
        return;
    // The budget is taken last in the test below: a missing reader, a level already read or a
    // failed seek must not use it up.
    auto reader = bundle.getReader();
    // Another thread may have read them while this one waited for the lock.
    if (!reader || m_bExpanded.load(std::memory_order_relaxed) || !reader->seekTrie(m_nFirstChild) ||
        !m_pBudget->Take(m_nChildCount))
        return;
    std::unique_ptr<CTrieClient[]> children(new CTrieClient[m_nChildCount]);
    for (uint16_t i = 0; i < m_nChildCount; ++i)
    {
        children[i].m_pBudget = m_pBudget;
        if (!children[i].readRecord(*reader))
        {
            // The nodes are handed back because the array dies on return; m_bExpanded stays false,
            // so a later call can try again.
            m_pBudget->m_nRemaining += m_nChildCount;
            return;
        }
    }
    m_children = std::move(children);
    // Stored after m_children, with release order: a thread that sees true through the acquire
    // load in Children() also sees the complete array.
    m_bExpanded.store(true, std::memory_order_release);
}

uint16_t CTrieClient::getChildrenCount(CSearchBundle&)
{
    return m_nChildCount;
}

CTrie* CTrieClient::getChild(char32_t c, CSearchBundle& bundle)
{
    const size_t index = FindChild(c);
    if (index == m_childChars.size())
        return nullptr;
    readChildren(bundle);
    CTrieClient* children = Children();
    return children != nullptr ? &children[index] : nullptr;
}

std::pair<char32_t, CTrie*> CTrieClient::getChildBranch(uint16_t index, CSearchBundle&)
{
    if (index >= m_childChars.size())
        return {0, nullptr};
    // Nothing is expanded here: until readChildren has succeeded the character comes with a null
    // child.
    CTrieClient* children = Children();
    return {m_childChars[index], children != nullptr ? &children[index] : nullptr};
}

std::vector<std::pair<char32_t, CTrie*>> CTrieClient::getWildChildren(CSearchBundle& bundle)
{
    std::vector<std::pair<char32_t, CTrie*>> wild;
    const size_t count = WildChildCount();
    if (count == 0)
        return wild;
    readChildren(bundle);
    if (CTrieClient* children = Children())
    {
        // The characters ascend, so those below 8 belong to the first count children.
        for (size_t i = 0; i < count; ++i)
            wild.emplace_back(m_childChars[i], &children[i]);
    }
    return wild;
}

CTrieDataContainer CTrieClient::getData(CSearchBundle& bundle, bool exact)
{
    CTrieDataContainer data = m_data;
    readChildren(bundle);
    const CTrieClient* children = Children();
    if (children == nullptr && m_nChildCount != 0)
    {
        // Without the children the own word's records are not known: nothing rather than too much.
        for (size_t type = 0; type < SearchData::kTypeCount; ++type)
        {
            if (exact || std::find(kExactOnlyTypes.begin(), kExactOnlyTypes.end(), type) != kExactOnlyTypes.end())
                data.m_ranges[type] = {};
        }
        return data;
    }
    // Kept before the reduction: the node's ranges cover its own word and all longer ones, and
    // taking away each child's ranges leaves the own word's records.
    const CTrieDataContainer prefix = data;
    for (uint16_t i = 0; i < m_nChildCount; ++i)
        data.reduce(children[i].m_data);
    if (!exact)
    {
        // A prefix lookup gets its full ranges back, except for the exact-only types, which stay
        // reduced to the own word.
        for (size_t type = 0; type < SearchData::kTypeCount; ++type)
        {
            if (std::find(kExactOnlyTypes.begin(), kExactOnlyTypes.end(), type) == kExactOnlyTypes.end())
                data.m_ranges[type] = prefix.m_ranges[type];
        }
    }
    return data;
}

uint32_t CTrieClient::getDataCount() const
{
    uint32_t count = 0;
    for (const TrieDataRange& range : m_data.m_ranges)
    {
        // A type without records is marked by kNone in first, and its count is not added.
        if (range.first != kNone)
            count += range.count;
    }
    return count;
}
}  // namespace Search
