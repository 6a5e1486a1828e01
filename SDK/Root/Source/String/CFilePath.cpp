/*
 * Edits and splits paths through string views into the CString's own buffer, so a changed path is
 * first built as a separate string and then assigned back. Construction and assignment run
 * CorrectPath, which lets the helpers look for a single separator. Edits inherited from CString,
 * such as appending text, skip that step, so TruncatePath, GetPath and ParsePakPath correct again
 * before they search. Offsets here are bytes, except in the enumerator and ParsePakPath, which
 * step by character.
 */
#include "Root/Source/String/CFilePath.h"

#include "PAL/Filesystem/CLowIO.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace Root
{
namespace
{
constexpr char kSeparator = CLowIO::FilePathDelimiter;
constexpr std::string_view kCurrent = ".";
constexpr std::string_view kParent = "..";

// The view dies with the next change to s. It uses the stored size, so it does not stop at a zero
// byte.
std::string_view TextOf(const CString& s)
{
    return std::string_view(s.GetBuffer(), s.GetBufferSize());
}

// Items are views into path and are never empty: "//a//b/" gives "a" and "b".
std::vector<std::string_view> ItemsOf(std::string_view path)
{
    std::vector<std::string_view> items;
    size_t start = path.find_first_not_of(kSeparator);
    while (start != std::string_view::npos)
    {
        // Without a further separator find returns npos; the minimum turns that into the end of
        // the text.
        const size_t end = std::min(path.find(kSeparator, start), path.size());
        items.push_back(path.substr(start, end - start));
        start = path.find_first_not_of(kSeparator, end);
    }
    return items;
}

std::string Joined(const std::vector<std::string_view>& items)
{
    std::string joined;
    for (std::string_view item : items)
    {
        if (!joined.empty())
        {
            joined += kSeparator;
        }
        joined += item;
    }
    return joined;
}

// Byte offset just after the last separator, 0 when there is none.
size_t FileNameStart(std::string_view path)
{
    const size_t last = path.rfind(kSeparator);
    return last == std::string_view::npos ? 0 : last + 1;
}

// Offset of the dot that starts the file name's extension, npos when it has none.
size_t ExtensionDot(std::string_view path)
{
    // In "a.b/c" the last dot is at 1 but the name starts at 4, so the dot belongs to a folder and
    // does not count.
    const size_t dot = path.rfind('.');
    return dot != std::string_view::npos && dot >= FileNameStart(path) ? dot : std::string_view::npos;
}
}  // namespace

// Both ends start at the beginning, so GetItem is empty until GetNext has succeeded once.
CFilePath::CItemEnumerator::CItemEnumerator(const CFilePath& path)
    : m_path(path), m_itStart(path.begin()), m_itEnd(path.begin())
{
}

bool CFilePath::CItemEnumerator::GetNext()
{
    const Utf8Iterator end = m_path.end();
    Utf8Iterator it = m_itEnd;
    while (it != end && *it == char32_t(kSeparator))
    {
        ++it;
    }
    if (it == end)
    {
        // The iterators stay as they were, so GetItem still returns the last item after the walk
        // has ended.
        return false;
    }
    m_itStart = it;
    while (it != end && *it != char32_t(kSeparator))
    {
        ++it;
    }
    m_itEnd = it;
    return true;
}

CFilePath CFilePath::CItemEnumerator::GetItem() const
{
    return CFilePath(CString(m_itStart, m_itEnd));
}

CFilePath CFilePath::CItemEnumerator::GetFullPath() const
{
    return CFilePath(CString(m_path.begin(), m_itEnd));
}

CFilePath::CFilePath(const char* s) : CString(s)
{
    CorrectPath();
}

CFilePath::CFilePath(const CString& s) : CString(s)
{
    CorrectPath();
}

CFilePath::CFilePath(CString&& s) : CString(std::move(s))
{
    CorrectPath();
}

CFilePath& CFilePath::operator=(const char* s)
{
    CString::operator=(s);
    return CorrectPath();
}

CFilePath& CFilePath::operator=(const CString& s)
{
    CString::operator=(s);
    return CorrectPath();
}

CFilePath& CFilePath::operator=(CString&& s)
{
    CString::operator=(std::move(s));
    return CorrectPath();
}

CFilePath& CFilePath::CorrectPath()
{
    ReplaceAll(U'\\', char32_t(kSeparator));
    return *this;
}

CFilePath& CFilePath::AddPath(const CFilePath& other)
{
    if (other.IsEmpty())
    {
        return *this;
    }
    // A copy first: other may be this path.
    std::string addition(TextOf(other));
    if (IsEmpty())
    {
        // An empty path takes the addition whole, keeping its leading separator: "" + "/de" gives
        // "/de", not "de".
        CString::operator=(std::move(addition));
        return *this;
    }
    if (addition.front() == kSeparator)
    {
        addition.erase(0, 1);
    }
    // The path is not empty here, as back() requires.
    if (TextOf(*this).back() != kSeparator)
    {
        *this += kSeparator;
    }
    *this += CString(std::move(addition));
    return *this;
}

CFilePath CFilePath::operator/(const char* s) const
{
    CFilePath joined(*this);
    joined.AddPath(CFilePath(s));
    return joined;
}

CFilePath& CFilePath::TruncatePath()
{
    CorrectPath();
    const size_t last = TextOf(*this).rfind(kSeparator);
    if (last != std::string_view::npos)
    {
        // The inner std::string copies the prefix before the assignment overwrites the buffer that
        // the view points into.
        CString::operator=(CString(std::string(TextOf(*this).substr(0, last))));
    }
    return *this;
}

CFilePath& CFilePath::SimplifyPath()
{
    const std::string_view text = TextOf(*this);
    const size_t leadingSeparators = text.find_first_not_of(kSeparator);
    // Empty text or separators alone hold nothing to simplify: "///" stays.
    if (leadingSeparators == std::string_view::npos)
    {
        return *this;
    }
    std::vector<std::string_view> listed;
    bool firstItem = true;
    for (std::string_view item : ItemsOf(text))
    {
        if (item == kCurrent)
        {
            // This tests the position in the path, not whether the list is empty: "./a" keeps its
            // dot, while "a/../." gives "".
            if (firstItem)
            {
                listed.push_back(item);
            }
        }
        else if (item == kParent && !listed.empty() && listed.back() == kCurrent)
        {
            // A leading "." cannot be popped like a folder, since its parent is "..": "./../a"
            // becomes "../a".
            listed.back() = kParent;
        }
        else if (item == kParent && !listed.empty() && listed.back() != kParent)
        {
            listed.pop_back();
        }
        else
        {
            // A ".." lands here when nothing is left to resolve it against, so "a/../../b" gives
            // "../b".
            listed.push_back(item);
        }
        firstItem = false;
    }
    // Leading separators are copied in their original number, as ItemsOf drops them: "//a/./b/"
    // gives "//a/b", without the trailing one.
    std::string simplified(text.substr(0, leadingSeparators));
    simplified += Joined(listed);
    CString::operator=(std::move(simplified));
    return *this;
}

CFilePath CFilePath::GetPath() const
{
    // Corrects a copy, as a const method cannot change this path.
    const CFilePath corrected(static_cast<const CString&>(*this));
    const size_t last = TextOf(corrected).rfind(kSeparator);
    return last == std::string_view::npos ? CFilePath() : CFilePath(std::string(TextOf(corrected).substr(0, last)));
}

CFilePath CFilePath::GetFileName() const
{
    const std::string_view text = TextOf(*this);
    return CFilePath(std::string(text.substr(FileNameStart(text))));
}

CFilePath CFilePath::GetFileNameNoExt() const
{
    const std::string_view text = TextOf(*this);
    const size_t start = FileNameStart(text);
    const size_t dot = ExtensionDot(text);
    // For "a/b.tar.gz" the name starts at 2 and the dot is at 7, so 5 bytes are taken: "b.tar".
    return CFilePath(std::string(text.substr(start, dot == std::string_view::npos ? text.npos : dot - start)));
}

CString CFilePath::GetFileNameExt() const
{
    const std::string_view text = TextOf(*this);
    const size_t dot = ExtensionDot(text);
    return dot == std::string_view::npos ? CString() : CString(std::string(text.substr(dot + 1)));
}

CFilePath CFilePath::Extract(const CFilePath& root) const
{
    if (IsEmpty() || !TextOf(*this).starts_with(TextOf(root)))
    {
        return CFilePath();
    }
    // Simplifying must come before the filter below: "/a/../b" resolves to "b", whereas dropping
    // ".." first would leave "a/b".
    CFilePath rest(std::string(TextOf(*this).substr(root.GetBufferSize())));
    rest.SimplifyPath();
    std::vector<std::string_view> items = ItemsOf(TextOf(rest));
    // What simplifying keeps is a leading "." or unresolved ".." items; "res/../x" below "res"
    // thus gives "x".
    std::erase_if(items, [](std::string_view item) { return item == kCurrent || item == kParent; });
    return CFilePath(Joined(items));
}

bool CFilePath::ParsePakPath(CFilePath& package, CFilePath& entry) const
{
    // The iterators point into this copy, so package or entry may be this very path.
    const CFilePath corrected(static_cast<const CString&>(*this));
    const Utf8Iterator found = corrected.FindNoCase(".pak/");
    if (found == corrected.end())
    {
        return false;
    }
    // Counted in characters: a case-folded match need not have the byte length of ".pak/".
    package = corrected.Left(found + 4);
    // One character more than for the package skips the '/': in "a/en.PAK/x" the match starts at
    // 4, the package ends before 8 and the entry starts at 9.
    entry = corrected.Right(found + 5);
    return true;
}
}  // namespace Root
