/*
 * Writes registered descriptors to the debug output as readable text. The class and POD printers
 * emit a heading with name and size and pass their members to PrintMembers, which rebuilds a
 * C++-like declaration from the recorded type, constness, pointer levels and array extents.
 * Nothing in the registry is changed.
 */
#include "Root/Source/Base/CClassInfo.h"
#include "Root/Source/Base/CEnumInfo.h"
#include "Root/Source/Base/CRTTI.h"
#include "Root/Source/Base/TMember.h"
#include "Root/Source/Debug/CDebug.h"
#include "Root/Source/String/CStringConversion.h"

namespace Root
{

// The system log takes a line per call, so each line is built whole first.
void CRTTI::PrintClassInfo(CClassInfo const* info, bool withBases)
{
    CString line(info->GetName());
    // With withBases the chain runs from derived to base, as in "C <- B <- A"; without it the loop
    // ends at once.
    for (CClassInfo const* base = info->GetBase(); withBases && base; base = base->GetBase())
        line += CString(" <- ") + base->GetName();
    CDebug::OutputPrint("%s (%d bytes)\r\n", line.GetBuffer(), static_cast<int>(info->GetSize()));
    PrintMembers(info->GetMembers());
    CDebug::OutputPrint("\r\n");
}

void CRTTI::PrintMembers(std::vector<TMember> const& members)
{
    for (TMember const& member : members)
    {
        CString line(member.IsStatic() ? ", static " : ", ");
        // A member may have no type descriptor; its type text is then left empty.
        line += member.GetType() ? member.GetType()->GetName() : "";
        line += member.IsConst() ? " const" : "";
        if (EPointerType const* pointers = member.GetPointers())
        {
            int levels = 0;
            // Levels are stored outermost first and end with PtNone, while C++ spells the
            // innermost first, so they are counted and then walked backwards. For T* const* the
            // list is PtPointer, PtConstPointer, PtNone, and the text becomes "*const*".
            while (pointers[levels] != PtNone)
                ++levels;
            while (levels-- > 0)
                line += pointers[levels] == PtConstPointer ? "*const" : "*";
        }
        // The extents end with a 0, and the list itself may be null. Extents 2, 3, 0 give
        // "[2][3]".
        for (int32_t const* dimension = member.GetArrayDimensions(); dimension && *dimension; ++dimension)
            line += CString("[") + CStringConversion::ToString(*dimension) + "]";
        CDebug::OutputPrint(" %s%s, offset 0x%x\r\n", member.GetName(), line.GetBuffer(),
                            static_cast<unsigned int>(member.GetLocation()));
    }
}

void CRTTI::PrintEnumInfo(CEnumInfo const* info)
{
    CDebug::OutputPrint("%s\r\n", info->GetName());
    for (int32_t i = 0; i < info->GetCount(); ++i)
        CDebug::OutputPrint(" %s\r\n", info->GetConsts()[i].m_szName);
    CDebug::OutputPrint("\r\n");
}

void CRTTI::PrintPodType(CPodType const* type)
{
    CDebug::OutputPrint("%s (%d bytes)\r\n", type->GetName(), static_cast<int>(type->GetSize()));
    PrintMembers(type->GetMembers());
    CDebug::OutputPrint("\r\n");
}

void CRTTI::PrintCustomType(CCustomType const* type)
{
    CDebug::OutputPrint("%s, size %d\r\n", type->GetName(), static_cast<int>(type->GetSize()));
    CDebug::OutputPrint("\r\n");
}

void CRTTI::PrintClassHierarchy() {}

}  // namespace Root
