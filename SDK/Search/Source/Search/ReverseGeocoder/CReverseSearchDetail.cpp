/*
 * Composes the display texts of a place from its stored parts, anew on each call. ComposeText
 * builds the full line; GetMainText then only swaps the separator of road numbers, while
 * GetLocationText cuts the road numbers out and tidies the ends.
 */
#include "Search/Source/Search/ReverseGeocoder/CReverseSearchDetail.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace Search
{
namespace
{
void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    // An empty text is found at every position, so replacing it by an empty one would never end;
    // GetLocationText passes one for a road without numbers.
    if (from.empty())
        return;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view kSpace = " \t\n\r\f\v";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}
}  // namespace

Root::CString CReverseSearchDetail::GetName(ReverseSearchResultType type) const
{
    return type < kTypes ? m_arrNames[type] : Root::CString();
}

std::string CReverseSearchDetail::ComposeText() const
{
    std::string text = m_arrNames[Street].GetBuffer();
    const std::string left = m_arrNames[NumberLeft].GetBuffer();
    const std::string right = m_arrNames[NumberRight].GetBuffer();
    // House numbers name an address only with their street: without one, "10/10" alone says nothing of the road.
    if (!text.empty() && (!left.empty() || !right.empty()))
    {
        text += ' ';
        // Street "Main" with no left number and right number "12" becomes "Main -/12".
        text += (left.empty() ? "-" : left) + '/' + (right.empty() ? "-" : right);
    }
    const std::string city = m_arrNames[City].GetBuffer();
    if (!city.empty())
    {
        if (!text.empty())
            text += ", ";
        text += city;
    }
    return text;
}

Root::CString CReverseSearchDetail::GetMainText() const
{
    std::string text = ComposeText();
    ReplaceAll(text, "|", "\xC2\xB7");
    return Root::CString(text);
}

Root::CString CReverseSearchDetail::GetLocationText() const
{
    std::string text = ComposeText();
    ReplaceAll(text, m_arrNames[RoadNumbers].GetBuffer(), "");
    std::string_view rest = text;
    // Street and road number "A8" with city "Ulm" give "A8, Ulm", then ", Ulm" and at last "Ulm".
    // When nothing but commas is left the search returns npos, and the minimum keeps the cut
    // within the text.
    rest.remove_prefix(std::min(rest.find_first_not_of(','), rest.size()));
    return Root::CString(std::string(Trimmed(rest)));
}
}  // namespace Search
