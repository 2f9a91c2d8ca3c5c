// A fresh, empty home for tests that reach the player's folders: HOME and
// the XDG data, config and cache folders point into a new temporary folder
// for as long as the object lives (then they are set back and the folder is
// removed), so no test reads or writes the real ones. The core's tests make
// one where they need it; every program built from tests/gui makes one
// before main (tests/gui/TestHome.cpp).
#pragma once

#include <stdlib.h>

#include <array>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

class TempHome {
public:
    TempHome() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zumeko-test-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        root_ = pattern;
        for (std::size_t k = 0; k < kNames.size(); ++k)
            if (const char *value = getenv(kNames[k]))
                saved_[k] = value;
        std::filesystem::create_directories(root_ / "home");
        setenv("HOME", (root_ / "home").c_str(), 1);
        setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
        setenv("XDG_CACHE_HOME", (root_ / "cache").c_str(), 1);
    }
    ~TempHome() {
        for (std::size_t k = 0; k < kNames.size(); ++k) {
            if (saved_[k])
                setenv(kNames[k], saved_[k]->c_str(), 1);
            else
                unsetenv(kNames[k]);
        }
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TempHome(const TempHome &) = delete;
    TempHome &operator=(const TempHome &) = delete;

    const std::filesystem::path &Root() const { return root_; }
    // Where the records live under this home.
    std::filesystem::path RecordsFolder() const { return root_ / "data" / "zumeko"; }

private:
    static constexpr std::array<const char *, 4> kNames = {"HOME", "XDG_DATA_HOME",
                                                           "XDG_CONFIG_HOME", "XDG_CACHE_HOME"};
    std::filesystem::path root_;
    std::array<std::optional<std::string>, 4> saved_;
};
