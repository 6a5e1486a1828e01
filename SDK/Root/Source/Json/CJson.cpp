/*
 * Reads values out of a cJSON tree and selects items in it by path. TokensOf turns the path into
 * plain tokens, and Walk follows them down from the start item, branching at each "*" and
 * appending an item when the tokens are used up. The getters fall back between an item's integer,
 * double and string fields, so a number sent as text can still be read as a number.
 */
#include "Root/Source/Json/CJson.h"

#include "Root/Source/String/CStringConversion.h"
#include "Root/Source/String/CStringTokenizer.h"

#include "PAL/System/CLowString.h"

#include <climits>
#include <cmath>
#include <vector>

namespace Root
{
namespace
{
using Results = CArray<CJson*, CJson* const&>;
using Tokens = std::vector<CString>;

// The results point into the tree and own nothing, so they are valid only until the tree is
// deleted.
void Append(Results& results, cJSON* item)
{
    const int count = results.GetSize();
    results.SetSize(count + 1);
    results[count] = static_cast<CJson*>(item);
}

cJSON* ChildNamed(const cJSON* item, const CString& name)
{
    for (cJSON* child = item->child; child != nullptr; child = child->next)
    {
        // Array elements carry no key, hence the null test before the comparison. Among repeated
        // keys the first one wins.
        if (child->string != nullptr && CLowString::StrICmpA(child->string, name.GetBuffer()) == 0)
        {
            return child;
        }
    }
    return nullptr;
}

// Runs the tokens from next on below item; a path that is used up selects item itself.
void Walk(cJSON* item, const Tokens& tokens, size_t next, Results& results)
{
    if (next == tokens.size())
    {
        Append(results, item);
        return;
    }
    if (tokens[next] == "*")
    {
        for (cJSON* child = item->child; child != nullptr; child = child->next)
        {
            Walk(child, tokens, next + 1, results);
        }
        return;
    }
    cJSON* child = ChildNamed(item, tokens[next]);
    if (child == nullptr)
    {
        return;
    }
    // An array named by the last token is itself the result; its elements are picked only when
    // another token follows.
    if (!cJSON_IsArray(child) || next + 1 == tokens.size())
    {
        Walk(child, tokens, next + 1, results);
        return;
    }
    // The token after an array's name picks its elements.
    const CString& index = tokens[next + 1];
    if (index == "*")
    {
        for (cJSON* element = child->child; element != nullptr; element = element->next)
        {
            Walk(element, tokens, next + 2, results);
        }
        return;
    }
    const int position = CStringConversion::ToInt(index);
    if (position >= 0 && position < cJSON_GetArraySize(child))
    {
        // Name and index are used up together: for "tiles[1].url" the walk goes on from the second
        // element with "url". An index outside the array selects nothing.
        Walk(cJSON_GetArrayItem(child, position), tokens, next + 2, results);
    }
}

Tokens TokensOf(const CString& path)
{
    CString dotted = path;
    // This must come before the single brackets are replaced: "a[2].b" becomes "a[2.b" and then
    // "a.2.b", where replacing "[" and "]" by a point each would leave an empty piece between two
    // points.
    dotted.ReplaceAll(CString("]."), CString("."));
    dotted.ReplaceAll(U'[', U'.');
    dotted.RemoveAll(U']');
    Tokens tokens;
    CStringTokenizer tokenizer(dotted, /*keepDelimiter=*/false, ".");
    while (tokenizer.HasMoreTokens())
    {
        tokens.push_back(tokenizer.NextToken());
    }
    return tokens;
}
}  // namespace

CString CJson::GetValueString() const
{
    if (valuestring != nullptr)
    {
        return CString(valuestring);
    }
    CString text;
    // The integer alone would cut 2.5 to 2 and saturate 1e12 at INT_MAX.
    if (valuedouble != 0 && valuedouble != double(valueint))
    {
        // Zero reaches neither branch, so a numeric 0 gives the empty string, as do false and
        // null.
        text.Format("%lf", valuedouble);
    }
    else if (valueint != 0)
    {
        text = CStringConversion::ToString(valueint);
    }
    return text;
}

int CJson::GetValueInt() const
{
    if (valueint != 0)
    {
        return valueint;
    }
    if (valuestring != nullptr)
    {
        return CStringConversion::ToInt(valuestring);
    }
    // Saturated like cJSON's own integer: a cast of a double outside int's range is undefined.
    if (std::isnan(valuedouble))
    {
        return 0;
    }
    // The limits are compared as doubles before the cast. A value such as 0.7, whose integer is 0,
    // gets here and gives 0.
    return valuedouble >= double(INT_MAX) ? INT_MAX : valuedouble <= double(INT_MIN) ? INT_MIN : int(valuedouble);
}

double CJson::GetValueDouble() const
{
    if (valuedouble != 0)
    {
        return valuedouble;
    }
    if (valuestring == nullptr)
    {
        return double(valueint);
    }
    return CStringConversion::ToDouble(valuestring);
}

bool CJson::GetValueBool() const
{
    return valueint != 0;
}

int CJsonGetNodeByXPath(CJson* node, const CString& path, CArray<CJson*, CJson* const&>& results)
{
    const Tokens tokens = TokensOf(path);
    // Skips a leading "$". An empty path or "$" alone leaves no token to follow and appends
    // nothing.
    const size_t first = !tokens.empty() && tokens.front() == "$" ? 1 : 0;
    if (node != nullptr && first < tokens.size())
    {
        Walk(node, tokens, first, results);
    }
    return 0;
}
}  // namespace Root
