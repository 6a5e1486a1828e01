#include "Library/Source/Async/ErrorText.h"

#include "Library/Source/Async/CFutureError.h"
#include "Library/Source/File/CFile.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
TEST(ErrorTextTest, NamesTheErrorsTypeAndText)
{
    EXPECT_EQ(Library::ErrorText(std::make_exception_ptr(Library::CFile::read_error())),
              "Library::CFile::read_error: read_error");
    EXPECT_EQ(Library::ErrorText(std::make_exception_ptr(Library::CFutureError(Library::EFutureError::NoState))),
              "Library::CFutureError: no_state");
    EXPECT_EQ(Library::ErrorText(std::make_exception_ptr(std::runtime_error("Could not read road geometry"))),
              "std::runtime_error: Could not read road geometry");
    EXPECT_EQ(Library::ErrorText(std::make_exception_ptr(42)), "unknown error");
    EXPECT_EQ(Library::ErrorText(nullptr), "no error");
}
}  // namespace
