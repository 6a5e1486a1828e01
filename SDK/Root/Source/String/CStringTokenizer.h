#pragma once

#include "Root/Source/String/CString.h"

#include <vector>

namespace Root
{
// Splits text at any character of a delimiter set, keeping empty tokens: "a,,b" gives a, "", b and
// "a,b," gives a, b, "". Optionally each token keeps the delimiter that ended it. Used once, front to back.
//
//   Root::CStringTokenizer tokens(line, /*keepDelimiter=*/false, ",;");
//   while (tokens.HasMoreTokens())
//       Use(tokens.NextToken());
class CStringTokenizer
{
public:
    CStringTokenizer(CString text, bool keepDelimiter, CString delimiters);
    // The position points into the tokenizer's own copy of the text.
    CStringTokenizer(const CStringTokenizer&) = delete;
    CStringTokenizer& operator=(const CStringTokenizer&) = delete;

    bool IsDelimiter(char32_t c) const;
    // At the end this answers true once more when the text ended with a delimiter.
    bool HasMoreTokens();
    CString NextToken();
    // Moves past the next delimiter without building a token; false when that reaches the end.
    bool SeekToNextToken(Utf8Iterator& next);
    // Just after the first delimiter at or after from, or the end of the text.
    Utf8Iterator ScanToken(Utf8Iterator from) const;
    CString StrFromCurrentPos() const;
    // Tokens still to come, the state left as it was.
    int CountTokens() const;
    // Every token of the text, without delimiters.
    static std::vector<CString> Split(const CString& text, const CString& delimiters);

private:
    Utf8Iterator NextDelimiter(Utf8Iterator from) const;

    CString m_strText;
    CString m_strDelimiters;
    Utf8Iterator m_itCurrent;
    bool m_bKeepDelimiter;
    bool m_bPendingEmpty;
};
}  // namespace Root
