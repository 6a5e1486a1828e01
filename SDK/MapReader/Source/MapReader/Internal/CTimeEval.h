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
// Everything an evaluation needs lives in the object, so evaluations on many threads each use their own.
class CTimeEval : public Library::CEvalCore
{
public:
    // Only this table: the general evaluator's names and variable mean nothing here.
    const CEvalToken* isOperator(const char* text) override;

    // False also when the expression does not evaluate.
    bool Holds(const std::string& expression, const std::vector<bool>& groupHolds);

    static CEvalOperand Final(CEvalArray<CEvalOperand>& stack);
    static CEvalOperand Addition(CEvalArray<CEvalOperand>& stack);
    static CEvalOperand Subtraction(CEvalArray<CEvalOperand>& stack);
    static CEvalOperand Multiplicator(CEvalArray<CEvalOperand>& stack);
};
}  // namespace MapReader::TimeDomain
