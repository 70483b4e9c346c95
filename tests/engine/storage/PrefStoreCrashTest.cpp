// Proof that Save() is atomic: a child process saves in a loop and is killed with SIGKILL at varying
// points of its work; after every kill the store on disk must be one of the two complete contents.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/storage/PrefStore.h"
#include "tests/engine/storage/StorageTestFolder.h"

using engine::PrefStore;

namespace {

// Two contents that differ in keys, values and size, large enough that a save takes a while.
void Fill(PrefStore& store, bool second) {
    store.DeleteAll();
    const int count = second ? 300 : 220;
    for (int i = 0; i < count; ++i) {
        const std::string key = "key." + std::to_string(i);
        if (second) {
            store.SetString(key, "second value " + std::to_string(i * 7) + std::string(60, 'b'));
        } else {
            store.SetString(key, "first \xE6\x96\x87 " + std::to_string(i) + std::string(90, 'a'));
        }
    }
    store.SetInt(second ? "only.second" : "only.first", 1);
}

[[noreturn]] void SaveForever(const std::string& path, int reportFd) {
    PrefStore store(path);
    for (unsigned n = 0;; ++n) {
        Fill(store, n % 2 == 1);
        if (!store.Save()) ::_exit(3);
        const char tick = 'x';
        if (::write(reportFd, &tick, 1) != 1) ::_exit(4);
    }
}

}  // namespace

class PrefStoreCrash : public storage_test::ScratchFolder {};

TEST_F(PrefStoreCrash, KillDuringSaveLeavesOldOrNewStore) {
    const std::string path = PrefStore::PathIn(folder_);
    PrefStore first(":memory"), second(":memory");
    Fill(first, false);
    Fill(second, true);
    const std::string firstText = first.ToJson();
    const std::string secondText = second.ToJson();
    ASSERT_NE(firstText, secondText);

    int sawFirst = 0, sawSecond = 0;
    constexpr int kRounds = 30;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            SaveForever(path, fds[1]);
        }
        ::close(fds[1]);
        // Let the child finish a varying number of saves, then move the kill across the next one by a
        // varying amount of busy work (no clocks: the point is only that the moments differ).
        const int savesBeforeKill = 1 + round % 4;
        for (int i = 0; i < savesBeforeKill; ++i) {
            char tick;
            ASSERT_EQ(::read(fds[0], &tick, 1), 1) << "the saving child stopped early";
        }
        volatile unsigned spin = 0;
        for (int i = 0; i < round * 25'000; ++i) spin = spin + 1;
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ::close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;

        PrefStore after(path);
        ASSERT_TRUE(after.Load());  // never damaged: an error log here would fail the test too
        const std::string text = after.ToJson();
        const bool isFirst = text == firstText, isSecond = text == secondText;
        EXPECT_TRUE(isFirst || isSecond) << "keys on disk: " << after.size();
        sawFirst += isFirst;
        sawSecond += isSecond;
    }
    EXPECT_EQ(sawFirst + sawSecond, kRounds);
}
