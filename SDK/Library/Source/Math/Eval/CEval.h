#pragma once

#include "Library/Source/Math/Eval/CEvalCore.h"

namespace Library
{
// The evaluator with the built-in language: numbers, 'strings' and names as operands, "+", "-", "*", "/"
// (every numeric result a float), the functions abs, min and max, assignment with "=", the variable x, "("
// and ")", "," between arguments and ";" between expressions. A name or a string counts as 0 in arithmetic.
//
// A derived evaluator extends the language by answering isOperator from its own table first:
//   const CEvalToken* isOperator(const char* text) override
//   {
//       const CEvalToken* token = CEval::isOperator(text, ms_ownTable);
//       return token ? token : CEval::isOperator(text);
//   }
class CEval : public CEvalCore
{
public:
    const CEvalToken* isOperator(const char* text) override;
    // The entry whose name is a prefix of text: the first such entry in table order, except that among
    // functions (priority 20) and variables (31) the longest name wins. Null when none matches.
    static const CEvalToken* isOperator(const char* text, const CEvalToken* table);
    static const CEvalToken* getOperators();
    // The value of x, 0 until a caller sets it; one value for the process, not synchronised.
    static float& x();

    static CEvalOperand _Mul(CEvalArray<CEvalOperand>& stack);
    static CEvalOperand _Div(CEvalArray<CEvalOperand>& stack);
    static CEvalOperand _Add(CEvalArray<CEvalOperand>& stack);
    static CEvalOperand _Sub(CEvalArray<CEvalOperand>& stack);
    static CEvalOperand _Abs(CEvalArray<CEvalOperand>& stack);
    static CEvalOperand _Min(CEvalArray<CEvalOperand>& stack);
    static CEvalOperand _Max(CEvalArray<CEvalOperand>& stack);
    // Stores the top into the variable below it; the result is OtNone.
    static CEvalOperand _Set(CEvalArray<CEvalOperand>& stack);
    // The variable x; takes nothing from the stack.
    static CEvalOperand _Xx(CEvalArray<CEvalOperand>& stack);
};
}  // namespace Library
