#pragma once
// An in-memory disk that can lose power. It keeps, besides what programs see, what would
// survive a power cut: a file's data only once synced, a folder's names (new files, renames,
// removals) only once the folder is synced. After CutPower the operation in progress and every
// later one fail with an I/O error; Restart brings the power back with only the durable state,
// as the next run of the game would find it.
//
// How a cut treats what was not yet durable is chosen per cut, to cover what real disks do:
// unsynced names may survive or be lost, unsynced data may vanish or survive cut short.
#include "platform/prefs/FileSystem.hpp"

#include <map>
#include <string>
#include <vector>

namespace testing_support {

class PowerCutFileSystem final : public host::FileSystem {
public:
    struct Cut {
        bool unsyncedNamesSurvive = false;  ///< renames and new names not followed by a folder sync
        bool unsyncedDataTorn = false;      ///< unsynced data keeps its first half instead of vanishing
    };

    /// Every call so far (failed ones included).
    int Operations() const { return operations_; }
    /// The power fails at the start of call number `operation` (counted as Operations() counts).
    void CutPowerAt(int operation, Cut cut) {
        cutAt_ = operation;
        cut_ = cut;
    }
    /// Power back on; only what was durable at the cut remains.
    void Restart();

    std::error_code WriteFile(const std::filesystem::path& file, std::string_view bytes) override;
    std::error_code SyncFile(const std::filesystem::path& file) override;
    std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    std::error_code SyncFolder(const std::filesystem::path& folder) override;
    std::error_code ReadFile(const std::filesystem::path& file, std::string& bytes) override;
    std::error_code Remove(const std::filesystem::path& file) override;
    bool Exists(const std::filesystem::path& file) override;

private:
    struct Inode {
        std::string data;
        std::string durable;
    };
    bool PowerOut();

    std::vector<Inode> inodes_;
    std::map<std::string, std::size_t> names_;    // what programs see
    std::map<std::string, std::size_t> durable_;  // what survives a cut (one folder only)
    int operations_ = 0;
    int cutAt_ = -1;
    bool out_ = false;
    Cut cut_;
};

}  // namespace testing_support
