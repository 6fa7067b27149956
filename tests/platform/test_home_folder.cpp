// The home a start without HOME takes: the account's, as a login gives it.
#include "HomeFolder.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <pwd.h>
#include <string>
#include <unistd.h>

namespace {

// Puts HOME back as the test found it.
struct HomeVariable : ::testing::Test
{
    // Only a HOME that is set is saved. The optional keeps "unset" apart from "set but empty", so
    // TearDown restores the exact starting state.
    void SetUp() override
    {
        if (const char* home = std::getenv("HOME"))
            saved = home;
    }
    void TearDown() override
    {
        if (saved)
            ::setenv("HOME", saved->c_str(), 1);
        else
            ::unsetenv("HOME");
    }
    std::optional<std::string> saved;
};

// Reads the password entry for the real user id. Returns empty if the lookup fails or there is no
// home directory, which the test rejects up front.
std::string accountHome()
{
    const passwd* account = ::getpwuid(::getuid());
    return account && account->pw_dir ? account->pw_dir : "";
}

TEST_F(HomeVariable, UnsetOrEmptyIsTakenFromTheAccountAndASetOneIsKept)
{
    ASSERT_FALSE(accountHome().empty());
    const struct
    {
        std::optional<std::string> before;
        std::string after;
    } cases[] = {
        {std::nullopt, accountHome()},
        {std::string(), accountHome()},
        {std::string("/tmp/elsewhere"), "/tmp/elsewhere"},
    };
    // Each case sets HOME to the given value, or unsets it, before the call. An unset or empty
    // HOME must end as the account home, and a non-empty one must stay untouched.
    for (const auto& test : cases) {
        if (test.before)
            ::setenv("HOME", test.before->c_str(), 1);
        else
            ::unsetenv("HOME");
        SetHomeFromAccountWhenUnset();
        const char* home = std::getenv("HOME");
        // A null getenv result is turned into the label "(unset)" so it can be compared and
        // printed.
        EXPECT_EQ(home ? std::string(home) : std::string("(unset)"), test.after)
            << "HOME was " << test.before.value_or("(unset)");
    }
}

} // namespace
