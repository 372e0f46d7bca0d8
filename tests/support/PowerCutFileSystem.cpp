/*
 * Models a disk as numbered inodes, each with its current and its synced bytes, and two maps from
 * names to those numbers: the current one and the synced one. Operations work on the current side,
 * and the two syncs copy it to the durable side. Each operation asks PowerOut first, so the one
 * that meets the cut changes nothing.
 */
#include "support/PowerCutFileSystem.hpp"

namespace testing_support {
namespace {
std::error_code Missing() { return std::make_error_code(std::errc::no_such_file_or_directory); }
}  // namespace

bool PowerCutFileSystem::PowerOut() {
    // The count is compared before it grows, so a cut at 0 hits the very first call, and -1
    // matches none. Restart does not reset the count: a later cut must be placed relative to
    // Operations().
    if (operations_++ == cutAt_) out_ = true;
    return out_;
}

void PowerCutFileSystem::Restart() {
    if (!cut_.unsyncedNamesSurvive) names_ = durable_;
    durable_ = names_;
    for (Inode& inode : inodes_) {
        // Torn data applies only where the current bytes outnumber the synced ones: synced "ab"
        // and current "abcdef" come back as "abc". In other cases the file returns to its synced
        // bytes.
        if (inode.data != inode.durable && cut_.unsyncedDataTorn && inode.data.size() > inode.durable.size())
            inode.durable = inode.data.substr(0, inode.data.size() / 2);
        inode.data = inode.durable;
    }
    out_ = false;
    cutAt_ = -1;
}

std::error_code PowerCutFileSystem::WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    if (PowerOut()) return std::make_error_code(std::errc::io_error);
    // The size is the index that the inode added next will get. An existing name keeps its inode,
    // and so its synced bytes, until the next SyncFile.
    auto [it, added] = names_.try_emplace(file.string(), inodes_.size());
    if (added) inodes_.emplace_back();
    inodes_[it->second].data.assign(bytes);
    return {};
}

std::error_code PowerCutFileSystem::SyncFile(const std::filesystem::path& file) {
    if (PowerOut()) return std::make_error_code(std::errc::io_error);
    auto it = names_.find(file.string());
    if (it == names_.end()) return Missing();
    inodes_[it->second].durable = inodes_[it->second].data;
    return {};
}

std::error_code PowerCutFileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (PowerOut()) return std::make_error_code(std::errc::io_error);
    auto it = names_.find(from.string());
    if (it == names_.end()) return Missing();
    const std::size_t inode = it->second;
    names_.erase(it);
    // An inode this replaces stays in the list, because the durable names may still point to it
    // and a cut can bring it back.
    names_[to.string()] = inode;
    return {};
}

std::error_code PowerCutFileSystem::SyncFolder(const std::filesystem::path&) {
    if (PowerOut()) return std::make_error_code(std::errc::io_error);
    durable_ = names_;
    return {};
}

std::error_code PowerCutFileSystem::ReadFile(const std::filesystem::path& file, std::string& bytes) {
    if (PowerOut()) return std::make_error_code(std::errc::io_error);
    auto it = names_.find(file.string());
    if (it == names_.end()) return Missing();
    bytes = inodes_[it->second].data;
    return {};
}

std::error_code PowerCutFileSystem::Remove(const std::filesystem::path& file) {
    if (PowerOut()) return std::make_error_code(std::errc::io_error);
    return names_.erase(file.string()) ? std::error_code() : Missing();
}

bool PowerCutFileSystem::Exists(const std::filesystem::path& file) {
    if (PowerOut()) return true;
    return names_.count(file.string()) > 0;
}

}  // namespace testing_support
