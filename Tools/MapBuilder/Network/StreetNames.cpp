#include "MapBuilder/Network/StreetNames.h"

#include "Root/Source/String/CString.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Utils/StringUtils.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

namespace MapBuilder
{
namespace
{
// Short forms of street words and the long form they stand for, folded: keys compare long forms, in which a
// letter more or less is a letter, where a short form would hide it. "St" stands for Street and Saint alike, and
// "Dr" for Drive and Doctor: each pair takes one form.
constexpr std::array<std::pair<std::string_view, std::string_view>, 21> kLongForms = {{
    {"ST", "STREET"},    {"SAINT", "STREET"},   {"STR", "STRASSE"}, {"AVE", "AVENUE"},   {"AV", "AVENUE"},
    {"RD", "ROAD"},      {"BLVD", "BOULEVARD"}, {"DR", "DRIVE"},    {"DOCTOR", "DRIVE"}, {"LN", "LANE"},
    {"PL", "PLACE"},     {"SQ", "SQUARE"},      {"CT", "COURT"},    {"TER", "TERRACE"},  {"HWY", "HIGHWAY"},
    {"PKWY", "PARKWAY"}, {"N", "NORTH"},        {"S", "SOUTH"},     {"E", "EAST"},       {"W", "WEST"},
    {"MT", "MOUNT"},
}};
constexpr std::string_view kStr = "STR";
constexpr std::string_view kStrasse = "STRASSE";

std::vector<std::string> FoldedWords(std::string name)
{
    // The search folds a sharp s to one letter; its spelling "ss" has two.
    for (size_t at = 0; (at = name.find("\u00DF", at)) != std::string::npos;)
        name.replace(at, 2, "ss");
    for (size_t at = 0; (at = name.find("\u1E9E", at)) != std::string::npos;)
        name.replace(at, 3, "SS");
    std::vector<Root::CString> tokens;
    Search::StringUtils::getUpperAsciiTokens(Root::CString(name), tokens);
    std::vector<std::string> words;
    for (const Root::CString& token : tokens)
        words.emplace_back(token.GetBuffer());
    return words;
}

std::string LongForm(std::string word)
{
    for (const auto& [shortForm, full] : kLongForms)
    {
        if (word == shortForm)
            return std::string(full);
    }
    // "ZOLLSTR" as "ZOLLSTRASSE", as "Zollstrasse" is written.
    if (word.size() > kStr.size() && word.ends_with(kStr))
        word.replace(word.size() - kStr.size(), kStr.size(), kStrasse);
    return word;
}

int Allowed(size_t length)
{
    return length <= 4 ? 0 : length <= 8 ? 1 : 2;
}

// The digits of the key in their order: "Rua 12" and "Rua 13" are two streets however near their spellings.
std::string Digits(std::string_view key)
{
    std::string digits;
    std::copy_if(key.begin(), key.end(), std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
    return digits;
}

// The optimal string alignment distance of a and b, cut at limit + 1.
int Edits(std::string_view a, std::string_view b, int limit)
{
    const size_t n = b.size();
    std::vector<int> older(n + 1), previous(n + 1), row(n + 1);
    for (size_t j = 0; j <= n; ++j)
        previous[j] = static_cast<int>(j);
    for (size_t i = 1; i <= a.size(); ++i)
    {
        row[0] = static_cast<int>(i);
        int lowest = row[0];
        for (size_t j = 1; j <= n; ++j)
        {
            row[j] = std::min({previous[j] + 1, row[j - 1] + 1, previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                row[j] = std::min(row[j], older[j - 2] + 1);
            lowest = std::min(lowest, row[j]);
        }
        if (lowest > limit)
            return limit + 1;
        std::swap(older, previous);
        std::swap(previous, row);
    }
    return std::min(previous[n], limit + 1);
}
}  // namespace

std::string StreetKey(const std::string& name)
{
    std::vector<Root::CString> words;
    Search::StringUtils::getUpperAsciiTokens(Root::CString(name), words);
    std::string key;
    for (const Root::CString& word : words)
        key += (key.empty() ? "" : " ") + std::string(word.GetBuffer());
    return key;
}

std::string CompactStreetKey(const std::string& name)
{
    std::string key;
    for (std::string& word : FoldedWords(name))
        key += LongForm(std::move(word));
    return key;
}

std::optional<int> SpellingEdits(const std::string& a, const std::string& b)
{
    const int allowed = Allowed(std::min(a.size(), b.size()));
    if (a.size() > b.size() + allowed || b.size() > a.size() + allowed || Digits(a) != Digits(b))
        return std::nullopt;
    const int edits = Edits(a, b, allowed);
    return edits <= allowed ? std::optional<int>(edits) : std::nullopt;
}
}  // namespace MapBuilder
