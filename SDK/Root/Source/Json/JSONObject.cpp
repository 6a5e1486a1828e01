/*
 * Builds, copies, searches and tears down the node tree, and converts values to and from their
 * stored text. A node owns its elements and, in a branch created on first need, its members sorted
 * by key; children point back to their parent. Looking up a missing key inserts a placeholder, and
 * storing through SetValue, AppendElement or node assignment ends in MarkStored, which clears that
 * mark up to the root. A member usually reads its key from its parent's list at m_nIndex, so the
 * indexes must match the list order after each insertion.
 */
#include "Root/Source/Json/JSONObject.h"

#include "Root/Source/String/CStringConversion.h"

#include "PAL/System/CLowString.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cstdlib>
#include <string>
#include <stdexcept>
#include <utility>

namespace Root
{
namespace
{
constexpr const char* kMissingMessage = "key:value does not exist!";
}  // namespace

JSONObject::JSONObject(const JSONObject& other)
{
    other.ThrowIfPlaceholder();
    CopyContentFrom(other);
    // The new node is no member, so a key that is not empty is stored as its own.
    AssignKey(other.Key());
}

JSONObject& JSONObject::operator=(const JSONObject& other)
{
    // Returns before the placeholder check, so assigning a placeholder to itself neither throws
    // nor marks it as stored.
    if (this == &other)
    {
        return *this;
    }
    other.ThrowIfPlaceholder();
    // Copied first: other may lie below this node.
    const CString key = other.Key();
    CopyContentFrom(other);
    AssignKey(key);
    // The copied flag already clears this node; the walk is for ancestors that are still
    // placeholders.
    MarkStored();
    return *this;
}

JSONObject::~JSONObject()
{
    JSONObject* released = nullptr;
    if (m_pBranch != nullptr && m_pBranch->m_members.size() >= kLargeList)
    {
        // Going backwards while linking in front leaves the chain in list order. release empties
        // each pointer, so the reset below frees the list without destroying the nodes, and
        // DeleteChain destroys them afterwards.
        for (auto member = m_pBranch->m_members.rbegin(); member != m_pBranch->m_members.rend(); ++member)
        {
            released = Chain(member->second.release(), released);
        }
    }
    m_pBranch.reset();
    DeleteChain(released);
    released = nullptr;
    if (m_arrElements.size() >= kLargeList)
    {
        for (auto element = m_arrElements.rbegin(); element != m_arrElements.rend(); ++element)
        {
            released = Chain(element->release(), released);
        }
        // Swapping with a temporary gives up the vector's storage at once, where clear would keep
        // it until the vector itself is destroyed.
        ElementList().swap(m_arrElements);
    }
    DeleteChain(released);
    m_arrElements.clear();
}

JSONObject* JSONObject::Chain(JSONObject* node, JSONObject* next)
{
    node->m_pParent = next;
    return node;
}

void JSONObject::DeleteChain(JSONObject* first)
{
    while (first != nullptr)
    {
        // Read before the node is destroyed, since the link lies inside it.
        JSONObject* next = first->m_pParent;
        TBlockDeleter<JSONObject>()(first);
        first = next;
    }
}

JSONObject& JSONObject::operator[](const CString& key)
{
    MemberMap& members = MembersToFill();
    // One search serves both outcomes: it finds the member, or the place where inserting keeps the
    // list sorted.
    const auto position = LowerBound(members, key);
    if (position != members.end() && position->first == key)
    {
        return *position->second;
    }
    NodePtr member(new JSONObject());
    member->m_pParent = this;
    member->m_bMember = true;
    // MarkStored is not called here, so a mere lookup leaves the ancestors' placeholder marks as
    // they are.
    member->m_bPlaceholder = true;
    const auto added = members.emplace(position, key, std::move(member));
    // The members behind the new one have moved up: adding "c" to "b", "d" gives "c" index 1 and
    // changes "d" from 1 to 2. Without this, Key would read a neighbour's key.
    Renumber(members, size_t(added - members.begin()));
    return *added->second;
}

JSONObject& JSONObject::operator[](unsigned long index)
{
    return *m_arrElements.at(index);
}

JSONObject* JSONObject::GetNode(const CString& key) const
{
    const MemberMap& members = Members();
    const auto position = LowerBound(members, key);
    // A placeholder counts as found; Exists tells it from a stored member.
    return position != members.end() && position->first == key ? position->second.get() : nullptr;
}

const JSONObject::MemberMap& JSONObject::Members() const
{
    static const MemberMap kNone;
    return m_pBranch != nullptr ? m_pBranch->m_members : kNone;
}

JSONObject::MemberMap& JSONObject::MembersToFill()
{
    if (m_pBranch == nullptr)
    {
        m_pBranch.reset(new TBranch());
    }
    return m_pBranch->m_members;
}

void JSONObject::Renumber(MemberMap& members, size_t first)
{
    for (size_t i = first; i < members.size(); ++i)
    {
        members[i].second->m_nIndex = uint32_t(i);
    }
}

void JSONObject::AssignKey(const CString& key)
{
    // A member listed under "a" that is assigned a node with key "b" stays listed under "a" and
    // keeps "b" as its own key. A node that is no member needs an own key only when the key is not
    // empty.
    const bool listed = m_bMember ? m_pParent->Members()[m_nIndex].first == key : key.IsEmpty();
    if (!listed)
    {
        MembersToFill();
        m_pBranch->m_pKey = std::make_unique<CString>(key);
    }
    else if (m_pBranch != nullptr)
    {
        // The listed key is right again, so an own key left from before must go, as Key would
        // prefer it.
        m_pBranch->m_pKey.reset();
    }
}

JSONObject::MemberMap::const_iterator JSONObject::LowerBound(const MemberMap& members, const CString& key)
{
    // The binary search relies on the list being sorted by this same comparison. The result is the
    // end when every key is smaller.
    return std::lower_bound(members.begin(), members.end(), key,
                            [](const auto& member, const CString& wanted) { return member.first < wanted; });
}

const CString& JSONObject::GetKey() const
{
    ThrowIfPlaceholder();
    return Key();
}

const CString& JSONObject::Key() const
{
    static const CString kNoKey;
    if (m_pBranch != nullptr && m_pBranch->m_pKey != nullptr)
    {
        return *m_pBranch->m_pKey;
    }
    // The reference points into the parent's list, so it holds only until that list changes;
    // inserting a sibling can move the keys.
    return m_bMember ? m_pParent->Members()[m_nIndex].first : kNoKey;
}

const CString& JSONObject::GetValue() const
{
    ThrowIfPlaceholder();
    return m_strValue;
}

const JSONObject::ElementList& JSONObject::GetArray() const
{
    ThrowIfPlaceholder();
    return m_arrElements;
}

const JSONObject::MemberMap& JSONObject::GetMap() const
{
    ThrowIfPlaceholder();
    return Members();
}

int JSONObject::GetValueAsInt(bool* ok) const
{
    return CStringConversion::ToInt(m_strValue, ok);
}

unsigned int JSONObject::GetValueAsUInt(bool* ok) const
{
    return CStringConversion::ToUInt(m_strValue, ok);
}

long long JSONObject::GetValueAsLongLong(bool* ok) const
{
    return CStringConversion::ToLongLong(m_strValue, ok);
}

// In the C locale whatever the process's: JSON numbers have a decimal point. Like std::stod, leading blanks are
// skipped, a text without a number or out of double's range gives 0.
double JSONObject::GetValueAsDouble(bool* ok) const
{
    // Created on the first call and kept for later ones.
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", locale_t(nullptr));
    const char* text = m_strValue.GetBuffer();
    char* end = nullptr;
    // strtod_l sets errno on a range error but does not clear it on success, so an old ERANGE
    // would spoil the test below.
    errno = 0;
    const double value = strtod_l(text, &end, cLocale);
    // end stays at text when no number was read. Trailing bytes affect ok alone: "12abc" returns
    // 12 with ok false.
    const bool number = end != text && errno != ERANGE;
    if (ok != nullptr)
    {
        *ok = number && *end == 0;
    }
    return number ? value : 0.0;
}

bool JSONObject::GetValueAsBool(bool* ok) const
{
    if (CLowString::StrICmpA(m_strValue.GetBuffer(), "true") == 0)
    {
        if (ok != nullptr)
        {
            *ok = true;
        }
        return true;
    }
    // Both "false" and unreadable text such as "1" return false; ok tells them apart.
    if (ok != nullptr)
    {
        *ok = CLowString::StrICmpA(m_strValue.GetBuffer(), "false") == 0;
    }
    return false;
}

JSONObject& JSONObject::operator=(const char* value)
{
    return SetValue(CString(value));
}

// Integers without the grouping a user's locale would give a stream.
JSONObject& JSONObject::operator=(int value)
{
    return SetValue(CString(std::to_string(value)));
}

JSONObject& JSONObject::operator=(unsigned int value)
{
    return SetValue(CString(std::to_string(value)));
}

// "%lf" in the C locale: six decimals after a point.
JSONObject& JSONObject::operator=(double value)
{
    char digits[400];  // the 309 digits of the largest double, its sign, point and six decimals
    // The longest result has 1 + 309 + 1 + 6 = 317 characters, so the buffer suffices. to_chars
    // writes no terminating NUL, which is why the string is built up to written.ptr.
    const auto written = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 6);
    return SetValue(CString(std::string(digits, written.ptr)));
}

JSONObject& JSONObject::operator=(bool value)
{
    return SetValue(CString(value ? "true" : "false"));
}

void JSONObject::AddToArray(const CString& value)
{
    AppendElement(NodePtr(new JSONObject())).m_strValue = value;
}

void JSONObject::AddToArray(const JSONObject& node)
{
    node.ThrowIfPlaceholder();
    // Copied before anything is added: node may be this node or one of its ancestors.
    NodePtr copy(new JSONObject());
    copy->CopyContentFrom(node);
    // The copy is not listed anywhere yet, so a key that is not empty is stored in the copy
    // itself.
    copy->AssignKey(node.Key());
    AppendElement(std::move(copy));
}

JSONObject& JSONObject::SetValue(CString value)
{
    // Only the text is replaced; elements and members stay.
    m_strValue = std::move(value);
    MarkStored();
    return *this;
}

void JSONObject::MarkStored()
{
    // For doc["a"]["b"] = 1 this clears "b", then "a", then doc, so that the whole path counts as
    // stored.
    for (JSONObject* node = this; node != nullptr; node = node->m_pParent)
    {
        node->m_bPlaceholder = false;
    }
}

JSONObject& JSONObject::AppendElement(NodePtr element)
{
    // Elements are not marked as members, so Key does not look for them in the parent's member
    // list.
    element->m_pParent = this;
    m_arrElements.push_back(std::move(element));
    MarkStored();
    return *m_arrElements.back();
}

void JSONObject::ThrowIfPlaceholder() const
{
    if (m_bPlaceholder)
    {
        throw std::runtime_error(kMissingMessage);
    }
}

bool JSONObject::PrintsAsObject() const
{
    return m_bParsedObject || std::any_of(Members().begin(), Members().end(),
                                          [](const auto& member) { return !member.second->m_bPlaceholder; });
}

// Recurses with CopyContentFrom down the tree. The index is taken over unchanged, which is right
// only because CopyContentFrom copies all members, placeholders included, in their order.
JSONObject::NodePtr JSONObject::DeepCopy(const JSONObject& source, JSONObject* parent)
{
    NodePtr copy(new JSONObject());
    copy->CopyContentFrom(source);
    copy->m_pParent = parent;
    copy->m_bMember = source.m_bMember;
    copy->m_nIndex = source.m_nIndex;
    // AssignKey would not do here: it looks the key up in the parent's member list, and parent
    // still has its old list while the copies are made. This must also follow CopyContentFrom,
    // which replaces the branch and any key in it.
    if (source.m_pBranch != nullptr && source.m_pBranch->m_pKey != nullptr)
    {
        copy->MembersToFill();
        copy->m_pBranch->m_pKey = std::make_unique<CString>(*source.m_pBranch->m_pKey);
    }
    return copy;
}

void JSONObject::CopyContentFrom(const JSONObject& other)
{
    // Everything is copied before anything is replaced: other may lie below this node.
    ElementList elements;
    elements.reserve(other.m_arrElements.size());
    for (const auto& element : other.m_arrElements)
    {
        elements.push_back(DeepCopy(*element, this));
    }
    // Stays null when other has no members. Moving it in below also drops this node's own key, so
    // callers set the key afterwards.
    decltype(m_pBranch) branch;
    if (!other.Members().empty())
    {
        branch.reset(new TBranch());
        branch->m_members.reserve(other.Members().size());
        for (const auto& [key, member] : other.Members())
        {
            branch->m_members.emplace_back(key, DeepCopy(*member, this));
        }
    }
    CString value = other.m_strValue;
    const bool placeholder = other.m_bPlaceholder;
    const bool parsedObject = other.m_bParsedObject;
    const bool loadedScalar = other.m_bLoadedScalar;

    // From here on other may be destroyed, as in doc = doc["a"], where replacing the old children
    // deletes it. Only the locals may be read.
    m_arrElements = std::move(elements);
    m_pBranch = std::move(branch);
    m_strValue = std::move(value);
    m_bPlaceholder = placeholder;
    m_bParsedObject = parsedObject;
    m_bLoadedScalar = loadedScalar;
}
}  // namespace Root
