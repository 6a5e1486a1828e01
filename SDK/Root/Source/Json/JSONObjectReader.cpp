#include "Root/Source/Json/JSONObject.h"

#include "Root/Source/Json/Internal/JsonScalars.h"
#include "Root/Source/Json/Internal/JsonSyntax.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <string_view>
#include <utility>

namespace Root
{
namespace
{
constexpr auto kByKey = [](const auto& left, const auto& right) { return left.first < right.first; };
}  // namespace

// Builds nodes straight from text that passed the strict check, so it never meets an error and never looks for
// the end of the text: every container it enters closes before it.
//
// The result is that of walking the document in order: a key that comes again applies its value to the member
// it named before (the later scalar wins, arrays concatenate, objects merge). Members are read in document order
// into new nodes and sorted once when their object closes; a key that came before is then folded into the earlier
// member by Absorb, which does what the later value would have done to it.
class JSONObject::CTextReader
{
public:
    explicit CTextReader(std::string_view text);

    // Adds the document's top-level array or object to node; a top-level scalar adds nothing. True when a
    // scalar or an array element was stored, which makes node and its ancestors hold something.
    bool ReadInto(JSONObject& node);

private:
    // Objects up to this size, the usual ones, are sorted without the buffer std::stable_sort allocates.
    static constexpr std::ptrdiff_t kFewMembers = 16;

    bool Value(JSONObject& node);
    bool Array(JSONObject& node);
    bool Object(JSONObject& node);
    void SkipWhiteSpace();
    // Moves onto the next element or member; false at the closing bracket, which it passes.
    bool NextItem();

    // Orders members read in document order by key; members with the same key keep that order.
    static void SortByKey(ElementList::iterator first, ElementList::iterator last);
    // Merges the members from sorted on, in order by key too, in among the ones before; then folds the members
    // that repeat a key into the first one with that key.
    static void FoldMembers(MemberMap& members, size_t sorted);
    // Gives target what reading the values of the members from first to last, nodes this reader built, after
    // target's own would have given it.
    static void Absorb(JSONObject& target, MemberMap::iterator first, MemberMap::iterator last);

    const char* m_pNext;
    // The elements or members of the containers being read, innermost last.
    ElementList m_pending;
};

bool JSONObject::Load(const char* text)
{
    return text != nullptr && Load(text, std::strlen(text));
}

bool JSONObject::Load(const char* text, size_t length)
{
    if (text == nullptr || !Json::IsStrictJson(std::string_view(text, length)))
    {
        return false;
    }
    if (CTextReader(std::string_view(text, length)).ReadInto(*this))
    {
        MarkStored();
    }
    return true;
}

JSONObject::CTextReader::CTextReader(std::string_view text) : m_pNext(text.data())
{
    if (text.starts_with(Json::kByteOrderMark))
    {
        m_pNext += Json::kByteOrderMark.size();
    }
}

bool JSONObject::CTextReader::ReadInto(JSONObject& node)
{
    SkipWhiteSpace();
    return (*m_pNext == '[' || *m_pNext == '{') && Value(node);
}

bool JSONObject::CTextReader::Value(JSONObject& node)
{
    switch (*m_pNext)
    {
    case '[':
        return Array(node);
    case '{':
        return Object(node);
    case '"':
        node.m_strValue = CString(Json::ReadString(m_pNext));
        break;
    case 't':
        node.m_strValue = "true";
        m_pNext += 4;
        break;
    case 'f':
        node.m_strValue = "false";
        m_pNext += 5;
        break;
    case 'n':
        node.m_strValue = "null";
        m_pNext += 4;
        break;
    default:
        node.m_strValue = CString(Json::ReadNumber(m_pNext));
        break;
    }
    node.m_bPlaceholder = false;
    node.m_bLoadedScalar = true;
    return true;
}

bool JSONObject::CTextReader::Array(JSONObject& node)
{
    // An array makes the node itself hold something even when it is empty; its ancestors need an element.
    node.m_bPlaceholder = false;
    const size_t first = m_pending.size();
    ++m_pNext;
    while (NextItem())
    {
        m_pending.push_back(std::make_unique<JSONObject>());
        JSONObject& element = *m_pending.back();
        element.m_pParent = &node;
        Value(element);
    }
    const auto elements = m_pending.begin() + std::ptrdiff_t(first);
    const bool added = elements != m_pending.end();
    node.m_arrElements.insert(node.m_arrElements.end(), std::make_move_iterator(elements),
                              std::make_move_iterator(m_pending.end()));
    m_pending.erase(elements, m_pending.end());
    return added;
}

bool JSONObject::CTextReader::Object(JSONObject& node)
{
    const size_t first = m_pending.size();
    bool stored = false;
    ++m_pNext;
    while (NextItem())
    {
        auto member = std::make_unique<JSONObject>();
        member->m_strKey = CString(Json::ReadString(m_pNext));
        member->m_pParent = &node;
        member->m_bPlaceholder = true;
        SkipWhiteSpace();
        ++m_pNext;  // the colon
        SkipWhiteSpace();
        stored = Value(*member) || stored;
        m_pending.push_back(std::move(member));
    }
    if (m_pending.size() == first)
    {
        return false;  // an empty object adds nothing
    }

    const auto read = m_pending.begin() + std::ptrdiff_t(first);
    SortByKey(read, m_pending.end());
    MemberMap& members = node.MembersToFill();
    const size_t sorted = members.size();
    members.reserve(sorted + size_t(m_pending.end() - read));
    for (auto member = read; member != m_pending.end(); ++member)
    {
        members.emplace_back((*member)->m_strKey, std::move(*member));
    }
    m_pending.erase(read, m_pending.end());
    FoldMembers(members, sorted);
    node.m_bParsedObject = true;
    node.m_bPlaceholder = node.m_bPlaceholder && !stored;
    return stored;
}

void JSONObject::CTextReader::SkipWhiteSpace()
{
    // Outside strings the check let no byte up to the blank through but white space.
    while (static_cast<unsigned char>(*m_pNext) <= ' ')
    {
        ++m_pNext;
    }
}

bool JSONObject::CTextReader::NextItem()
{
    SkipWhiteSpace();
    if (*m_pNext == ',')
    {
        ++m_pNext;
        SkipWhiteSpace();
    }
    if (*m_pNext == ']' || *m_pNext == '}')
    {
        ++m_pNext;
        return false;
    }
    return true;
}

void JSONObject::CTextReader::SortByKey(ElementList::iterator first, ElementList::iterator last)
{
    const auto byKey = [](const auto& left, const auto& right) { return left->m_strKey < right->m_strKey; };
    if (last - first > kFewMembers)
    {
        std::stable_sort(first, last, byKey);
        return;
    }
    for (auto next = first; next != last; ++next)
    {
        std::rotate(std::upper_bound(first, next, *next, byKey), next, next + 1);
    }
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
}

void JSONObject::CTextReader::Absorb(JSONObject& target, MemberMap::iterator first, MemberMap::iterator last)
{
    const size_t sorted = target.Members().size();
    for (auto member = first; member != last; ++member)
    {
        JSONObject& later = *member->second;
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
        target.m_bPlaceholder = target.m_bPlaceholder && later.m_bPlaceholder;
        if (later.m_pMembers != nullptr)
        {
            MemberMap& members = target.MembersToFill();
            for (auto& [key, laterMember] : *later.m_pMembers)
            {
                laterMember->m_pParent = &target;
                members.emplace_back(std::move(key), std::move(laterMember));
            }
            target.m_bParsedObject = true;
        }
    }
    if (target.Members().size() > sorted)
    {
        // The later members came as one sorted list after another.
        MemberMap& members = *target.m_pMembers;
        std::stable_sort(members.begin() + std::ptrdiff_t(sorted), members.end(), kByKey);
        FoldMembers(members, sorted);
    }
}
}  // namespace Root
