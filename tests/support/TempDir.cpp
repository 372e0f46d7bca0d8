/*
 * Gives each object a new empty folder, named after the running test, and deletes it with its
 * contents at the end. The process id keeps parallel programs apart, and the counter keeps apart
 * several folders of one process.
 */
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <unistd.h>

namespace testing_support {

TempDir::TempDir() {
    const char* base = std::getenv("STARWAKE_TEST_TMP");
    std::filesystem::path root = base ? base : std::filesystem::temp_directory_path() / "starwake-tests";
    static std::atomic<int> counter{0};
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "test";
    // Parameterised tests have slashes in their names, which would otherwise make nested folders.
    for (char& c : name)
        if (c == '/') c = '_';
    path_ = root / (name + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    // A test may have taken rights from the folder, which would stop the removal. Errors go to
    // `ec`, so the destructor does not throw on them.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

}  // namespace testing_support
