/*
 * Supplies the operator table of an expression evaluator and the functions behind its entries.
 * isOperator finds the table entry at the start of a text, and that entry's function takes its
 * operands from the top of the stack and returns the result without pushing it. Where a function
 * reports an error, it leaves the stack as it was. The variable x is one value shared by all
 * evaluations, so it has to be set before an expression that reads it is evaluated.
 */
#include "Library/Source/Math/Eval/CEval.h"

#include <array>
#include <cmath>
#include <cstring>
#include <functional>

namespace Library
{
namespace
{
using CEvalOperand = CEvalClasses::CEvalOperand;
using CEvalToken = CEvalClasses::CEvalToken;
using TStack = CEvalClasses::CEvalArray<CEvalOperand>;

// Index of the comma in the getOperators table; it has to follow any reordering there.
constexpr size_t kCommaEntry = 2;

// The zeroed token and the copy limit keep m_szName terminated. The length is taken from the
// stored name, so it stays correct for a name that was cut.
CEvalToken MakeToken(const char* name, int32_t priority, CEvalClasses::TOperation operation)
{
    CEvalToken token{};
    std::strncpy(token.m_szName, name, sizeof(token.m_szName) - 1);
    token.m_nLength = static_cast<int32_t>(std::strlen(token.m_szName));
    token.m_nPriority = priority;
    token.m_pfnOperation = operation;
    return token;
}

// Depth 0 is the top. The stack must hold more than depth entries, or the unsigned index wraps
// around.
const CEvalOperand& FromTop(const TStack& stack, size_t depth)
{
    return stack[stack.size() - 1 - depth];
}

void Drop(TStack& stack, size_t count)
{
    stack.resize(stack.size() - count);
}

CEvalOperand Error()
{
    return CEvalOperand::OfType(CEvalClasses::OtError);
}

// combine(next, top) of the two topmost operands, replacing them.
template <class F> CEvalOperand Binary(TStack& stack, F combine)
{
    if (stack.size() < 2)
        return Error();
    // The operand below the top is the left one: 7 - 2 has 2 on top and gives 5. Both are read
    // before Drop removes them.
    const float result = combine(FromTop(stack, 1).GetFloat(), FromTop(stack, 0).GetFloat());
    Drop(stack, 2);
    return CEvalOperand::FromFloat(result);
}

// min and max: the stack holds the first argument, the comma and the second argument on top.
template <class F> CEvalOperand Choose(TStack& stack, F prefersTop)
{
    // The comma is recognised by its address, so it must be the entry of the built-in table; an
    // equal token from another table is an error.
    if (stack.size() < 3 || !FromTop(stack, 0).IsNumber() || !FromTop(stack, 2).IsNumber() ||
        FromTop(stack, 1).GetToken() != &CEval::getOperators()[kCommaEntry])
        return Error();
    const float top = FromTop(stack, 0).GetFloat();
    const float third = FromTop(stack, 2).GetFloat();
    Drop(stack, 3);
    // For min(3, 5) the top is 5 and third is 3; 5 < 3 is false, so 3 is returned. Equal arguments
    // give the first one.
    return CEvalOperand::FromFloat(prefersTop(top, third) ? top : third);
}
}  // namespace

const CEvalClasses::CEvalToken* CEval::isOperator(const char* text)
{
    return isOperator(text, getOperators());
}

const CEvalClasses::CEvalToken* CEval::isOperator(const char* text, const CEvalToken* table)
{
    const CEvalToken* longest = nullptr;
    // An entry with a length below 1 ends the scan, so a table passed in needs one.
    for (const CEvalToken* token = table; token->m_nLength >= 1; ++token)
    {
        if (std::strncmp(text, token->m_szName, size_t(token->m_nLength)) != 0)
            continue;
        // Entries of priority 20 or 31 compete for the longest match, while another priority wins
        // as soon as it matches. The match is a prefix test, so "xy" finds x.
        if (token->m_nPriority != 20 && token->m_nPriority != 31)
            return token;
        if (longest == nullptr || token->m_nLength > longest->m_nLength)
            longest = token;
    }
    return longest;
}

const CEvalClasses::CEvalToken* CEval::getOperators()
{
    // Built once on the first call, so entry addresses stay the same, as the comma test in Choose
    // needs.
    static const std::array<CEvalToken, 14> table = {
        MakeToken("(", -1, nullptr), MakeToken(")", -1, nullptr), MakeToken(",", -1, nullptr),
        MakeToken(";", -1, nullptr), MakeToken("=", -1, _Set),    MakeToken("*", 9, _Mul),
        MakeToken("/", 9, _Div),     MakeToken("+", 8, _Add),     MakeToken("-", 8, _Sub),
        MakeToken("abs", 20, _Abs),  MakeToken("min", 20, _Min),  MakeToken("max", 20, _Max),
        MakeToken("x", 31, _Xx),     MakeToken("", -1, nullptr),
    };
    return table.data();
}

float& CEval::x()
{
    static float value = 0.0f;
    return value;
}

CEvalClasses::CEvalOperand CEval::_Mul(CEvalArray<CEvalOperand>& stack)
{
    return Binary(stack, std::multiplies<float>());
}

CEvalClasses::CEvalOperand CEval::_Div(CEvalArray<CEvalOperand>& stack)
{
    // The size test comes first so that FromTop is not called on a short stack; Binary then
    // reports that error.
    if (stack.size() >= 2 && FromTop(stack, 0).GetFloat() == 0.0f)
        return Error();
    return Binary(stack, std::divides<float>());
}

CEvalClasses::CEvalOperand CEval::_Add(CEvalArray<CEvalOperand>& stack)
{
    return Binary(stack, std::plus<float>());
}

CEvalClasses::CEvalOperand CEval::_Sub(CEvalArray<CEvalOperand>& stack)
{
    return Binary(stack, std::minus<float>());
}

CEvalClasses::CEvalOperand CEval::_Abs(CEvalArray<CEvalOperand>& stack)
{
    if (stack.empty() || !stack.back().IsNumber())
        return Error();
    const float value = std::fabs(stack.back().GetFloat());
    Drop(stack, 1);
    return CEvalOperand::FromFloat(value);
}

CEvalClasses::CEvalOperand CEval::_Min(CEvalArray<CEvalOperand>& stack)
{
    return Choose(stack, std::less<float>());
}

CEvalClasses::CEvalOperand CEval::_Max(CEvalArray<CEvalOperand>& stack)
{
    return Choose(stack, std::greater<float>());
}

CEvalClasses::CEvalOperand CEval::_Set(CEvalArray<CEvalOperand>& stack)
{
    if (stack.size() < 2 || FromTop(stack, 1).GetVariable() == nullptr)
        return Error();
    // Set receives a reference into the stack, so the operands are dropped afterwards. The OtNone
    // result means that an assignment yields no number.
    FromTop(stack, 1).GetVariable()->Set(stack.back());
    Drop(stack, 2);
    return CEvalOperand::OfType(OtNone);
}

CEvalClasses::CEvalOperand CEval::_Xx(CEvalArray<CEvalOperand>& /*stack*/)
{
    // x can be read but not assigned.
    class CXVariable : public CEvalVariable
    {
    public:
        void Set(CEvalOperand& /*value*/) override {}
        CEvalOperand Get() override { return CEvalOperand::FromFloat(x()); }
    };
    // Static, so it outlives this call for operands that refer to it. Get reads x() when the
    // operand is evaluated, not when it is created.
    static CXVariable variable;
    return CEvalOperand::FromVariable(variable);
}
}  // namespace Library
