// The test suite's short run of one fuzz target (the target's file is linked in beside this one):
// its seed corpus, then inputs mutated from it with a fixed seed, for a bounded time. A failing
// input is written to a file named in the output, which the libFuzzer build of the target replays
// (`fuzz_<Name> <file>`).
//
// STARWAKE_FUZZ_SECONDS (default 1.5) and STARWAKE_FUZZ_RUNS (default no limit) change the budget.
#include "Mutator.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
// Called by the address and undefined-behaviour sanitizers before they end the process.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));
// A target that needs long inputs says how long (the default is 4 KB).
extern "C" std::size_t StarwakeFuzzMaxInputBytes() __attribute__((weak));

namespace {

namespace fs = std::filesystem;

const std::string* current = nullptr;  // the input being run, for the crash file
std::string crashFile;

void WriteCrashInput() {
    if (!current || crashFile.empty()) return;
    const int fd = ::open(crashFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    const ssize_t written = ::write(fd, current->data(), current->size());
    (void)written;
    ::close(fd);
    static const char note[] = "fuzz driver: the failing input is in the file named by the test's output\n";
    const ssize_t said = ::write(2, note, sizeof note - 1);
    (void)said;
}

void OnFatalSignal(int signal) {
    WriteCrashInput();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

double EnvNumber(const char* name, double fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtod(text, nullptr) : fallback;
}

std::uint32_t NameSeed(const std::string& name) {
    std::uint32_t hash = 2166136261u;  // FNV-1a: a fixed seed per target
    for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
    return hash;
}

}  // namespace

TEST(FuzzTarget, SeedsAndMutatedInputsRunClean) {
    const std::string name = STARWAKE_FUZZ_NAME;
    const fs::path corpusDir = fs::path(STARWAKE_FUZZ_DIR) / "corpus" / name;
    std::vector<std::string> corpus;
    if (fs::is_directory(corpusDir)) {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(corpusDir))
            if (entry.is_regular_file()) files.push_back(entry.path());
        std::sort(files.begin(), files.end());  // directory order differs between machines
        for (const fs::path& file : files) corpus.push_back(ReadFile(file));
    }
    ASSERT_FALSE(corpus.empty()) << "no seed inputs in " << corpusDir;
    const fs::path dictFile = fs::path(STARWAKE_FUZZ_DIR) / (name + ".dict");
    std::vector<std::string> dictionary;
    if (fs::exists(dictFile)) dictionary = fuzz::Mutator::ParseDictionary(ReadFile(dictFile));

    const char* tmp = std::getenv("STARWAKE_TEST_TMP");
    fs::path crashFolder = tmp && *tmp ? fs::path(tmp) : fs::temp_directory_path();
    fs::create_directories(crashFolder);
    crashFile = (crashFolder / ("fuzz-crash-" + name)).string();
    std::cout << "a failing input would be written to " << crashFile << "\n";
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(WriteCrashInput);
    for (int signal : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) std::signal(signal, OnFatalSignal);

    const std::size_t corpusSize = corpus.size();
    const std::size_t maxSize = StarwakeFuzzMaxInputBytes ? StarwakeFuzzMaxInputBytes() : 4096;
    fuzz::Mutator mutator(std::move(corpus), std::move(dictionary), NameSeed(name), maxSize);
    const double seconds = EnvNumber("STARWAKE_FUZZ_SECONDS", 1.5);
    const double maxRuns = EnvNumber("STARWAKE_FUZZ_RUNS", 0);
    const auto start = std::chrono::steady_clock::now();
    std::size_t runs = 0;
    for (;;) {
        const std::string input = mutator.Next();
        current = &input;
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
        current = nullptr;
        ++runs;
        if (runs < corpusSize) continue;  // every seed runs, whatever the budget
        if (maxRuns > 0 && runs >= maxRuns) break;
        if (runs % 64 == 0 && std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >= seconds)
            break;
    }
    for (int signal : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) std::signal(signal, SIG_DFL);
    RecordProperty("runs", static_cast<int>(runs));
    std::cout << name << ": " << runs << " inputs (" << corpusSize << " seeds) ran clean\n";
}
