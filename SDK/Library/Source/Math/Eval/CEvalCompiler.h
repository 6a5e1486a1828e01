#pragma once

#include "Library/Source/Math/Eval/CEval.h"

namespace Library
{
// Expressions converted once and run many times.
//
//   Library::CEvalCompiler compiler;
//   void* expression = compiler.Compile("x * 2");
//   float twice = compiler.Run(expression).GetFloat();
//   compiler.Delete(expression);
class CEvalCompiler : public CEval
{
public:
    // A handle owning its own copy of the converted expression, or null when the text does not convert.
    void* Compile(const Root::CString& text);
    // Leaves the compiled expression as it is; a null handle gives OtError.
    CEvalOperand Run(void* handle);
    // A null handle is ignored.
    void Delete(void* handle);
};
}  // namespace Library
