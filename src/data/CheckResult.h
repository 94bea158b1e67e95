/*
 * Carries the outcome of a check as a success flag, a status code and an optional payload. The
 * static builders set flag and status together, while the constructors take them separately and do
 * not compare them.
 */
#pragma once

#include <any>
#include <cstdint>

namespace Kiln {

enum class CheckStatus : std::int32_t {
    Success = 0,
    Fail = 1,
    Fail_CoinNotEnough = 2,
    Fail_MAX = 3,
    Fail_InvalidCondition = 4,
    Fail_NotLocked = 5,
    Fail_Locked = 6,
    Fail_Unlocked = 7,
    Fail_Wait = 8,
    Fail_NotExisted = 9,
    Fail_Existed = 10,
    Fail_DoNothing = 11
};

/// The answer of every purchase and action check.
struct CheckResult {
    bool mSuccess = false;
    // A default-constructed result is a failure, so an answer nobody filled in does not pass as
    // success.
    CheckStatus mCheckStatus = CheckStatus::Fail;
    std::any mData;

    CheckResult() = default;
    CheckResult(bool res, CheckStatus status) : mSuccess(res), mCheckStatus(status) {}
    CheckResult(bool res, CheckStatus status, std::any data)
        : mSuccess(res), mCheckStatus(status), mData(std::move(data)) {}

    static CheckResult DefaultSuccess() { return {true, CheckStatus::Success}; }
    static CheckResult DefaultFail() { return {false, CheckStatus::Fail}; }
    // Pass a failing status: mSuccess is false whatever is given.
    static CheckResult BuildFail(CheckStatus status) { return {false, status}; }
    static CheckResult BuildSuccess(std::any data) { return {true, CheckStatus::Success, std::move(data)}; }
};

}  // namespace Kiln
