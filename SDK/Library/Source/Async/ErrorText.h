#pragma once

#include <exception>
#include <string>

// The error a failed future carries, as one line for a person: its type, then its text. A caller that reports a
// failed query says which error it was, not only that there was one ("std::exception"). A plain std::runtime_error
// is the reason told in words, and its text alone is printed.
//
//   catch (...) { std::fprintf(stderr, "roads: %s\n", Library::ErrorText(std::current_exception()).c_str()); }
//   // roads: Library::CFile::read_error: read_error
namespace Library
{
// "type: text" for a std::exception (the text alone for a plain std::runtime_error), "unknown error" for anything
// else, "no error" for a null pointer.
std::string ErrorText(const std::exception_ptr& error);
}  // namespace Library
