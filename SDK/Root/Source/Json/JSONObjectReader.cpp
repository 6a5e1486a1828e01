#include "Root/Source/Json/JSONObject.h"

#include "Root/Source/Json/Internal/JsonNodeBlock.h"
#include "Root/Source/Json/Internal/JsonScalars.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

namespace Root
{
namespace
{
// The order of CString, bytes taken unsigned and a proper prefix first, without a call per comparison: keys are
// short and mostly differ in their first byte.
bool KeyBefore(const CString& left, const CString& right)
{
    const auto* a = reinterpret_cast<const unsigned char*>(left.GetBuffer());
    const auto* b = reinterpret_cast<const unsigned char*>(right.GetBuffer());
    const size_t common = std::min(left.GetBufferSize(), right.GetBufferSize());
    for (size_t i = 0; i < common; ++i)
    {
        if (a[i] != b[i])
        {
            return a[i] < b[i];
        }
    }
    return left.GetBufferSize() < right.GetBufferSize();
}

// The key's first eight bytes, the first the highest, as a number that orders like the keys whenever two of
// them differ; missing bytes count as 0, below every byte a key holds.
uint64_t KeyPrefix(const CString& key)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(key.GetBuffer());
    const size_t length = std::min<size_t>(key.GetBufferSize(), 8);
    uint64_t prefix = 0;
    for (size_t i = 0; i < length; ++i)
    {
        prefix = prefix << 8 | bytes[i];
    }
    return length == 0 ? 0 : prefix << (8 * (8 - length));
}

// How many of the eight bytes from p on are spaces, up to the first that is not.
size_t LeadingSpaces(const char* p)
{
    uint64_t bytes = 0;
    std::memcpy(&bytes, p, sizeof bytes);
    const uint64_t others = bytes ^ 0x2020202020202020;
    if (others == 0)
    {
        return sizeof bytes;
    }
    return size_t(std::endian::native == std::endian::little ? std::countr_zero(others) : std::countl_zero(others)) / 8;
}

template <typename List> List& KeptList()
{
    static thread_local List list;
    return list;
}

constexpr auto kByKey = [](const auto& left, const auto& right) { return KeyBefore(left.first, right.first); };
}  // namespace

// Checks the text strictly (RFC 8259) while it builds the nodes, into a node of its own, so that text that turns out
// not to be JSON leaves the node it was loaded into as it was. White space is only space, tab, line feed and
// carriage return; containers nest at most kMaxNesting deep; a UTF-8 byte order mark may lead the text (RFC 8259 lets
// a parser ignore it); nothing but white space may follow the value.
//
// The result is that of walking the document in order: a key that comes again applies its value to the member
// it named before (the later scalar wins, arrays concatenate, objects merge). Members are read in document order
// into new nodes and sorted once when their object closes; a key that came before is then folded into the earlier
// member by Absorb, which does what the later value would have done to it. The nodes, and the branches of objects,
// are built in blocks of several, in the order they come.
class JSONObject::CTextReader
{
public:
    CTextReader(const char* text, size_t length);
    CTextReader(const CTextReader&) = delete;
    CTextReader& operator=(const CTextReader&) = delete;
    ~CTextReader();

    // Adds the document's top-level array or object to node; a top-level scalar adds nothing. False, with node
    // unchanged, when the text is not strictly JSON.
    bool ReadInto(JSONObject& node);

private:
    static constexpr size_t kMaxNesting = 1000;
    // The pending lists a thread keeps between documents, up to this many entries each (512 KiB of elements, what
    // the longest list of a 20 MiB document needs): growing them anew for each document, and freeing them, cost a
    // large part of reading a small one, and in a large one each block past 1 KiB makes glibc gather every small
    // block freed before.
    static constexpr size_t kKeptPending = 1 << 16;
    // Objects up to this size, the usual ones, are sorted without the buffer std::stable_sort allocates.
    static constexpr std::ptrdiff_t kFewMembers = 16;
    // The room of the first block, a small document's, and of the largest, which later ones double up to: few and
    // alike, the blocks stay cheap to allocate and free.
    static constexpr size_t kFirstBlock = 8 * sizeof(JSONObject);
    static constexpr size_t kLargestBlock = 64 * sizeof(JSONObject);

    // Each returns true when a scalar or an array element was stored, which makes node and its ancestors hold
    // something, and marks the read broken when the text is no JSON.
    bool Value(JSONObject& node);
    bool Array(JSONObject& node);
    bool Object(JSONObject& node);
    // Reads the value into child, a new node below parent.
    bool Child(JSONObject& parent, bool member, NodePtr& child);
    // Builds an item the reader's blocks hold, from args and the block it stands in.
    template <typename T, typename... Args> T* Build(Args&&... args);
    // Reads the scalar's text; false, breaking the read, when no scalar stands here.
    bool Scalar();
    bool Literal(std::string_view word);
    bool Broken();
    // False when a container may not open here, as the nesting would pass its limit.
    bool Enter();
    void SkipWhiteSpace();
    bool Take(char c);
    // After an element or member: true when a comma takes the read on to the next one, false at the closing
    // bracket, which it passes; anything else breaks the read.
    bool NextItem(char closer);
    // Empties a pending list, and gives its block back when it grew past kKeptPending entries.
    template <typename List> static void Release(List& list);

    // Gives node the content read.
    static void Adopt(JSONObject& node, JSONObject& read);
    // Appends the members read, in document order, to members in order by key; members with the same key keep
    // that order. False when no key among them comes twice.
    static bool AppendByKey(MemberMap::iterator first, MemberMap::iterator last, MemberMap& members);
    // Merges the members from sorted on, in order by key too, in among the ones before; then folds the members
    // that repeat a key into the first one with that key.
    static void FoldMembers(MemberMap& members, size_t sorted);
    // Gives target what reading the values of the members from first to last, nodes this reader built, after
    // target's own would have given it.
    static void Absorb(JSONObject& target, MemberMap::iterator first, MemberMap::iterator last);
    // Takes later's scalar, elements and members after target's own; the members taken are left for FoldTaken.
    static void TakeContent(JSONObject& target, JSONObject& later);
    // Sorts and folds the members that were taken after the first sorted ones.
    static void FoldTaken(JSONObject& target, size_t sorted);

    const char* m_pNext;
    const char* const m_pEnd;
    size_t m_nDepth = 0;
    bool m_bBroken = false;
    // The elements and the members of the containers being read, innermost last; the thread's own lists.
    ElementList& m_elements;
    MemberMap& m_members;
    // The block the reader builds in and holds, its room and how much of it is taken.
    TNodeBlock* m_pBlock = nullptr;
    size_t m_nRoom = 0;
    size_t m_nTaken = 0;
    // The scalar being read.
    std::string m_text;
};

bool JSONObject::Load(const char* text)
{
    return text != nullptr && Load(text, std::strlen(text));
}

bool JSONObject::Load(const char* text, size_t length)
{
    return text != nullptr && CTextReader(text, length).ReadInto(*this);
}

JSONObject::CTextReader::CTextReader(const char* text, size_t length)
    : m_pNext(text), m_pEnd(text + length), m_elements(KeptList<ElementList>()), m_members(KeptList<MemberMap>())
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (std::string_view(text, length).starts_with(kByteOrderMark))
    {
        m_pNext += kByteOrderMark.size();
    }
}

JSONObject::JSONObject(JSONObject* parent, bool member, TNodeBlock* block)
    : m_pParent(parent), m_pBlock(block), m_bMember(member), m_bPlaceholder(member)
{
}

JSONObject::JSONObject(JSONObject* parent, bool member, std::string&& value, TNodeBlock* block)
    : m_strValue(std::move(value)), m_pParent(parent), m_pBlock(block), m_bMember(member), m_bLoadedScalar(true)
{
}

JSONObject::CTextReader::~CTextReader()
{
    // A broken read leaves nodes behind.
    Release(m_elements);
    Release(m_members);
    if (m_pBlock != nullptr)
    {
        m_pBlock->Release();
    }
}

template <typename List> void JSONObject::CTextReader::Release(List& list)
{
    list.clear();
    if (list.capacity() > kKeptPending)
    {
        List().swap(list);
    }
}

bool JSONObject::CTextReader::ReadInto(JSONObject& node)
{
    // Reading empty objects only leaves a node a placeholder if it was one.
    JSONObject read;
    read.m_bPlaceholder = true;
    SkipWhiteSpace();
    const bool container = m_pNext != m_pEnd && (*m_pNext == '[' || *m_pNext == '{');
    const bool stored = Value(read);
    SkipWhiteSpace();
    if (m_bBroken || m_pNext != m_pEnd)
    {
        return false;
    }
    if (container)
    {
        Adopt(node, read);
        if (stored)
        {
            node.MarkStored();
        }
    }
    return true;
}

bool JSONObject::CTextReader::Value(JSONObject& node)
{
    if (m_pNext != m_pEnd && *m_pNext == '[')
    {
        return Array(node);
    }
    if (m_pNext != m_pEnd && *m_pNext == '{')
    {
        return Object(node);
    }
    if (!Scalar())
    {
        return false;
    }
    node.m_strValue = CString(std::move(m_text));
    node.m_bPlaceholder = false;
    node.m_bLoadedScalar = true;
    return true;
}

bool JSONObject::CTextReader::Child(JSONObject& parent, bool member, NodePtr& child)
{
    if (m_pNext != m_pEnd && (*m_pNext == '[' || *m_pNext == '{'))
    {
        child.reset(Build<JSONObject>(&parent, member));
        return Value(*child);
    }
    if (!Scalar())
    {
        return false;
    }
    child.reset(Build<JSONObject>(&parent, member, std::move(m_text)));
    return true;
}

template <typename T, typename... Args> T* JSONObject::CTextReader::Build(Args&&... args)
{
    static_assert(sizeof(T) % TNodeBlock::kAlignment == 0 && alignof(T) <= TNodeBlock::kAlignment);
    if (m_nRoom - m_nTaken < sizeof(T))
    {
        const size_t room = m_pBlock == nullptr ? kFirstBlock : std::min(2 * m_nRoom, kLargestBlock);
        TNodeBlock* const full = m_pBlock;
        m_pBlock = TNodeBlock::Create(room);
        if (full != nullptr)
        {
            full->Release();
        }
        m_nRoom = room;
        m_nTaken = 0;
    }
    void* place = m_pBlock->Take(m_nTaken, sizeof(T));
    m_nTaken += sizeof(T);
    return new (place) T{std::forward<Args>(args)..., m_pBlock};
}

bool JSONObject::CTextReader::Scalar()
{
    bool read = false;
    switch (m_pNext == m_pEnd ? '\0' : *m_pNext)
    {
    case '"':
        read = Json::ReadString(m_pNext, m_pEnd, m_text);
        break;
    case 't':
        read = Literal("true");
        break;
    case 'f':
        read = Literal("false");
        break;
    case 'n':
        read = Literal("null");
        break;
    default:
        read = m_pNext != m_pEnd && Json::ReadNumber(m_pNext, m_pEnd, m_text);
        break;
    }
    return read || Broken();
}

bool JSONObject::CTextReader::Literal(std::string_view word)
{
    if (std::string_view(m_pNext, size_t(m_pEnd - m_pNext)).substr(0, word.size()) != word)
    {
        return false;
    }
    m_pNext += word.size();
    m_text.assign(word);
    return true;
}

inline bool JSONObject::CTextReader::Broken()
{
    m_bBroken = true;
    return false;
}

inline bool JSONObject::CTextReader::Enter()
{
    if (m_nDepth == kMaxNesting)
    {
        return Broken();
    }
    ++m_nDepth;
    ++m_pNext;
    SkipWhiteSpace();
    return true;
}

bool JSONObject::CTextReader::Array(JSONObject& node)
{
    if (!Enter())
    {
        return false;
    }
    // An array makes the node itself hold something even when it is empty; its ancestors need an element.
    node.m_bPlaceholder = false;
    const size_t first = m_elements.size();
    if (!Take(']'))
    {
        do
        {
            NodePtr element;
            Child(node, false, element);
            if (element != nullptr)
            {
                m_elements.push_back(std::move(element));
            }
        } while (!m_bBroken && NextItem(']'));
        if (m_bBroken)
        {
            return false;
        }
    }
    --m_nDepth;
    const auto elements = m_elements.begin() + std::ptrdiff_t(first);
    const bool added = elements != m_elements.end();
    node.m_arrElements.insert(node.m_arrElements.end(), std::make_move_iterator(elements),
                              std::make_move_iterator(m_elements.end()));
    m_elements.erase(elements, m_elements.end());
    return added;
}

bool JSONObject::CTextReader::Object(JSONObject& node)
{
    if (!Enter())
    {
        return false;
    }
    const size_t first = m_members.size();
    bool stored = false;
    if (!Take('}'))
    {
        do
        {
            // A key of its own: a value that is an object reads keys too.
            std::string key;
            if (m_pNext == m_pEnd || *m_pNext != '"' || !Json::ReadString(m_pNext, m_pEnd, key))
            {
                return Broken();
            }
            SkipWhiteSpace();
            if (!Take(':'))
            {
                return Broken();
            }
            SkipWhiteSpace();
            NodePtr member;
            stored = Child(node, true, member) || stored;
            if (member != nullptr)
            {
                m_members.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::move(key)),
                                       std::forward_as_tuple(std::move(member)));
            }
        } while (!m_bBroken && NextItem('}'));
        if (m_bBroken)
        {
            return false;
        }
    }
    --m_nDepth;
    if (m_members.size() == first)
    {
        return false;  // an empty object adds nothing
    }

    const auto read = m_members.begin() + std::ptrdiff_t(first);
    MemberMap members;
    const size_t sorted = node.Members().size();
    members.reserve(sorted + size_t(m_members.end() - read));
    if (node.m_pBranch != nullptr)
    {
        std::move(node.m_pBranch->m_members.begin(), node.m_pBranch->m_members.end(), std::back_inserter(members));
    }
    const bool repeats = AppendByKey(read, m_members.end(), members);
    m_members.erase(read, m_members.end());
    if (repeats || sorted != 0)
    {
        FoldMembers(members, sorted);
    }
    else
    {
        Renumber(members, 0);
    }
    if (node.m_pBranch == nullptr)
    {
        node.m_pBranch.reset(Build<TBranch>(std::move(members), nullptr));
    }
    else
    {
        node.m_pBranch->m_members = std::move(members);
    }
    node.m_bParsedObject = true;
    node.m_bPlaceholder = node.m_bPlaceholder && !stored;
    return stored;
}

inline void JSONObject::CTextReader::SkipWhiteSpace()
{
    // Most tokens follow the one before without a blank; indented text has runs of spaces, passed eight at a time.
    while (m_pNext != m_pEnd && static_cast<unsigned char>(*m_pNext) <= ' ')
    {
        if (*m_pNext == ' ' && m_pEnd - m_pNext >= 8)
        {
            m_pNext += LeadingSpaces(m_pNext);
            continue;
        }
        if (*m_pNext != ' ' && *m_pNext != '\n' && *m_pNext != '\r' && *m_pNext != '\t')
        {
            return;
        }
        ++m_pNext;
    }
}

inline bool JSONObject::CTextReader::Take(char c)
{
    if (m_pNext == m_pEnd || *m_pNext != c)
    {
        return false;
    }
    ++m_pNext;
    return true;
}

inline bool JSONObject::CTextReader::NextItem(char closer)
{
    SkipWhiteSpace();
    if (Take(','))
    {
        SkipWhiteSpace();
        return true;
    }
    if (!Take(closer))
    {
        Broken();
    }
    return false;
}

void JSONObject::CTextReader::Adopt(JSONObject& node, JSONObject& read)
{
    if (!node.m_arrElements.empty() || !node.Members().empty())
    {
        const size_t sorted = node.Members().size();
        TakeContent(node, read);
        FoldTaken(node, sorted);
        return;
    }
    // Nothing to merge with.
    node.m_arrElements = std::move(read.m_arrElements);
    for (auto& element : node.m_arrElements)
    {
        element->m_pParent = &node;
    }
    if (read.m_pBranch != nullptr)
    {
        // Only the members: a key of node's own stays.
        MemberMap& members = node.MembersToFill();
        members = std::move(read.m_pBranch->m_members);
        for (auto& [key, member] : members)
        {
            member->m_pParent = &node;
        }
        node.m_bParsedObject = true;
    }
    node.m_bPlaceholder = node.m_bPlaceholder && read.m_bPlaceholder;
}

bool JSONObject::CTextReader::AppendByKey(MemberMap::iterator first, MemberMap::iterator last, MemberMap& members)
{
    const auto count = last - first;
    if (count > kFewMembers)
    {
        std::stable_sort(first, last, kByKey);
        std::move(first, last, std::back_inserter(members));
        return true;  // left for FoldMembers to find
    }
    // Insertion from the back over the keys' leading bytes, kept beside the members' places: members that came
    // in order cost one comparison each, and most keys differ within those bytes.
    struct TPlace
    {
        uint64_t m_nPrefix;
        std::ptrdiff_t m_nIndex;
    };
    std::array<TPlace, kFewMembers> order;
    const auto before = [first](const TPlace& left, const TPlace& right)
    {
        return left.m_nPrefix != right.m_nPrefix
                   ? left.m_nPrefix < right.m_nPrefix
                   : KeyBefore(first[left.m_nIndex].first, first[right.m_nIndex].first);
    };
    for (std::ptrdiff_t next = 0; next < count; ++next)
    {
        const TPlace moving{KeyPrefix(first[next].first), next};
        std::ptrdiff_t place = next;
        for (; place != 0 && before(moving, order[size_t(place - 1)]); --place)
        {
            order[size_t(place)] = order[size_t(place - 1)];
        }
        order[size_t(place)] = moving;
    }
    bool repeats = false;
    for (std::ptrdiff_t i = 0; i < count; ++i)
    {
        auto& member = first[order[size_t(i)].m_nIndex];
        repeats = repeats || (i != 0 && order[size_t(i - 1)].m_nPrefix == order[size_t(i)].m_nPrefix &&
                              members.back().first == member.first);
        members.push_back(std::move(member));
    }
    return repeats;
}

void JSONObject::CTextReader::FoldMembers(MemberMap& members, size_t sorted)
{
    std::inplace_merge(members.begin(), members.begin() + std::ptrdiff_t(sorted), members.end(), kByKey);
    auto kept = members.begin();
    for (auto run = members.begin(); run != members.end(); ++kept)
    {
        const CString& key = run->first;
        const auto later = run + 1;
        const auto runEnd =
            std::find_if(later, members.end(), [&key](const auto& member) { return member.first != key; });
        if (later != runEnd)
        {
            Absorb(*run->second, later, runEnd);
        }
        if (kept != run)
        {
            *kept = std::move(*run);
        }
        run = runEnd;
    }
    members.erase(kept, members.end());
    Renumber(members, 0);
}

void JSONObject::CTextReader::Absorb(JSONObject& target, MemberMap::iterator first, MemberMap::iterator last)
{
    const size_t sorted = target.Members().size();
    for (auto member = first; member != last; ++member)
    {
        TakeContent(target, *member->second);
    }
    FoldTaken(target, sorted);
}

void JSONObject::CTextReader::TakeContent(JSONObject& target, JSONObject& later)
{
    if (later.m_bLoadedScalar)
    {
        target.m_strValue = std::move(later.m_strValue);
        target.m_bLoadedScalar = true;
    }
    for (auto& element : later.m_arrElements)
    {
        element->m_pParent = &target;
        target.m_arrElements.push_back(std::move(element));
    }
    // Emptied, not left holding the moved-from nodes: a large list's destructor walks what it holds.
    later.m_arrElements.clear();
    target.m_bPlaceholder = target.m_bPlaceholder && later.m_bPlaceholder;
    if (later.m_pBranch != nullptr)
    {
        MemberMap& members = target.MembersToFill();
        for (auto& [key, laterMember] : later.m_pBranch->m_members)
        {
            laterMember->m_pParent = &target;
            members.emplace_back(std::move(key), std::move(laterMember));
        }
        later.m_pBranch->m_members.clear();
        target.m_bParsedObject = true;
    }
}

void JSONObject::CTextReader::FoldTaken(JSONObject& target, size_t sorted)
{
    if (target.Members().size() > sorted)
    {
        // The later members came as one sorted list after another.
        MemberMap& members = target.m_pBranch->m_members;
        std::stable_sort(members.begin() + std::ptrdiff_t(sorted), members.end(), kByKey);
        FoldMembers(members, sorted);
    }
}
}  // namespace Root
