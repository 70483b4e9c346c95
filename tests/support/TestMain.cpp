// The main of every test program: captures logs and fails any test that logs an error it did not
// announce with ExpectErrors.
#include <gtest/gtest.h>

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
}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    auto& listeners = ::testing::UnitTest::GetInstance()->listeners();
    // Our listener goes before the printer, so a failure it raises is printed with the test.
    auto* printer = listeners.Release(listeners.default_result_printer());
    listeners.Append(new ErrorLogListener);
    if (printer) listeners.Append(printer);
    return RUN_ALL_TESTS();
}
