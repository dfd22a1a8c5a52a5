// The file form of a small project, for the tests that open and save it.
#ifndef CORVANE_TESTS_SUPPORT_EXAMPLE_PROJECT_H_
#define CORVANE_TESTS_SUPPORT_EXAMPLE_PROJECT_H_

#include <string>

// The 38 bytes of a project whose "DE1" is empty and which holds the variable A = "hi".
inline const std::string kExampleProjectBytes(
    "\x01\x00\x00\x00"
    "\x03\x00\x00\x00"
    "DE1"
    "\x01\x00\x00\x00"
    "\x00\x00\x00\x00"
    "\x05\x00\x00\x00"
    "Var~A"
    "\x01\x00\x00\x00"
    "\x02\x00\x00\x00"
    "hi",
    38);

#endif  // CORVANE_TESTS_SUPPORT_EXAMPLE_PROJECT_H_
