#include "core/progress_store.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

namespace lk {

namespace fs = std::filesystem;

ProgressStore::ProgressStore(fs::path folder, std::string name, Warn warn)
    : folder_(std::move(folder)), name_(std::move(name)), warn_(std::move(warn)) {
    if (!warn_) warn_ = [](const std::string& m) { std::fprintf(stderr, "warning: %s\n", m.c_str()); };
}

std::optional<std::map<std::string, Value>> ProgressStore::read(const fs::path& p, std::string& why) const {
    std::ifstream in(p, std::ios::binary);
    if (!in) { why = "cannot be opened"; return std::nullopt; }
    std::stringstream buf;
    buf << in.rdbuf();
    const auto json = nlohmann::json::parse(buf.str(), nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) { why = "is not valid JSON"; return std::nullopt; }
    if (!json.is_object()) { why = "does not hold a table of keys"; return std::nullopt; }
    std::map<std::string, Value> out;
    for (const auto& [k, v] : json.items()) {
        if (v.is_boolean()) out[k] = v.get<bool>();
        else if (v.is_number()) out[k] = v.get<double>();
        else if (v.is_string()) out[k] = v.get<std::string>();
        else { why = "holds a value of an unknown kind under '" + k + "'"; return std::nullopt; }
    }
    return out;
}

void ProgressStore::moveAside(const fs::path& p, const std::string& why) {
    fs::path bad = p;
    bad += ".bad";
    std::error_code ec;
    fs::rename(p, bad, ec);
    if (ec) warn_("progress: " + p.string() + " " + why + " and could not be moved aside (" + ec.message() + ")");
    else warn_("progress: " + p.string() + " " + why + "; moved aside to " + bad.string());
}

void ProgressStore::open() {
    open_ = true;
    values_.clear();
    std::error_code ec;
    std::string why;
    if (fs::exists(file(), ec)) {
        if (auto v = read(file(), why)) { values_ = std::move(*v); return; }
        moveAside(file(), why);
    }
    if (fs::exists(backup(), ec)) {
        if (auto v = read(backup(), why)) {
            values_ = std::move(*v);
            warn_("progress: restored from the backup " + backup().string());
            writeOut();  // make the main copy good again
            return;
        }
        moveAside(backup(), why);
    }
    // No good copy: a first run, or one whose progress could not be saved.
}

std::optional<Value> ProgressStore::get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool ProgressStore::set(const std::string& key, Value v) {
    values_[key] = std::move(v);
    return writeOut();
}

namespace {

bool writeAndSync(const fs::path& p, const std::string& text, std::string& why) {
    const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) { why = std::strerror(errno); return false; }
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            why = std::strerror(errno);
            ::close(fd);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) { why = std::strerror(errno); ::close(fd); return false; }
    if (::close(fd) != 0) { why = std::strerror(errno); return false; }
    return true;
}

void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

bool ProgressStore::writeOut() {
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [k, v] : values_) {
        if (std::holds_alternative<bool>(v)) j[k] = std::get<bool>(v);
        else if (std::holds_alternative<double>(v)) j[k] = std::get<double>(v);
        else if (std::holds_alternative<std::string>(v)) j[k] = std::get<std::string>(v);
    }
    std::error_code ec;
    fs::create_directories(folder_, ec);
    fs::path tmp = file();
    tmp += ".tmp";
    std::string why;
    if (!writeAndSync(tmp, j.dump(2) + "\n", why)) {
        warn_("progress: could not write " + tmp.string() + " (" + why + "); progress is kept for this run only");
        fs::remove(tmp, ec);
        return false;
    }
    // The copy being replaced was good (it was read or written by us), so it
    // becomes the backup; a crash between the two renames leaves the backup.
    if (fs::exists(file(), ec)) fs::rename(file(), backup(), ec);
    fs::rename(tmp, file(), ec);
    if (ec) {
        warn_("progress: could not replace " + file().string() + " (" + ec.message() + ")");
        return false;
    }
    syncFolder(folder_);
    return true;
}

}  // namespace lk
