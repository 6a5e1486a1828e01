/*
 * Evaluates expressions over numbered groups, where + is or, * is and, and - is "and not". The
 * constructor converts the text to reverse Polish order once; Holds then swaps each group number
 * for its truth and runs the operators over a stack. A malformed expression surfaces as an error
 * operand, which counts as not holding.
 */
#include "MapReader/Source/MapReader/Internal/CTimeEval.h"

#include "Library/Source/Math/Eval/CEval.h"

#include <array>
#include <cstring>

namespace MapReader::TimeDomain
{
namespace
{
using CEvalOperand = Library::CEvalClasses::CEvalOperand;
using CEvalToken = Library::CEvalClasses::CEvalToken;
using TStack = Library::CEvalClasses::CEvalArray<CEvalOperand>;

CEvalToken MakeToken(const char* name, int32_t priority, Library::CEvalClasses::TOperation operation)
{
    CEvalToken token{};
    // The token starts zeroed and one byte is held back, so even a name cut short stays terminated
    // for strlen.
    std::strncpy(token.m_szName, name, sizeof(token.m_szName) - 1);
    token.m_nLength = int32_t(std::strlen(token.m_szName));
    token.m_nPriority = priority;
    token.m_pfnOperation = operation;
    return token;
}

const std::array<CEvalToken, 10>& Operators()
{
    // The table is handed on without a length, so the empty name has to stay last. Since * binds
    // tighter than + and -, 1 + 2 * 3 holds when group 1 holds, or when 2 and 3 both do.
    static const std::array<CEvalToken, 10> table = {
        MakeToken("(", -1, nullptr),
        MakeToken(")", -1, nullptr),
        MakeToken(",", -1, nullptr),
        MakeToken(";", -1, nullptr),
        MakeToken("=", -1, nullptr),
        MakeToken("E", 20, CTimeEval::Final),
        MakeToken("+", 8, CTimeEval::Addition),
        MakeToken("-", 8, CTimeEval::Subtraction),
        MakeToken("*", 9, CTimeEval::Multiplicator),
        MakeToken("", -1, nullptr),
    };
    return table;
}

CEvalOperand Error()
{
    return CEvalOperand::OfType(Library::CEvalClasses::OtError);
}

CEvalOperand Truth(bool holds)
{
    return CEvalOperand::FromLong(holds ? 1 : 0);
}

// Operands are truths (0 or 1) once the group numbers are resolved.
bool IsTruth(const CEvalOperand& operand)
{
    return operand.GetType() == Library::CEvalClasses::OtLong;
}

template <class Combine>
CEvalOperand Binary(TStack& stack, Combine combine)
{
    // Checked before anything is removed; too few operands or one that is no number gives an
    // error.
    if (stack.size() < 2 || !IsTruth(stack[stack.size() - 1]) || !IsTruth(stack[stack.size() - 2]))
        return Error();
    // The right operand was pushed last and lies on top; the order matters for Subtraction.
    const bool right = stack[stack.size() - 1].GetLong() != 0;
    const bool left = stack[stack.size() - 2].GetLong() != 0;
    stack.resize(stack.size() - 2);
    return Truth(combine(left, right));
}
}  // namespace

const CEvalToken* CTimeEval::isOperator(const char* text)
{
    return Library::CEval::isOperator(text, Operators().data());
}

CTimeEval::CTimeEval(const std::string& expression)
{
    m_bConverted = !expression.empty() && ConvertToRpn(expression.c_str());
}

bool CTimeEval::Holds(const std::vector<bool>& groupHolds) const
{
    if (!m_bConverted)
        return false;
    // Works on a copy, because the group numbers are overwritten with truths and the next call
    // needs them again.
    CTimeEval evaluation(*this);
    for (CEvalOperand& operand : evaluation.m_arrRpn)
    {
        if (IsTruth(operand))
        {
            const uint64_t group = operand.GetLong();
            // Numbers index groupHolds from zero, so group 1 reads its second element; a group
            // beyond the end counts as not holding.
            operand = Truth(group < groupHolds.size() && groupHolds[group]);
        }
    }
    const CEvalOperand result = evaluation.EvalRpn();
    return IsTruth(result) && result.GetLong() != 0;
}

// Takes a single operand and brings it to 0 or 1.
Library::CEvalClasses::CEvalOperand CTimeEval::Final(CEvalArray<CEvalOperand>& stack)
{
    if (stack.empty() || !IsTruth(stack.back()))
        return Error();
    const bool holds = stack.back().GetLong() != 0;
    stack.pop_back();
    return Truth(holds);
}

Library::CEvalClasses::CEvalOperand CTimeEval::Addition(CEvalArray<CEvalOperand>& stack)
{
    return Binary(stack, [](bool left, bool right) { return left || right; });
}

Library::CEvalClasses::CEvalOperand CTimeEval::Subtraction(CEvalArray<CEvalOperand>& stack)
{
    return Binary(stack, [](bool left, bool right) { return left && !right; });
}

Library::CEvalClasses::CEvalOperand CTimeEval::Multiplicator(CEvalArray<CEvalOperand>& stack)
{
    return Binary(stack, [](bool left, bool right) { return left && right; });
}
}  // namespace MapReader::TimeDomain
