/*
 * Keeps converted expressions as heap vectors behind opaque handles. Compiling fills the shared
 * m_arrRpn, copies it and closes the copy with OtEnd; running evaluates up to that mark, so later
 * conversions leave existing handles intact.
 */
#include "Library/Source/Math/Eval/CEvalCompiler.h"

#include "Root/Source/String/CString.h"

#include <algorithm>

namespace Library
{
using TCompiled = CEvalClasses::CEvalArray<CEvalClasses::CEvalOperand>;

void* CEvalCompiler::Compile(const Root::CString& text)
{
    m_arrRpn.clear();
    if (!ConvertToRpn(text.GetBuffer()))
        return nullptr;
    auto* compiled = new TCompiled(m_arrRpn);
    compiled->push_back(CEvalOperand::OfType(OtEnd));
    return compiled;
}

CEvalClasses::CEvalOperand CEvalCompiler::Run(void* handle)
{
    if (handle == nullptr)
        return CEvalOperand::OfType(OtError);
    const TCompiled& compiled = *static_cast<const TCompiled*>(handle);
    // OtEnd must stay out of the range: Evaluate would push it as a second operand and answer
    // OtError.
    const auto end = std::find_if(compiled.begin(), compiled.end(),
                                  [](const CEvalOperand& operand) { return operand.GetType() == OtEnd; });
    return Evaluate(compiled.data(), compiled.data() + (end - compiled.begin()));
}

void CEvalCompiler::Delete(void* handle)
{
    delete static_cast<TCompiled*>(handle);
}
}  // namespace Library
