#pragma once

namespace Library::Detail
{
// Warnings and errors of the file layer, printf-style, to the platform's debug output.
void LogFileWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));
void LogFileError(const char* format, ...) __attribute__((format(printf, 1, 2)));
}  // namespace Library::Detail
