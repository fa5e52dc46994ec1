// The one reader every file of the game comes through: what it reads, and
// what it refuses at once without blocking or reading a byte too many.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "runtime/file_reader.h"

namespace lk {
namespace {

namespace fs = std::filesystem;

TEST(FileReader, ReadsRegularFilesAndRefusesTheRestAtOnce) {
    const fs::path dir = fs::temp_directory_path() / ("latchkey-reader-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "folder");
    std::ofstream(dir / "file") << "{\"a\": 1}";
    fs::create_symlink(dir / "file", dir / "link");
    fs::create_symlink(dir / "gone", dir / "dangling");
    fs::create_symlink("/dev/zero", dir / "to-device");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
    fs::create_symlink(dir / "fifo", dir / "to-fifo");
    std::ofstream(dir / "big").close();
    fs::resize_file(dir / "big", 300u << 20);  // sparse: 300 MB that reading whole would take seconds

    const struct {
        const char* name;
        FileReadStatus status;
        const char* fault;  // part of the message
    } kCases[] = {
        {"file", FileReadStatus::Ok, ""},
        {"link", FileReadStatus::Ok, ""},  // a symlink reads as its target
        {"missing", FileReadStatus::Missing, "missing file"},
        {"dangling", FileReadStatus::Missing, "missing file"},
        {"folder", FileReadStatus::NotAFile, "is a folder, not a file"},
        {"fifo", FileReadStatus::NotAFile, "is a named pipe, not a file"},  // no writer: an open would block
        {"to-fifo", FileReadStatus::NotAFile, "is a named pipe"},
        {"to-device", FileReadStatus::NotAFile, "is a device, not a file"},  // endless bytes
        {"big", FileReadStatus::TooBig, "is 314572800 bytes, more than the 64 KB such a file may be"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        std::string text, fault;
        const auto began = std::chrono::steady_clock::now();
        EXPECT_EQ(readFileCapped(dir / c.name, text, 64 * 1024, fault), c.status) << fault;
        EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::milliseconds(200));
        EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
        EXPECT_EQ(text, c.status == FileReadStatus::Ok ? "{\"a\": 1}" : "");
    }
    // Unreadable by its owner: said as the system says it (root reads anything).
    if (::geteuid() != 0) {
        fs::permissions(dir / "file", fs::perms::none);
        std::string text, fault;
        EXPECT_EQ(readFileCapped(dir / "file", text, 64 * 1024, fault), FileReadStatus::Unreadable);
        EXPECT_EQ(fault, "cannot be read (Permission denied)");
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace lk
