/*
 * Compares a text with a stored golden file and reports the difference line by line. MatchesGolden
 * either rewrites the golden or reads it and passes both texts to LineDiff, which uses CommonLines
 * to find the lines to keep and prints the changes with context. An empty diff is what counts as a
 * match.
 */
#include "Support/Goldens/Golden.h"

#include "Support/Environment/OutputLines.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

namespace MorvaTest
{
namespace
{
// The longest common subsequence of the two line lists, as the pairs of indices it keeps.
std::vector<std::pair<size_t, size_t>> CommonLines(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    // length[i][j] is the longest match between a from i on and b from j on. The extra row and
    // column of zeros stand for the ends. Filling from the back lets the walk below go forward and
    // choose the better side at each step; time and memory grow with the product of the line
    // counts.
    std::vector<std::vector<uint32_t>> length(a.size() + 1, std::vector<uint32_t>(b.size() + 1, 0));
    for (size_t i = a.size(); i-- > 0;)
    {
        for (size_t j = b.size(); j-- > 0;)
            length[i][j] = a[i] == b[j] ? length[i + 1][j + 1] + 1 : std::max(length[i + 1][j], length[i][j + 1]);
    }
    std::vector<std::pair<size_t, size_t>> kept;
    for (size_t i = 0, j = 0; i < a.size() && j < b.size();)
    {
        if (a[i] == b[j])
            kept.emplace_back(i++, j++);
        else if (length[i + 1][j] >= length[i][j + 1])
            ++i;
        else
            ++j;
    }
    return kept;
}
}  // namespace

std::string LineDiff(const std::string& expected, const std::string& actual, size_t context)
{
    const std::vector<std::string> a = LinesOf(expected);
    const std::vector<std::string> b = LinesOf(actual);
    // Equality is judged on the lines that LinesOf gives, not on the raw texts.
    if (a == b)
        return {};
    // Every line as kept (' '), dropped ('-') or added ('+'), in order.
    std::vector<std::pair<char, std::string>> edits;
    size_t i = 0;
    size_t j = 0;
    std::vector<std::pair<size_t, size_t>> kept = CommonLines(a, b);
    // A last pair past both ends makes the loop flush the lines after the final match. For x,y
    // against x,z the pairs are (0,0) and (2,2), giving " x", "-y", "+z"; the check on ki keeps
    // the end pair from being printed as a line.
    kept.emplace_back(a.size(), b.size());
    for (const auto& [ki, kj] : kept)
    {
        for (; i < ki; ++i)
            edits.emplace_back('-', a[i]);
        for (; j < kj; ++j)
            edits.emplace_back('+', b[j]);
        if (ki < a.size())
            edits.emplace_back(' ', a[ki]);
        i = ki + 1;
        j = kj + 1;
    }
    std::string diff = "--- expected\n+++ actual\n";
    size_t shownUpTo = 0;
    for (size_t e = 0; e < edits.size(); ++e)
    {
        if (edits[e].first == ' ')
            continue;
        // With context 3, a lone change at edit 10 shows edits 7 to 13 and sets shownUpTo to 14. A
        // change at 14 then starts at 14, not 11, so no line is printed twice and no "@@" is
        // needed.
        const size_t from = std::max(shownUpTo, e >= context ? e - context : 0);
        if (from > shownUpTo && shownUpTo != 0)
            diff += "@@\n";
        // The loop's limit moves with to: a change within context lines of the last one extends
        // the run.
        size_t to = e;
        // The run of changes and the context after it, joined with the next run when they meet.
        for (size_t k = e; k < edits.size() && k <= to + context; ++k)
        {
            if (edits[k].first != ' ')
                to = k;
        }
        const size_t end = std::min(edits.size(), to + context + 1);
        for (size_t k = from; k < end; ++k)
            diff += edits[k].first + edits[k].second + "\n";
        shownUpTo = end;
        e = end - 1;
    }
    return diff;
}

testing::AssertionResult MatchesGolden(const std::string& actual, const std::filesystem::path& golden)
{
    const char* update = std::getenv("MORVA_UPDATE_GOLDENS");
    // Only the exact value "1" updates. This path succeeds once the text is written, without
    // comparing anything.
    if (update != nullptr && std::strcmp(update, "1") == 0)
    {
        std::filesystem::create_directories(golden.parent_path());
        // Binary mode here and in the read below keeps line endings as they are on every platform.
        std::ofstream out(golden, std::ios::binary);
        out << actual;
        return out ? testing::AssertionSuccess() : testing::AssertionFailure() << "cannot write " << golden;
    }
    std::ifstream in(golden, std::ios::binary);
    if (!in)
        return testing::AssertionFailure() << "no golden " << golden << " (MORVA_UPDATE_GOLDENS=1 writes it)";
    std::stringstream expected;
    // An empty golden makes this insertion set the fail bit of expected, but str() still gives the
    // empty text.
    expected << in.rdbuf();
    const std::string diff = LineDiff(expected.str(), actual);
    if (diff.empty())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "differs from " << golden << ":\n" << diff;
}
}  // namespace MorvaTest
