#include "Library/Source/Async/ErrorText.h"

#include "Library/Source/Async/CFutureError.h"
#include "Library/Source/File/CFile.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
TEST(ErrorTextTest, NamesTheErrorsTypeAndTextButAPlainRuntimeErrorsTextAlone)
{
    EXPECT_EQ(Library::ErrorText(std::make_exception_ptr(Library::CFile::read_error())),
              "Library::CFile::read_error: read_error");
    EXPECT_EQ(Library::ErrorText(std::make_exception_ptr(Library::CFutureError(Library::EFutureError::NoState))),
              "Library::CFutureError: no_state");
    // A plain runtime error is its reason in words; one of a type of its own still names it.
    EXPECT_EQ(Library::ErrorText(std::make_exception_ptr(std::runtime_error("Could not read road geometry"))),
              "Could not read road geometry");
    EXPECT_EQ(Library::ErrorText(std::make_exception_ptr(std::range_error("out of range"))),
              "std::range_error: out of range");
    EXPECT_EQ(Library::ErrorText(std::make_exception_ptr(42)), "unknown error");
    EXPECT_EQ(Library::ErrorText(nullptr), "no error");
}
}  // namespace
