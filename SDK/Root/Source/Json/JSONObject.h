#pragma once

#include "Root/Source/String/CString.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Root
{
// A JSON document as a tree of nodes that hold every scalar as text. A node is an object when it has members,
// an array when it has elements only, and a scalar otherwise. Indexing by key creates a missing member as a
// placeholder, so that nested members can be assigned directly; a placeholder that nothing was stored in never
// prints, and reading it throws std::runtime_error "key:value does not exist!". A lookup never changes what a
// node prints: an array or a scalar stays one however many missing keys were asked for.
//
//   Root::JSONObject doc;
//   doc["route"]["length"] = 1200;                     // {"route" : {"length" : "1200"}}
//   if (doc.Load(reply.GetBuffer(), reply.GetBufferSize()))
//       int port = doc["server"]["port"].GetValueAsInt(&ok);
//   Root::CString text = doc.ToCString();
class JSONObject
{
    // Destroys a node or a branch; one the reader built frees its block once the block holds nothing else.
    template <typename T> struct TBlockDeleter
    {
        void operator()(T* item) const;
    };
    using NodePtr = std::unique_ptr<JSONObject, TBlockDeleter<JSONObject>>;

public:
    using ElementList = std::vector<NodePtr>;
    // Ordered by key (byte-wise), each key once.
    using MemberMap = std::vector<std::pair<CString, NodePtr>>;

    JSONObject() = default;
    // A deep copy that is a root of its own; throws when other is a placeholder.
    JSONObject(const JSONObject& other);
    // Replaces this node's content by a deep copy of other's (key included); this node keeps its parent.
    // Throws when other is a placeholder.
    JSONObject& operator=(const JSONObject& other);
    virtual ~JSONObject();

    // The member with this key, created as a placeholder when missing.
    JSONObject& operator[](const CString& key);
    // Throws std::out_of_range when index is not below the element count.
    JSONObject& operator[](unsigned long index);
    // The member with this key, or null; creates nothing.
    JSONObject* GetNode(const CString& key) const;

    // False for a placeholder: a member that was looked up but has never held anything.
    bool Exists() const { return !m_bPlaceholder; }
    // Each throws on a placeholder.
    const CString& GetKey() const;
    const CString& GetValue() const;
    const ElementList& GetArray() const;
    const MemberMap& GetMap() const;

    // Never throw: a placeholder reads as empty text, bad text reports through ok.
    CString GetValueAsString() const { return m_strValue; }
    int GetValueAsInt(bool* ok = nullptr) const;
    unsigned int GetValueAsUInt(bool* ok = nullptr) const;
    long long GetValueAsLongLong(bool* ok = nullptr) const;
    double GetValueAsDouble(bool* ok = nullptr) const;
    // "true" in any case is true; with ok, "false" in any case sets it and anything else clears it.
    bool GetValueAsBool(bool* ok = nullptr) const;

    JSONObject& operator=(const char* value);
    JSONObject& operator=(int value);
    JSONObject& operator=(unsigned int value);
    // Stored with six decimals: 2.5 becomes "2.500000".
    JSONObject& operator=(double value);
    JSONObject& operator=(bool value);
    void AddToArray(const CString& value);
    // Appends a deep copy of node, its key included.
    void AddToArray(const JSONObject& node);

    // Parses text and adds its content to this node (nothing is cleared first). False, with the node left as it
    // was, for null text or text that is not strictly JSON (RFC 8259), trailing garbage included.
    bool Load(const char* text);
    // The same for the length bytes from text; a NUL among them is no JSON.
    bool Load(const char* text, size_t length);
    // Every scalar prints as a JSON string; placeholders are left out.
    CString ToCString() const;

private:
    // Builds nodes from text, checking it as it goes.
    class CTextReader;

    // Room for the nodes and branches the reader builds, several to a heap block.
    struct TNodeBlock;

    // The nodes the reader builds below parent, in block: a container, a placeholder until something is stored in
    // it when it is a member; or a scalar. A member's key is the one its parent lists it under.
    JSONObject(JSONObject* parent, bool member, TNodeBlock* block);
    JSONObject(JSONObject* parent, bool member, std::string&& value, TNodeBlock* block);

    // Members, and a key of the node's own, held apart, so that scalars and arrays stay small.
    struct TBranch
    {
        MemberMap m_members;
        // Set when the node's key is not the one it is listed under, or it has one but is no member.
        std::unique_ptr<CString> m_pKey;
        // Set for a branch the reader built.
        TNodeBlock* m_pBlock = nullptr;
    };

    // Empty when the node has no members.
    const MemberMap& Members() const;
    // Creates the member list when the node has none.
    MemberMap& MembersToFill();
    // Tells the members from first on where they stand in the list.
    static void Renumber(MemberMap& members, size_t first);
    // What GetKey gives, placeholder or not.
    const CString& Key() const;
    // The key GetKey gives becomes key.
    void AssignKey(const CString& key);
    // Where the member with this key is or would go.
    static MemberMap::const_iterator LowerBound(const MemberMap& members, const CString& key);
    JSONObject& SetValue(CString value);
    // The node and every ancestor now hold something.
    void MarkStored();
    JSONObject& AppendElement(NodePtr element);
    void ThrowIfPlaceholder() const;
    // A large list gives its block back before the nodes it held are destroyed. Destroyed first, the nodes would
    // leave thousands of small blocks in the allocator's fast lists, which glibc gathers all at once when a block
    // this size comes back.
    static constexpr size_t kLargeList = 128;
    // Links node in front of next through its parent pointer, which a node being destroyed no longer needs.
    static JSONObject* Chain(JSONObject* node, JSONObject* next);
    static void DeleteChain(JSONObject* first);
    // A stored member makes a node an object, and so does a parsed object whose members all parsed as
    // placeholders ({"a":{}}); members that lookups added do not.
    bool PrintsAsObject() const;
    // A copy of a child of source's parent, standing where source does below parent.
    static NodePtr DeepCopy(const JSONObject& source, JSONObject* parent);
    // Takes other's value, flags and deep copies of its children; the parent and the place stay, and the key is
    // the caller's to give.
    void CopyContentFrom(const JSONObject& other);

    // A member prints behind its key; elements and the node printed at the top print without one.
    static void Print(const JSONObject& node, const CString* key, std::string& out);

    CString m_strValue;
    ElementList m_arrElements;
    std::unique_ptr<TBranch, TBlockDeleter<TBranch>> m_pBranch;
    JSONObject* m_pParent = nullptr;
    // Set for a node the reader built.
    TNodeBlock* m_pBlock = nullptr;
    // A member's place in its parent's member list.
    uint32_t m_nIndex = 0;
    bool m_bMember = false;
    bool m_bPlaceholder = false;
    bool m_bParsedObject = false;
    // Load gave the node a scalar: only then does a later value under the same key replace the node's value.
    bool m_bLoadedScalar = false;
};
}  // namespace Root
