/*
 * Cuts text into tokens by moving one iterator, m_itCurrent, over the tokenizer's own copy of the
 * text. NextDelimiter finds where a token ends, and the position then steps over that delimiter. A
 * delimiter at the very end leaves no characters for a last token, so m_bPendingEmpty remembers
 * that one empty token is still owed. HasMoreTokens and NextToken are called in turn.
 */
#include "Root/Source/String/CStringTokenizer.h"

#include <utility>

namespace Root
{
// The members are initialized in declaration order: the delimiters must be in place before
// IsDelimiter tests the last character.
CStringTokenizer::CStringTokenizer(CString text, bool keepDelimiter, CString delimiters)
    : m_strText(std::move(text)), m_strDelimiters(std::move(delimiters)), m_itCurrent(m_strText.begin()),
      m_bKeepDelimiter(keepDelimiter), m_bPendingEmpty(!m_strText.IsEmpty() && IsDelimiter(*m_strText.rbegin()))
{
}

bool CStringTokenizer::IsDelimiter(char32_t c) const
{
    for (Utf8Iterator it = m_strDelimiters.begin(); it != m_strDelimiters.end(); ++it)
    {
        if (*it == c)
        {
            return true;
        }
    }
    return false;
}

bool CStringTokenizer::HasMoreTokens()
{
    if (m_strText.IsEmpty())
    {
        return false;
    }
    if (m_itCurrent != m_strText.end())
    {
        return true;
    }
    // Answering uses up the flag, so ask once for each token: for "a,b," the third call gives true
    // and the fourth false.
    return std::exchange(m_bPendingEmpty, false);
}

CString CStringTokenizer::NextToken()
{
    if (m_strText.IsEmpty() || m_itCurrent == m_strText.end())
    {
        return CString();
    }
    const Utf8Iterator start = m_itCurrent;
    const Utf8Iterator delimiter = NextDelimiter(start);
    // At the end there is no delimiter to step over, and one more step would leave the text.
    m_itCurrent = delimiter == m_strText.end() ? delimiter : delimiter + 1;
    return CString(start, m_bKeepDelimiter ? m_itCurrent : delimiter);
}

bool CStringTokenizer::SeekToNextToken(Utf8Iterator& next)
{
    if (m_itCurrent != m_strText.end())
    {
        m_itCurrent = ScanToken(m_itCurrent);
    }
    next = m_itCurrent;
    return m_itCurrent != m_strText.end();
}

Utf8Iterator CStringTokenizer::ScanToken(Utf8Iterator from) const
{
    const Utf8Iterator delimiter = NextDelimiter(from);
    return delimiter == m_strText.end() ? delimiter : delimiter + 1;
}

CString CStringTokenizer::StrFromCurrentPos() const
{
    return CString(m_itCurrent, m_strText.end());
}

int CStringTokenizer::CountTokens() const
{
    if (m_strText.IsEmpty())
    {
        return 0;
    }
    // "a,b," counts 1 for the owed empty token plus 2 from the loop, 3 in all.
    int count = m_bPendingEmpty ? 1 : 0;
    for (Utf8Iterator it = m_itCurrent; it != m_strText.end(); it = ScanToken(it))
    {
        ++count;
    }
    return count;
}

Utf8Iterator CStringTokenizer::NextDelimiter(Utf8Iterator from) const
{
    Utf8Iterator it = from;
    while (it != m_strText.end() && !IsDelimiter(*it))
    {
        ++it;
    }
    return it;
}

std::vector<CString> CStringTokenizer::Split(const CString& text, const CString& delimiters)
{
    std::vector<CString> tokens;
    CStringTokenizer tokenizer(text, false, delimiters);
    while (tokenizer.HasMoreTokens())
        tokens.push_back(tokenizer.NextToken());
    return tokens;
}
}  // namespace Root
