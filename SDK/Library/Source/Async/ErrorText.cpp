/*
 * Rethrows a stored exception to learn its dynamic type, then builds one line from the demangled
 * type name and what().
 */
#include "Library/Source/Async/ErrorText.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace Library
{
namespace
{
std::string TypeName(const std::type_info& type)
{
    int status = 0;
    // __cxa_demangle allocates with malloc, hence free; if it fails, the mangled name is returned.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? demangled.get() : type.name();
}
}  // namespace

std::string ErrorText(const std::exception_ptr& error)
{
    if (!error)
        return "no error";
    try
    {
        std::rethrow_exception(error);
    }
    catch (const std::exception& exception)
    {
        // Exact match only: a derived std::system_error still gets its type name.
        if (typeid(exception) == typeid(std::runtime_error))
            return exception.what();
        return TypeName(typeid(exception)) + ": " + exception.what();
    }
    catch (...)
    {
        return "unknown error";
    }
}
}  // namespace Library
