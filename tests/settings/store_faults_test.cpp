// Saves that are killed, race each other, or meet a full disk never leave
// the store torn: it always reads back as one complete set of settings.
#include "settings_sets.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include <spawn.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves it to the program to declare environ; spawnSaver hands it on so that the child gets
// this process's environment.
extern char **environ;

namespace kestrova::settings {
namespace {

namespace fs = std::filesystem;

// Starts the helper program on the file and returns without waiting, with -1 when the start fails.
// The caller has to pass the process to waitFor, or it stays behind as a zombie.
pid_t spawnSaver(const fs::path &file, const std::vector<std::string> &arguments)
{
    std::vector<std::string> all{KESTROVA_STORE_SAVER, file.string()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    // The pointers refer into the strings of all, which must not change until the spawn call
    // returns. The list has to end with a null pointer.
    std::vector<char *> argv;
    for (auto &argument : all)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    return pid;
}

// Returns the raw wait status, not the exit code; it is 0 exactly when the process ended normally
// with code 0.
int waitFor(pid_t pid)
{
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

class StoreFaults : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/kestrova-faults-XXXXXX";
        m_folder = fs::path(::mkdtemp(pattern));
        m_file = m_folder / "registry.reg";
    }
    void TearDown() override { fs::remove_all(m_folder); }

    fs::path m_folder;
    fs::path m_file;
};

TEST_F(StoreFaults, KilledWhileSavingTheStoreHoldsTheOldOrTheNewSet)
{
    saveSet(m_file, 1);
    // The fixed seed repeats the same delays in each run, though where a kill lands still depends
    // on scheduling.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> delay(0, 15000);
    int sawFirst = 0;
    int sawSecond = 0;
    constexpr int kKills = 200;
    for (int i = 0; i < kKills; ++i) {
        const pid_t saver = spawnSaver(m_file, {"loop", "2", "1"});
        // This must stop the test before the kill below, because kill() with -1 signals every
        // process it is allowed to reach.
        ASSERT_GT(saver, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(saver, SIGKILL);
        // Once the wait returns the process is gone, so nothing writes to the file while it is
        // read.
        waitFor(saver);
        const auto held = storedSet(m_file, {1, 2});
        ASSERT_TRUE(held.has_value()) << "torn store after kill " << i;
        (*held == 1 ? sawFirst : sawSecond)++;
    }
    saveSet(m_file, 1); // a later save clears what the killed copies left behind
    for (const auto &entry : fs::directory_iterator(m_folder))
        EXPECT_EQ(entry.path().filename(), "registry.reg");
    std::cout << "kills: " << kKills << ", set 1 held " << sawFirst << " times, set 2 " << sawSecond << " times\n";
}

TEST_F(StoreFaults, TwoCopiesSavingAtOnceLeaveExactlyOneCopysSet)
{
    constexpr int kRounds = 100;
    for (int i = 0; i < kRounds; ++i) {
        const pid_t first = spawnSaver(m_file, {"once", "3"});
        const pid_t second = spawnSaver(m_file, {"once", "4"});
        ASSERT_GT(first, 0);
        ASSERT_GT(second, 0);
        EXPECT_EQ(waitFor(first), 0);
        EXPECT_EQ(waitFor(second), 0);
        ASSERT_TRUE(storedSet(m_file, {3, 4}).has_value()) << "mixed store in round " << i;
    }
}

TEST_F(StoreFaults, AFullDiskFailsTheSaveSilentlyAndKeepsTheStore)
{
    const fs::path disk = m_folder / "disk";
    fs::create_directory(disk);
    // The mount is tried only as root, and 256k gives room for at most 64 blocks of 4096 bytes.
    if (::geteuid() != 0 || ::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=256k") != 0)
        GTEST_SKIP() << "a small tmpfs needs root and the right to mount; skipped";
    const fs::path file = disk / "registry.reg";
    saveSet(file, 5);
    {
        // The scope closes the filler before the unmount, which an open file would block. Flushing
        // each block makes a full disk end the loop at once.
        std::ofstream filler(disk / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) { }
    }
    const pid_t saver = spawnSaver(file, {"once", "6"});
    const int status = waitFor(saver);
    // The store is read before the unmount, since the contents of a tmpfs vanish with it, and the
    // checks wait until after it so that a failed one cannot leave the disk mounted.
    const auto held = storedSet(file, {5, 6});
    ::umount(disk.c_str());
    // The helper catches no exceptions, so one thrown by the failed save would abort it; a normal
    // exit with 0 shows that the save failed silently.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(held.has_value());
    EXPECT_EQ(*held, 5);
}

} // namespace
} // namespace kestrova::settings
