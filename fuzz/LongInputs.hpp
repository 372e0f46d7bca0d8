#pragma once
// For a target whose inputs may be longer than libFuzzer's default: StarwakeFuzzMaxInputBytes
// tells the test suite's driver how long its inputs may be, and LLVMFuzzerInitialize adds
// -max_len unless the command line sets its own.
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace fuzz {

/// Appends -max_len=`maxBytes` to libFuzzer's arguments unless one is given.
inline int AskForLongInputs(int* argc, char*** argv, std::size_t maxBytes) {
    for (int i = 1; i < *argc; ++i)
        if (std::strncmp((*argv)[i], "-max_len=", 9) == 0) return 0;
    static std::vector<char*> args;
    static std::string maxLen;
    maxLen = "-max_len=" + std::to_string(maxBytes);
    args.assign(*argv, *argv + *argc);
    args.push_back(maxLen.data());
    args.push_back(nullptr);
    *argc = static_cast<int>(args.size() - 1);
    *argv = args.data();
    return 0;
}

}  // namespace fuzz

/// Defines the two entry points for a target whose inputs run up to `bytes`.
#define STARWAKE_FUZZ_LONG_INPUTS(bytes)                                                        \
    extern "C" std::size_t StarwakeFuzzMaxInputBytes() { return (bytes); }                       \
    extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) { return fuzz::AskForLongInputs(argc, argv, (bytes)); }
