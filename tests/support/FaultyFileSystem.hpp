#pragma once
// The real file system with faults on demand: a chosen operation fails with a chosen error until
// healed. A write failing with "no space left" first writes half its bytes, as a full disk does.
#include "platform/prefs/PosixFileSystem.hpp"

#include <array>
#include <optional>
#include <system_error>

namespace testing_support {

class FaultyFileSystem final : public host::FileSystem {
public:
    enum class Op { WriteFile, SyncFile, Rename, SyncFolder, ReadFile, Remove, Count };

    /// From now on every call of `op` fails with `error`.
    void Fail(Op op, std::errc error) { faults_[Index(op)] = error; }
    void Heal() { faults_.fill(std::nullopt); }
    /// How many times `op` was called (failed calls included).
    int Calls(Op op) const { return calls_[Index(op)]; }

    std::error_code WriteFile(const std::filesystem::path& file, std::string_view bytes) override;
    std::error_code SyncFile(const std::filesystem::path& file) override;
    std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    std::error_code SyncFolder(const std::filesystem::path& folder) override;
    std::error_code ReadFile(const std::filesystem::path& file, std::string& bytes) override;
    std::error_code Remove(const std::filesystem::path& file) override;
    bool Exists(const std::filesystem::path& file) override { return real().Exists(file); }

private:
    static std::size_t Index(Op op) { return static_cast<std::size_t>(op); }
    static host::PosixFileSystem& real() { return host::PosixFileSystem::Instance(); }
    std::optional<std::error_code> Fault(Op op);

    std::array<std::optional<std::errc>, static_cast<std::size_t>(Op::Count)> faults_{};
    std::array<int, static_cast<std::size_t>(Op::Count)> calls_{};
};

}  // namespace testing_support
