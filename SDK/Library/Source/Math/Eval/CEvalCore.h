#pragma once

#include "Library/Source/Math/Eval/CEvalClasses.h"

namespace Root
{
class CString;
}

namespace Library
{
// Infix expressions of short formulas held in data: the text is turned into reverse Polish notation by a
// shunting-yard pass over the tokens of an operator table, then computed on an operand stack. A derived
// evaluator supplies the table through isOperator.
//
//   Library::CEval eval;
//   Library::CEval::x() = 1.5f;
//   eval.Eval("max(x * 2, 1)").GetFloat();   // 3.0
class CEvalCore : public CEvalTools, public CEvalClasses
{
public:
    virtual ~CEvalCore() = default;

    // The token that starts at text, or null.
    virtual const CEvalToken* isOperator(const char* text) = 0;

    // OtError when the text does not convert or does not reduce to exactly one operand.
    CEvalOperand Eval(const Root::CString& text);
    // Appends the converted text to m_arrRpn; on failure m_arrRpn is left as it was. A ";" ends the
    // expression: what follows it is GetNext().
    bool ConvertToRpn(const char* text);
    CEvalOperand EvalRpn();
    // Just after the ";" that ended the last converted text, or null. It points into that text (for Eval, the
    // string passed), so it is valid only while that text lives.
    const char* GetNext() const { return m_pszNext; }

protected:
    // Runs the operands of [first, last) on a fresh stack.
    CEvalOperand Evaluate(const CEvalOperand* first, const CEvalOperand* last);

    CEvalArray<CEvalOperand> m_arrRpn;
    const char* m_pszNext = nullptr;
};
}  // namespace Library
