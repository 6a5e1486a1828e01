#pragma once

#include "Library/Source/Math/Eval/CEvalCore.h"

#include <string>
#include <vector>

namespace MapReader::TimeDomain
{
// The expression of a time domain over its groups, such as "E((0)+(1))": "+" holds when either side holds, "-"
// when the left holds and the right does not, "*" when both hold, and "E" gives the result. A number names a
// group; one that names no group does not hold.
//
// The expression is converted once; each evaluation works on its own copy, so one object serves many threads.
class CTimeEval : public Library::CEvalCore
{
public:
    CTimeEval() = default;
    explicit CTimeEval(const std::string& expression);

    // Only this table: the general evaluator's names and variable mean nothing here.
    const CEvalToken* isOperator(const char* text) override;

    // False also when the expression is empty or does not evaluate.
    bool Holds(const std::vector<bool>& groupHolds) const;

    static CEvalOperand Final(CEvalArray<CEvalOperand>& stack);
    static CEvalOperand Addition(CEvalArray<CEvalOperand>& stack);
    static CEvalOperand Subtraction(CEvalArray<CEvalOperand>& stack);
    static CEvalOperand Multiplicator(CEvalArray<CEvalOperand>& stack);

private:
    bool m_bConverted = false;
};
}  // namespace MapReader::TimeDomain
