/*
 * Every operation first goes through Fault, which counts the call and looks up the error set for
 * that operation. With an error set, the call returns it; otherwise it passes on to the real file
 * system and returns that result. Apart from a write that runs out of space, a faulted call does
 * not reach the real file system.
 */
#include "support/FaultyFileSystem.hpp"

namespace testing_support {

std::optional<std::error_code> FaultyFileSystem::Fault(Op op) {
    ++calls_[Index(op)];
    if (!faults_[Index(op)]) return std::nullopt;
    return std::make_error_code(*faults_[Index(op)]);
}

std::error_code FaultyFileSystem::WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    if (auto error = Fault(Op::WriteFile)) {
        // The half is rounded down: of 5 bytes, the first 2 are passed on. The result of this
        // short write is dropped, so the caller gets the chosen error either way.
        if (*error == std::errc::no_space_on_device) real().WriteFile(file, bytes.substr(0, bytes.size() / 2));
        return *error;
    }
    return real().WriteFile(file, bytes);
}

std::error_code FaultyFileSystem::SyncFile(const std::filesystem::path& file) {
    if (auto error = Fault(Op::SyncFile)) return *error;
    return real().SyncFile(file);
}

std::error_code FaultyFileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (auto error = Fault(Op::Rename)) return *error;
    return real().Rename(from, to);
}

std::error_code FaultyFileSystem::SyncFolder(const std::filesystem::path& folder) {
    if (auto error = Fault(Op::SyncFolder)) return *error;
    return real().SyncFolder(folder);
}

std::error_code FaultyFileSystem::ReadFile(const std::filesystem::path& file, std::string& bytes) {
    if (auto error = Fault(Op::ReadFile)) return *error;
    return real().ReadFile(file, bytes);
}

std::error_code FaultyFileSystem::Remove(const std::filesystem::path& file) {
    if (auto error = Fault(Op::Remove)) return *error;
    return real().Remove(file);
}

}  // namespace testing_support
