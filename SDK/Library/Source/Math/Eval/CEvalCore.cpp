/*
 * Turns infix text into reverse Polish notation and computes it. The converter writes operands
 * straight to the output and holds operators on a stack until their right side is complete;
 * Evaluate then pushes operands and lets each token's operation replace its arguments with a
 * result. Structure tokens are compared by address, so isOperator must return the same table entry
 * for them every time. Conversion appends to m_arrRpn, which is why Eval clears it first.
 */
#include "Library/Source/Math/Eval/CEvalCore.h"

#include "Library/Source/Math/Eval/Internal/EvalLiteral.h"

#include "Root/Source/String/CString.h"

#include <cstring>

namespace Library
{
namespace
{
using CEvalToken = CEvalClasses::CEvalToken;

bool IsPrefixFunction(const CEvalToken& token)
{
    return token.m_nPriority == 20 || token.m_nPriority == 5;
}

bool IsOperandToken(const CEvalToken* token)
{
    return token != nullptr && (token->m_nPriority == 30 || token->m_nPriority == 31);
}

// Structure tokens bind loosest of all on the operator stack.
int Precedence(const CEvalToken& token)
{
    return token.m_nPriority < 0 ? 1 : token.m_nPriority;
}

// The shunting-yard pass over one text.
class CRpnConverter
{
public:
    CRpnConverter(CEvalCore& eval, CEvalClasses::CEvalArray<CEvalClasses::CEvalOperand>& output)
        : m_eval(eval), m_output(output), m_pLeft(eval.isOperator("(")), m_pRight(eval.isOperator(")")),
          m_pComma(eval.isOperator(",")), m_pAssign(eval.isOperator("=")), m_pEnd(eval.isOperator(";"))
    {
    }

    // False when the text does not convert. *next is set just after a ";" that ends the expression, else to
    // null.
    bool Convert(const char* text, const char** next)
    {
        *next = nullptr;
        // Starting as if just after "(" gives a sign at the very beginning its left operand: "-3"
        // becomes 0 3 -.
        const CEvalToken* prev = m_pLeft;
        const char* p = text;
        const char* const end = text + std::strlen(text);
        while (p < end)
        {
            if (*p == ' ')
            {
                ++p;
                continue;
            }
            // The table is asked before the literal scan, so text that it claims is never read as
            // a name or number.
            const CEvalToken* token = m_eval.isOperator(p);
            if (token == nullptr)
            {
                CEvalClasses::CEvalOperand literal;
                if (!ScanEvalLiteral(p, literal))
                    return false;
                m_output.push_back(std::move(literal));
                // Null stands for a literal, after which "-" or "+" is an ordinary infix operator
                // and gets no extra 0.
                prev = nullptr;
                continue;
            }
            p += token->m_nLength;
            if (token == m_pEnd)
            {
                *next = p;
                // Flush still runs after the break, so "(1;" fails although *next is already set;
                // ConvertToRpn resets it in that case.
                break;
            }
            if (!Place(*token, prev))
                return false;
            prev = token;
        }
        return Flush();
    }

private:
    bool Place(const CEvalToken& token, const CEvalToken* prev)
    {
        if (&token == m_pLeft || &token == m_pAssign)
        {
            // Nothing is popped here, so what stands to the left waits beneath: "x = 1 + 2" comes
            // out as x 1 2 + =.
            m_stack.push_back(&token);
            return true;
        }
        if (&token == m_pRight || &token == m_pComma)
            return CloseGroup(&token == m_pComma);
        if (IsPrefixFunction(token))
        {
            // A function waits below its group and goes out after its arguments: "max(1, 2)"
            // becomes 1 , 2 max.
            m_stack.push_back(&token);
        }
        else if (IsOperandToken(&token))
        {
            Emit(token);
        }
        else
        {
            // A leading "-" or "+" (at the start, after "(", "=", "," or another operator) gets a left
            // operand of 0.
            if (prev != nullptr && prev != m_pRight && !IsOperandToken(prev))
                m_output.push_back(CEvalClasses::CEvalOperand::FromLong(0));
            // The >= makes equal priorities group from the left: "5 - 3 - 1" becomes 5 3 - 1 -. An
            // infix priority must be above 1, the precedence of "(" and "=", or those entries
            // would be popped here too.
            while (!m_stack.empty() && m_stack.back() != m_pComma && Precedence(*m_stack.back()) >= Precedence(token))
                PopToOutput();
            m_stack.push_back(&token);
        }
        return true;
    }

    // ")" and ",": the operators since the last "(", "=" or "," go out and that entry is dropped; a comma
    // then stands in the output and on the stack.
    bool CloseGroup(bool comma)
    {
        while (!m_stack.empty() && m_stack.back() != m_pLeft && m_stack.back() != m_pAssign &&
               m_stack.back() != m_pComma)
            PopToOutput();
        // No opening entry was found, as for the ")" in "1)".
        if (m_stack.empty())
            return false;
        m_stack.pop_back();
        if (comma)
        {
            Emit(*m_pComma);
            m_stack.push_back(m_pComma);
        }
        return true;
    }

    bool Flush()
    {
        while (!m_stack.empty())
        {
            // A "(" still on the stack was never closed, as in "(1 + 2". A waiting "=" is no error
            // and goes out last.
            if (m_stack.back() == m_pLeft)
                return false;
            PopToOutput();
        }
        return true;
    }

    // The output holds the address of the table entry, so the table must outlive the converted
    // expression.
    void Emit(const CEvalToken& token) { m_output.push_back(CEvalClasses::CEvalOperand::FromToken(token)); }

    void PopToOutput()
    {
        Emit(*m_stack.back());
        m_stack.pop_back();
    }

    CEvalCore& m_eval;
    CEvalClasses::CEvalArray<CEvalClasses::CEvalOperand>& m_output;
    const CEvalToken* m_pLeft;
    const CEvalToken* m_pRight;
    const CEvalToken* m_pComma;
    const CEvalToken* m_pAssign;
    const CEvalToken* m_pEnd;
    std::vector<const CEvalToken*> m_stack;
};
}  // namespace

CEvalClasses::CEvalOperand CEvalCore::Eval(const Root::CString& text)
{
    m_arrRpn.clear();
    if (!ConvertToRpn(text.GetBuffer()))
        return CEvalOperand::OfType(OtError);
    return EvalRpn();
}

bool CEvalCore::ConvertToRpn(const char* text)
{
    const size_t converted = m_arrRpn.size();
    CRpnConverter converter(*this, m_arrRpn);
    if (converter.Convert(text, &m_pszNext))
        return true;
    m_arrRpn.resize(converted);
    m_pszNext = nullptr;
    return false;
}

// Leaves m_arrRpn unchanged, so one conversion can be evaluated repeatedly, for example after x
// has changed.
CEvalClasses::CEvalOperand CEvalCore::EvalRpn()
{
    return Evaluate(m_arrRpn.data(), m_arrRpn.data() + m_arrRpn.size());
}

CEvalClasses::CEvalOperand CEvalCore::Evaluate(const CEvalOperand* first, const CEvalOperand* last)
{
    const CEvalToken* comma = isOperator(",");
    CEvalArray<CEvalOperand> stack;
    for (; first != last; ++first)
    {
        const CEvalToken* token = first->GetToken();
        if (token == nullptr || token == comma)
        {
            // A comma is pushed like an operand, so an operation finds it on the stack between its
            // arguments.
            stack.push_back(*first);
            continue;
        }
        if (token->m_pfnOperation == nullptr)
            return CEvalOperand::OfType(OtError);
        CEvalOperand result = token->m_pfnOperation(stack);
        if (result.GetType() == OtError)
            return result;
        stack.push_back(std::move(result));
    }
    // Empty text leaves no operand and "1 2" leaves two; both are errors.
    if (stack.size() != 1)
        return CEvalOperand::OfType(OtError);
    return std::move(stack.back());
}
}  // namespace Library
