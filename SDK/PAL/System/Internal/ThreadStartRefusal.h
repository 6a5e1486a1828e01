#pragma once

#include <functional>
#include <string>

// Lets a test play a host that refuses threads: while a rule is set, CLowThread::ThreadCreate gives an empty
// handle for every thread whose name the rule accepts. An empty rule lets every thread start again.
void SetThreadStartRefusal(std::function<bool(const std::string& name)> refuses);
