// The main of every test program: captures logs and fails any test that logs an error it did not
// announce with ExpectErrors. The program runs with HOME in a fresh temporary folder (and no
// XDG_DATA_HOME), so that a data path left at its default never reaches the user's own data folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/LogCapture.h"

namespace testing_support {
void InstallCaptureSink();
void CheckUnexpectedErrors();
}  // namespace testing_support

namespace {
class ErrorLogListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        testing_support::ClearCapturedLogs();
        testing_support::InstallCaptureSink();
    }
    // Failures raised here still belong to the ending test.
    void OnTestEnd(const ::testing::TestInfo&) override { testing_support::CheckUnexpectedErrors(); }
};

// Removed when the program ends normally.
class TemporaryHome {
public:
    TemporaryHome() {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/skymerge-test-home-XXXXXX";
        if (!::mkdtemp(pattern.data())) {
            std::perror("cannot make a temporary home folder for the tests");
            std::exit(2);
        }
        path_ = pattern;
        ::setenv("HOME", path_.c_str(), 1);
        ::unsetenv("XDG_DATA_HOME");
    }
    ~TemporaryHome() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

private:
    std::string path_;
};
}  // namespace

int main(int argc, char** argv) {
    const TemporaryHome home;
    ::testing::InitGoogleTest(&argc, argv);
    auto& listeners = ::testing::UnitTest::GetInstance()->listeners();
    // Our listener goes before the printer, so a failure it raises is printed with the test.
    auto* printer = listeners.Release(listeners.default_result_printer());
    listeners.Append(new ErrorLogListener);
    if (printer) listeners.Append(printer);
    return RUN_ALL_TESTS();
}
